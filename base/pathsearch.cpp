/*
 * Builds the list of file names a command may go by, then tests them in the folders of the search
 * path until is_program() accepts one. Folder order outranks extension order, because every name
 * is tried in one folder before the next folder is looked at.
 */
#include "base/pathsearch.h"

#include <string_view>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "base/text.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr char PATH_SEP = ';';
#else
constexpr char PATH_SEP = ':';
#endif

// Empty pieces are kept: "a::b" split at ':' gives "a", "" and "b", and an empty string gives one
// empty piece. Callers skip them.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        auto pos = s.find(sep, start);
        out.push_back(s.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos)
            return out;
        start = pos + 1;
    }
}

} // namespace

bool is_program(const fs::path& p) {
    // With an error code passed in, a missing or unreadable file gives false instead of an
    // exception.
    std::error_code ec;
    // An empty file is what an interrupted copy or a placeholder leaves; it would fail only later, with
    // a message about something else.
    if (!fs::is_regular_file(p, ec) || fs::file_size(p, ec) == 0 || ec)
        return false;
#ifdef _WIN32
    return true;
#else
    return ::access(p.c_str(), X_OK) == 0;
#endif
}

std::optional<fs::path> find_on_path(const std::string& name, const std::string& path_value,
                                     const std::string& pathext_value) {
    std::vector<std::string> names;
#ifdef _WIN32
    const std::string exts = pathext_value.empty() ? std::string(".COM;.EXE;.BAT;.CMD") : pathext_value;
    bool has_ext = false;
    // A name that already ends in a listed extension, in any letter case, is tried only as it
    // stands: "tool.EXE" matches ".exe" and is not extended to "tool.EXE.exe".
    for (const auto& e : split(exts, ';'))
        if (!e.empty() && name.size() >= e.size() &&
            ascii_lower(name.substr(name.size() - e.size())) == ascii_lower(e))
            has_ext = true;
    if (has_ext)
        names.push_back(name);
    else
        for (const auto& e : split(exts, ';'))
            if (!e.empty())
                names.push_back(name + e);
#else
    (void)pathext_value;
    names.push_back(name);
#endif
    for (const auto& folder : split(path_value, PATH_SEP)) {
        if (folder.empty())
            continue;
        for (const auto& n : names) {
            // UTF-8 throughout: a folder under a user name outside the ANSI code page stays itself.
            const fs::path candidate = utf8_path(folder) / utf8_path(n);
            if (is_program(candidate))
                return candidate;
        }
    }
    return std::nullopt;
}

} // namespace vorn
