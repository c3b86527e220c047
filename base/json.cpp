#include "base/json.h"

namespace vorn {

bool json_depth_within(std::string_view text, int max_depth) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\')
                ++i; // the escaped character can be neither a quote that ends the string nor a bracket
            else if (c == '"')
                in_string = false;
            continue;
        }
        switch (c) {
        case '"':
            in_string = true;
            break;
        case '[':
        case '{':
            if (++depth > max_depth)
                return false;
            break;
        case ']':
        case '}':
            // A stray closer is a syntax error the parser reports; counted below zero, it would let as
            // many extra openers through.
            if (depth > 0)
                --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

std::optional<nlohmann::json> parse_bounded(std::string_view text, int max_depth) {
    if (!json_depth_within(text, max_depth))
        return std::nullopt;
    nlohmann::json v = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (v.is_discarded())
        return std::nullopt;
    return v;
}

} // namespace vorn
