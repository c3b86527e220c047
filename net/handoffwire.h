#pragma once
// What one start of the program hands to the one already running: the items it was given (links, or
// absolute paths of link files), one per line under a header, ended by an empty line. The running program
// answers "ok\n" once it has taken them. No Qt here: the Windows pipe's tests build it under Wine.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The most a hand-off may carry; a longer one is not read at all.
inline constexpr std::size_t HANDOFF_MAX_BYTES = 1 << 20;
inline constexpr std::string_view HANDOFF_REPLY = "ok\n";

// The message for items; an item that is empty or holds a line break is left out, as no link or path does.
std::string encode_handoff(const std::vector<std::string>& items);

// True once bytes hold a whole message (its closing empty line), or more than a message may hold.
bool handoff_complete(std::string_view bytes);

// The items of a whole message; nothing for anything else (another header, no end, text after the end,
// too long).
std::optional<std::vector<std::string>> decode_handoff(std::string_view bytes);

} // namespace vorn
