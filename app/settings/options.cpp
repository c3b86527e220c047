/*
 * Converts the options to and from JSON and keeps them in a file beside the settings file. Each of
 * the three parts is converted by its own functions, while this code puts the parts under their
 * keys and supplies defaults when the file or a key is missing. Reading and writing must use the
 * same key names, or a saved part would come back as its default.
 */
#include "app/settings/options.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "base/atomicfile.h"
#include "base/json.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

// Far larger than any options file the program writes.
constexpr std::uintmax_t MAX_OPTIONS_FILE = 1024 * 1024;

} // namespace

nlohmann::ordered_json options_json(const Options& o) {
    nlohmann::ordered_json j;
    j["version"] = OPTIONS_VERSION;
    j["sign_in"] = cookie_source_json(o.sign_in);
    j["output"] = output_options_json(o.output);
    j["content"] = content_json(o.content);
    return j;
}

// Starts from defaults and overwrites just the parts present. The version is not examined and
// unknown keys are ignored.
Options options_from_json(const nlohmann::json& j) {
    Options o;
    if (!j.is_object())
        return o;
    if (auto it = j.find("sign_in"); it != j.end())
        if (auto s = cookie_source_from_json(*it))
            o.sign_in = *s;
    if (auto it = j.find("output"); it != j.end())
        o.output = output_options_from_json(*it);
    if (auto it = j.find("content"); it != j.end())
        o.content = content_from_json(*it);
    return o;
}

fs::path options_file_beside(const fs::path& settings_file) {
    return settings_file.parent_path() / "options.json";
}

Options read_options(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // The size is checked before anything is read into memory; a missing file sets ec and yields
    // defaults too.
    if (ec || size > MAX_OPTIONS_FILE)
        return {};
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto j = parse_bounded(text.str());
    return j ? options_from_json(*j) : Options{};
}

bool save_options(const fs::path& file, const Options& o) {
    std::error_code ec;
    // An error here is not examined; the returned result comes from the write alone.
    fs::create_directories(file.parent_path(), ec);
    return write_file_atomically(file, options_json(o).dump(2));
}

} // namespace vorn
