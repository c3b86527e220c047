#pragma once
// Reading JSON that comes from outside the program: the settings file, the engine's output, the update
// manifest. Parsing itself does not recurse, but copying, printing and comparing a value do, one stack
// frame per level, so a document nested a hundred thousand deep parses fine and then overflows the stack
// the first time it is copied. Every document is therefore measured before a value is built, and one
// nested deeper than the limit is refused. Pure functions, safe from any thread; nothing here throws.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vorn {

// Far beyond any real record (a media record with its formats and their fragments nests about seven
// deep), and shallow enough that a copy of the deepest accepted value uses a few kilobytes of stack even
// under the sanitizers.
inline constexpr int JSON_MAX_DEPTH = 128;

// True when no array or object in text is nested more than max_depth deep; a top-level scalar has depth 0
// and "[]" depth 1. Brackets inside strings do not count. One pass without recursion; text need not be
// JSON: for any text the parser accepts, this is exactly the depth of the value it builds.
bool json_depth_within(std::string_view text, int max_depth = JSON_MAX_DEPTH);

// The value text holds, or nothing when text is not JSON or nests deeper than max_depth.
std::optional<nlohmann::json> parse_bounded(std::string_view text, int max_depth = JSON_MAX_DEPTH);

} // namespace vorn
