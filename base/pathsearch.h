#pragma once
// Finding a program on a search path the way the platform's command processor does. Qt-free, so its
// Windows build runs under Wine in tests.
#include <filesystem>
#include <optional>
#include <string>

namespace vorn {

// A regular, non-empty file that may be run (POSIX: with the execute bit for us).
bool is_program(const std::filesystem::path& p);

// The full path of a program on a search path: each non-empty entry of path_value (UTF-8, separated by
// ';' on Windows and ':' elsewhere) in order, trying the extensions of pathext_value on Windows (its
// default list when empty). An empty entry would mean the current folder; programs are never picked up
// from there.
std::optional<std::filesystem::path> find_on_path(const std::string& name, const std::string& path_value,
                                                  const std::string& pathext_value = {});

} // namespace vorn
