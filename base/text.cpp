#include "base/text.h"

namespace vorn {

namespace {

// Unicode's white space, and the invisible marks a copy from a web page or a document brings along
// (zero-width space, word joiner, byte-order mark).
bool is_space(char32_t c) {
    switch (c) {
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x180E:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x2060:
    case 0x3000:
    case 0xFEFF:
        return true;
    default:
        return (c >= 0x09 && c <= 0x0D) || c == 0x20 || (c >= 0x2000 && c <= 0x200B);
    }
}

} // namespace

std::string_view trim(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size()) {
        std::size_t i = b;
        const std::optional<char32_t> c = next_utf8(s, i);
        if (!c || !is_space(*c))
            break;
        b = i;
    }
    std::size_t e = s.size();
    while (e > b) {
        // The last sequence starts at the nearest byte that is not a continuation byte.
        std::size_t start = e - 1;
        while (start > b && e - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80)
            --start;
        std::size_t i = start;
        const std::optional<char32_t> c = next_utf8(s, i);
        if (!c || i != e || !is_space(*c))
            break;
        e = start;
    }
    return s.substr(b, e - b);
}

std::size_t code_points(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string first_code_points(std::string_view s, std::size_t n) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // A continuation byte belongs to the code point before it, so a cut never splits a letter.
        if ((c & 0xC0) != 0x80) {
            if (count == n)
                return std::string(s.substr(0, i));
            ++count;
        }
    }
    return std::string(s);
}

std::optional<char32_t> next_utf8(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = 0;
    unsigned char lo = 0x80, hi = 0xBF; // the range the second byte must be in
    if (b < 0x80) {
        ++i;
        return b;
    } else if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
    } else if (b == 0xE0) {
        len = 3, lo = 0xA0;
    } else if (b == 0xED) {
        len = 3, hi = 0x9F;
    } else if (b >= 0xE1 && b <= 0xEF) {
        len = 3;
    } else if (b == 0xF0) {
        len = 4, lo = 0x90;
    } else if (b >= 0xF1 && b <= 0xF3) {
        len = 4;
    } else if (b == 0xF4) {
        len = 4, hi = 0x8F;
    }
    if (len == 0 || i + len > s.size()) {
        ++i;
        return std::nullopt;
    }
    char32_t cp = b & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if (k == 1 ? (c < lo || c > hi) : (c & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += len;
    return cp;
}

std::string ascii_lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::filesystem::path utf8_path(const std::string& s) {
    return std::filesystem::path(std::u8string(s.begin(), s.end()));
}

std::string path_text(const std::filesystem::path& p) {
    const std::u8string u = p.u8string();
    return std::string(u.begin(), u.end());
}

} // namespace vorn
