/*
 * Turns a list of items into one text message and back. A receiver gathers bytes until
 * handoff_complete() tells it to stop, and decode_handoff() then judges the whole; complete does
 * not yet mean valid.
 */
#include "net/handoffwire.h"

namespace vorn {

namespace {

constexpr std::string_view HEADER = "VORN-LINKS 1\n";

} // namespace

std::string encode_handoff(const std::vector<std::string>& items) {
    std::string out(HEADER);
    for (const std::string& item : items) {
        // An empty item would read as the closing line and cut off those after it.
        if (item.empty() || item.find_first_of("\r\n") != std::string::npos)
            continue;
        out += item;
        out += '\n';
    }
    out += '\n';
    return out;
}

bool handoff_complete(std::string_view bytes) {
    // Lets the reader stop; decode_handoff() then refuses the message.
    if (bytes.size() > HANDOFF_MAX_BYTES)
        return true;
    // The search starts at the header's own line break, so a message without items is complete
    // too.
    return bytes.size() > HEADER.size() && bytes.substr(HEADER.size() - 1).find("\n\n") != std::string_view::npos;
}

std::optional<std::vector<std::string>> decode_handoff(std::string_view bytes) {
    if (bytes.size() > HANDOFF_MAX_BYTES || bytes.substr(0, HEADER.size()) != HEADER)
        return std::nullopt;
    std::vector<std::string> items;
    std::string_view rest = bytes.substr(HEADER.size());
    while (true) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt; // cut off before its closing empty line
        if (end == 0)
            break;
        std::string_view line = rest.substr(0, end);
        if (line.find('\r') != std::string_view::npos)
            return std::nullopt;
        items.emplace_back(line);
        rest.remove_prefix(end + 1);
    }
    // rest still begins with the closing line break, so one byte means nothing follows.
    if (rest.size() != 1)
        return std::nullopt; // something after the end
    return items;
}

} // namespace vorn
