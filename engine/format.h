#pragma once
// The four choice boxes, their translation into one format selector of the engine's selector language,
// and the plain values a download job receives.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QtGlobal>

#include "engine/contentoptions.h"
#include "engine/cookiesource.h"
#include "engine/outputoptions.h"

namespace vorn {

inline constexpr std::array<const char*, 9> QUALITIES = {"144p",  "240p",  "360p",  "480p", "720p",
                                                         "1080p", "1440p", "2160p", "4320p"};
// The entries are kept in settings and queue files as they are here; the boxes show them translated in
// the context "vorn::Choices".
inline constexpr std::array<const char*, 4> VCODECS = {
    QT_TRANSLATE_NOOP("vorn::Choices", "H.264 (most compatible)"), "VP9", "AV1",
    QT_TRANSLATE_NOOP("vorn::Choices", "Any (best available)")};
inline constexpr std::array<const char*, 6> ABITRATES = {
    QT_TRANSLATE_NOOP("vorn::Choices", "96 kbps"),  QT_TRANSLATE_NOOP("vorn::Choices", "128 kbps"),
    QT_TRANSLATE_NOOP("vorn::Choices", "192 kbps"), QT_TRANSLATE_NOOP("vorn::Choices", "256 kbps"),
    QT_TRANSLATE_NOOP("vorn::Choices", "320 kbps"), QT_TRANSLATE_NOOP("vorn::Choices", "Best available")};
inline constexpr std::array<const char*, 4> ACODECS = {
    QT_TRANSLATE_NOOP("vorn::Choices", "AAC (most compatible)"),
    QT_TRANSLATE_NOOP("vorn::Choices", "Opus (best quality)"), "MP3",
    QT_TRANSLATE_NOOP("vorn::Choices", "Any (best available)")};

inline constexpr const char* BEST_AVAILABLE = "Best available";

// Codec entry -> selector filter; entries without a filter map to "".
std::string_view VCODEC_SEL(std::string_view vcodec);
std::string_view ACODEC_SEL(std::string_view acodec);

// "1080p" -> 1080: the number before the entry's first "p" (0 when there is none).
int quality_height(std::string_view quality);

// The height of the quality entry next below height (720 below 1080, also below 900); nothing below 144.
std::optional<int> next_quality_down(int height);

// "128 kbps" -> 128: the number before the first space; nothing for "Best available" or a text without
// a leading number.
std::optional<int> abitrate_kbps(std::string_view abitrate);

// The selector for these choices: alternatives from the most specific to the least, joined by "/",
// so a wish the site cannot meet falls back instead of failing. Pure.
std::string build_format(int height, std::string_view vcodec, std::string_view acodec,
                         std::string_view abitrate, bool audio_only);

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
