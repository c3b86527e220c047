#pragma once
// What goes into or beside a downloaded file besides the media: subtitles, chapters, tags and cover art,
// a split by chapters, and SponsorBlock segments marked or removed. The values, their JSON form (one
// nested object in options.json and in each queued job), the yt-dlp arguments they become, and the
// readers of what a loaded record and a finished download say about them. Widget-free and pure.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QtGlobal>
#include <nlohmann/json.hpp>

namespace vorn {

// How chosen subtitles come down: into the file (MP4 as mov_text, Matroska as SRT, WebM as WebVTT), or
// beside it as SRT or WebVTT files.
enum class SubtitleWay { embed, srt, vtt };

enum class SponsorMode { off, mark, remove };

// SponsorBlock's categories, by the names yt-dlp and the SponsorBlock API use, with the label shown.
struct SponsorCategory {
    const char* key;
    const char* label;
};
inline constexpr std::array<SponsorCategory, 8> SPONSOR_CATEGORIES = {{
    {"sponsor", QT_TRANSLATE_NOOP("vorn::SponsorBlockSection", "Sponsor")},
    {"selfpromo", QT_TRANSLATE_NOOP("vorn::SponsorBlockSection", "Self-promotion")},
    {"interaction", QT_TRANSLATE_NOOP("vorn::SponsorBlockSection", "Interaction reminder")},
    {"intro", QT_TRANSLATE_NOOP("vorn::SponsorBlockSection", "Intro")},
    {"outro", QT_TRANSLATE_NOOP("vorn::SponsorBlockSection", "Outro")},
    {"preview", QT_TRANSLATE_NOOP("vorn::SponsorBlockSection", "Preview")},
    {"music_offtopic", QT_TRANSLATE_NOOP("vorn::SponsorBlockSection", "Off-topic music")},
    {"filler", QT_TRANSLATE_NOOP("vorn::SponsorBlockSection", "Filler")},
}};

inline constexpr const char* DEFAULT_SPONSORBLOCK_API = "https://sponsor.ajay.app";
inline constexpr const char* ALL_SUBTITLES = "all";

struct ContentOptions {
    // "" for none, ALL_SUBTITLES for every track of the site's own, else one language code.
    std::string subtitles;
    // The code names the site's automatic captions rather than its own track.
    bool automatic = false;
    SubtitleWay subtitle_way = SubtitleWay::embed;
    // Chapters, the title, uploader, date and description as tags, and the thumbnail as cover art.
    bool tags_audio = true;
    bool tags_video = false;
    // One file per chapter, in a folder named after the video.
    bool split_chapters = false;
    SponsorMode sponsor = SponsorMode::off;
    std::vector<std::string> categories = {"sponsor", "selfpromo", "interaction"};
    std::string sponsor_api = DEFAULT_SPONSORBLOCK_API;

    bool operator==(const ContentOptions&) const = default;
};

nlohmann::ordered_json content_json(const ContentOptions& c);
// Each field with its default when it is missing or holds something the program does not write.
ContentOptions content_from_json(const nlohmann::json& j);

// Why an address cannot be the SponsorBlock API's (a sentence for the field, in the program's language),
// or nothing when it can: an http or https web address without spaces.
std::optional<std::string> sponsor_api_problem(std::string_view address);

// The categories of c in the table's order, unknown ones left out.
std::vector<std::string> known_categories(const std::vector<std::string>& categories);

// The download's arguments for c. The subtitles are only fetched: the job embeds them itself, so a track
// that cannot be embedded stays beside the file instead of failing the download. A section keeps the
// subtitles, and an audio section the tags and cover too (the job's exact cut of a video section rebuilds
// the file from its picture and sound): the video's chapters and SponsorBlock's segments are timed for the
// whole video, and yt-dlp refuses to cut segments out of a file shorter than it.
// ext: the extension the file will have, when known; a cover goes only into the kinds of file yt-dlp can
// put one into (a WAV or a WebM file keeps its tags without one).
std::vector<std::string> content_args(const ContentOptions& c, bool audio_only, bool section = false,
                                      std::string_view ext = {});

// The arguments that make a load fetch the SponsorBlock segments of c's categories, so the estimate can
// leave out what a removal takes away; none when SponsorBlock is off.
std::vector<std::string> sponsor_load_args(const ContentOptions& c);

// Whether the job embeds the fetched subtitles itself.
bool embeds_subtitles(const ContentOptions& c, bool audio_only);

// A subtitle track a record offers.
struct SubtitleTrack {
    std::string code;
    std::string name; // the site's name for it, or empty
    bool automatic = false;
};

// The tracks of the record's 'subtitles' (the site's own, in its order) and then of its
// 'automatic_captions'. yt-dlp's "live_chat" is no subtitle and is left out.
std::vector<SubtitleTrack> offered_subtitles(const nlohmann::json& info);

// The seconds a removal of c's categories takes out of a record that holds 'sponsorblock_chapters'
// (overlapping segments counted once); 0 when c removes nothing or the record has no segments.
double removed_seconds(const nlohmann::json& info, const ContentOptions& c);

// Words for the downloads list when c is not the default for this kind of download: "subtitles en,
// tags, SponsorBlock removed"; empty when there is nothing to say. These and the result line's words are
// in the program's language (the translation loaded into the application), from any thread.
std::string content_summary(const ContentOptions& c, bool audio_only);

// What came of c in a finished download, for the result line.
struct ContentOutcome {
    std::vector<std::string> languages; // subtitle languages that came down
    bool embedded = false;              // they are in the file
    bool embed_failed = false;          // embedding failed, so they are beside the file
    double removed = 0;                 // seconds a SponsorBlock removal took out
    int chapter_files = -1;             // files a split made; -1 without a split
};

// The result line's tail for o: "   subtitles: en, de", "   removed 0:12 of sponsor segments", ...;
// empty when there is nothing to add.
std::string content_result(const ContentOutcome& o);

} // namespace vorn
