#pragma once
// The options beyond the settings file's own keys, kept in a file of their own beside settings.json
// (options.json): a version field and every option, each read with its default when the file lacks it
// or holds something the program does not write. Widget-free, so the card only shows and asks.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/output/contentoptions.h"
#include "engine/output/outputoptions.h"
#include "engine/signin/cookiesource.h"

namespace vorn {

inline constexpr int OPTIONS_VERSION = 1;

struct Options {
    // "Sign in with": where loads and downloads read a signed-in user's cookies from; none by default.
    CookieSource sign_in;
    // What downloads save and how they fetch it: container, audio format, name, speed, proxy, fragments.
    OutputOptions output;
    // Subtitles, tags and cover art, chapters and SponsorBlock ("content", one nested object).
    ContentOptions content;

    bool operator==(const Options&) const = default;
};

nlohmann::ordered_json options_json(const Options& o);
Options options_from_json(const nlohmann::json& j);

// The file beside the settings file.
std::filesystem::path options_file_beside(const std::filesystem::path& settings_file);

// Defaults when the file is missing or is not a JSON object; a file from a newer version is read for
// what this one knows.
Options read_options(const std::filesystem::path& file);
// Written atomically; false when it could not be.
bool save_options(const std::filesystem::path& file, const Options& o);

} // namespace vorn
