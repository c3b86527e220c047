#pragma once
// Putting downloaded subtitle files into the media file with ffmpeg, after yt-dlp has finished: MP4 (and
// M4A, MOV) as mov_text, Matroska as SRT, WebM as WebVTT. Every other stream, the chapters and the tags
// are copied as they are. The job does this itself rather than through yt-dlp's --embed-subs, whose
// failure would fail the whole download: here a failure leaves the file as it was and the subtitle files
// beside it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/stop.h"

namespace vorn {

struct SubtitleFile {
    std::string lang; // the language code the site gave it ("en", "pt-BR")
    std::string name; // a track title, or empty
    std::filesystem::path path;
};

struct EmbedOutcome {
    bool ok = false;
    bool stopped = false;
    std::string message; // ffmpeg's reason when it failed
};

// ISO 639-2 code of a language code's primary part ("en-GB" -> "eng"), as MP4 and Matroska store it; the
// primary part itself when the table does not know it.
std::string long_language(std::string_view code);

// The part of the video a file holds, when it is a section: the subtitles, timed for the whole video, are
// cut to it and moved to its start.
struct SubtitleSpan {
    double start = 0;
    double length = 0; // 0: the whole video
};

// Embeds subs into media, replacing media only when ffmpeg succeeded; removes the subtitle files then.
// On failure or stop, media and the subtitle files are left as they were.
EmbedOutcome embed_subtitles(const std::filesystem::path& media, const std::vector<SubtitleFile>& subs,
                             const std::filesystem::path& ffmpeg, const StopSignal* stop = nullptr,
                             const SubtitleSpan& span = {});

} // namespace vorn
