#pragma once
// Reading the process environment. On Windows the value is read as UTF-16 and given as UTF-8, so a
// folder name outside the console's code page survives.
#include <optional>
#include <string>

namespace vorn {

// The variable's value, or nothing when it is not set (an empty value is a value).
std::optional<std::string> env_value(const char* name);

} // namespace vorn
