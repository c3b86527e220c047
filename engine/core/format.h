#pragma once
// The four choice boxes and their translation into one format selector of the engine's selector
// language (the values a download job receives are engine/job/downloadoptions.h).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <QtGlobal>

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

} // namespace vorn
