#pragma once
// The plain values a download job receives: the form's choices, the folder and section, and the options
// it was queued with; and the selector a download passes for them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/format.h"
#include "engine/output/contentoptions.h"
#include "engine/output/outputoptions.h"
#include "engine/signin/cookiesource.h"

namespace vorn {

struct DownloadOptions {
    int height = 1080;
    std::string vcodec = VCODECS[0];
    std::string acodec = ACODECS[0];
    std::string abitrate = BEST_AVAILABLE;
    bool audio_only = false;
    std::string outdir; // UTF-8 text; never empty when made by download_options
    // Whole seconds (start, end); nothing for the whole video. long long, as a site's length may be.
    std::optional<std::pair<long long, long long>> rng;
    // Put after the name (" (2)"), so a second job for the same link and choices gets a file of its own.
    std::string name_suffix;
    // Put before the name ("003 - "), so the files of a list's entries sort in the list's order.
    std::string name_prefix;
    // The container or audio format, the file name, the speed limit, the proxy, the fragments at once.
    OutputOptions output;
    // Where the engine reads a signed-in user's cookies from for this download.
    CookieSource cookies;
    // Subtitles, tags and cover art, chapters, SponsorBlock: as set when the job was queued.
    ContentOptions content;
};

// The selector a download passes: build_format's for its choices, and for WebM every alternative, down to
// the single-file ones, asks only for what WebM holds (VP9 or AV1 video, Opus or Vorbis audio). A site that
// has none of them then fails as a quality not offered, before anything is fetched, rather than failing the
// merge after the whole download or saving another container as done.
std::string download_format(const DownloadOptions& o);

// The options for the controls' values: the quality entry's height, the folder text trimmed, and
// default_outdir when the trimmed folder text is empty.
DownloadOptions download_options(std::string_view quality, std::string_view vcodec, std::string_view acodec,
                                 std::string_view abitrate, bool audio_only, std::string_view folder_text,
                                 std::optional<std::pair<long long, long long>> rng,
                                 const std::filesystem::path& default_outdir);

} // namespace vorn
