#pragma once
// The settings room (app/settings), widget-free: what the program keeps beside settings.json. This
// file with its exact keys, the options beyond them (options.h, options.json) and the language the
// program speaks (language.h, language.json). Each file is written atomically and read with defaults
// for what it lacks.
//
// The settings file: a JSON object of the user's seven choices.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace vorn {

// What reading the settings file found.
struct SettingsRead {
    // The stored mapping; an empty object unless the file held a JSON object.
    nlohmann::json values = nlohmann::json::object();
    // The file was there and read, but was not a JSON object (not JSON, nested too deep, another value).
    bool broken = false;
    // Where a broken file was moved; empty when nothing was moved.
    std::filesystem::path set_aside;
};

// Reads the settings file. A broken one is renamed beside itself, to settings.bad.json, or
// settings.bad-2.json and so on when that name is taken, so the user's choices are never lost to the next
// save and no earlier set-aside file is replaced. A missing or unreadable file (a folder in its place, no
// permission) is left where it is and is not broken.
SettingsRead read_settings(const std::filesystem::path& file);

// The stored mapping as read_settings reads it.
nlohmann::json load_settings(const std::filesystem::path& file);

// The status line's sentence for a broken file; empty when there is nothing to say.
std::string settings_notice(const SettingsRead& r);

// Writes d (one member per line, non-ASCII as \u escapes, no trailing newline). Text that is not UTF-8,
// or carries an encoded surrogate or a value past U+10FFFF, is written with U+FFFD in the faulty bytes'
// place, so whatever is written reads back. The new content goes to a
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
