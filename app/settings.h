#pragma once
// The settings file: a JSON object of the user's seven choices.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace vorn {

// The stored mapping; an empty object when the file is missing, unreadable, not JSON or not an object.
nlohmann::json load_settings(const std::filesystem::path& file);

// Writes d (one member per line, non-ASCII as \u escapes, no trailing newline). The new content goes to a
// temporary file that replaces the old one only when complete, so a failed write keeps the previous
// choices. Failures are silent.
void save_settings(const std::filesystem::path& file, const nlohmann::ordered_json& d);

// The exact bytes save_settings writes for d.
std::string settings_text(const nlohmann::ordered_json& d);

// The stored values as the main window takes them: defaults for missing keys, an unknown theme as
// "light", the quality up to its first space, the truth rule of "audio_only". The four choice values are
// only offered to their boxes, which ignore anything outside their lists.
struct StoredChoices {
    std::string theme = "light";
    std::string quality = "1080p";
    std::string vcodec = "H.264 (most compatible)";
    std::string acodec = "AAC (most compatible)";
    std::string abitrate = "Best available";
    bool audio_only = false;
    std::string folder;

    bool operator==(const StoredChoices&) const = default;
};
StoredChoices stored_choices(const nlohmann::json& settings, const std::string& default_folder);

} // namespace vorn
