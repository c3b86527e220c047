#pragma once
// The engine upkeep's own small state file in SETTINGS_DIR: whether yt-dlp is kept current by itself,
// and when the release channel was last asked, so that happens at most once a day. Written by renaming a
// complete new file over the old one; a missing or damaged file reads as the defaults. Nothing throws.
#include <chrono>
#include <filesystem>
#include <optional>

namespace vorn {

struct UpkeepState {
    bool automatic = true;
    std::optional<std::chrono::system_clock::time_point> last_check;
};

UpkeepState read_upkeep_state(const std::filesystem::path& file);
bool write_upkeep_state(const std::filesystem::path& file, const UpkeepState& s);

// Whether a start at now asks the release channel: automatic updates on, and no check in the last day. A
// last check in the future (a clock set back) does not hold the next one off.
bool upkeep_due(const UpkeepState& s, std::chrono::system_clock::time_point now);

} // namespace vorn
