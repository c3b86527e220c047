/*
 * Judges a cookies file in two stages and turns the verdict into a sentence. The cheap checks on
 * the file's kind, size and opening come first, so an oversized file is turned down before a byte
 * is read. Then one pass over the lines looks for the header, and after it tests each line that is
 * neither blank nor a comment as a cookie. The first line that does not fit ends the pass, and no
 * state outlives a call.
 */
#include "engine/signin/cookiefile.h"

#include <cstdint>
#include <fstream>
#include <string>

#include "base/text.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

// Exports of every cookie a browser holds stay well under this.
constexpr std::uintmax_t MAX_COOKIE_FILE = 64ull * 1024 * 1024;

// A cookie line: seven fields separated by tabs (domain, subdomains flag, path, secure flag, expiry,
// name, value), the flags TRUE or FALSE and the expiry a whole number.
bool cookie_line(std::string_view line) {
    std::string_view fields[7];
    int n = 0;
    // A line with too few tabs leaves the loop early with n short of seven: "a\tb" stops at 2 and
    // is refused below.
    while (n < 7) {
        const auto tab = line.find('\t');
        fields[n++] = line.substr(0, tab);
        if (tab == std::string_view::npos) {
            line = {};
            break;
        }
        line.remove_prefix(tab + 1);
    }
    if (n != 7 || line.find('\t') != std::string_view::npos)
        return false;
    const auto flag = [](std::string_view f) {
        const std::string l = ascii_lower(f);
        return l == "true" || l == "false";
    };
    // Path, name and value are not looked at, so a cookie with an empty value still counts.
    if (fields[0].empty() || !flag(fields[1]) || !flag(fields[3]) || fields[4].empty())
        return false;
    for (char c : fields[4])
        if ((c < '0' || c > '9') && c != '-')
            return false;
    return true;
}

} // namespace

CookieFileCheck check_cookie_file(const fs::path& file) {
    std::error_code ec;
    // With the error code passed in, a failed lookup doesn't throw but gives false, so it is
    // reported as missing, as a folder is.
    if (!fs::is_regular_file(file, ec))
        return CookieFileCheck::missing;
    const auto size = fs::file_size(file, ec);
    if (ec)
        return CookieFileCheck::unreadable;
    // A file of exactly 64 MiB still passes.
    if (size > MAX_COOKIE_FILE)
        return CookieFileCheck::too_big;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return CookieFileCheck::unreadable;
    std::string line;
    bool header = false;
    int cookies = 0;
    while (std::getline(in, line)) {
        // The stream is binary, so the '\r' of a Windows line end is still there on every
        // platform.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string_view l = line;
        if (!header) {
            // The engine's reader wants this first line, as every export writes it.
            if (trim(l).empty())
                continue;
            // A UTF-8 byte order mark would otherwise keep the header from matching at the line's
            // start.
            if (l.starts_with("\xEF\xBB\xBF"))
                l.remove_prefix(3);
            const std::string lower = ascii_lower(l);
            // Only the beginning is compared, so more text may follow on the header line.
            if (lower.rfind("# netscape http cookie file", 0) != 0 &&
                lower.rfind("# http cookie file", 0) != 0)
                return CookieFileCheck::not_netscape;
            header = true;
            continue;
        }
        // Cookies marked HttpOnly are written behind this prefix; every other '#' line is a comment.
        if (l.starts_with("#HttpOnly_"))
            l.remove_prefix(10);
        else if (l.starts_with('#') || trim(l).empty())
            continue;
        if (!cookie_line(l))
            return CookieFileCheck::not_netscape;
        ++cookies;
    }
    // A read error ends the loop just as the end of the file does. It is told apart before the
    // counts are used, or a half-read file could pass as ok or no_cookies.
    if (in.bad())
        return CookieFileCheck::unreadable;
    // Reached without a header when the file is empty or holds only blank lines.
    if (!header)
        return CookieFileCheck::not_netscape;
    return cookies == 0 ? CookieFileCheck::no_cookies : CookieFileCheck::ok;
}

// The macro only marks the literals for translation, so the caller gets the English text and has
// to translate it in the "vorn::CookieFile" context.
const char* cookie_file_message(CookieFileCheck c) {
    switch (c) {
    case CookieFileCheck::ok:
        return "";
    case CookieFileCheck::missing:
        return QT_TRANSLATE_NOOP("vorn::CookieFile",
                                 "That cookies file isn't there any more - choose it again.");
    case CookieFileCheck::unreadable:
        return QT_TRANSLATE_NOOP("vorn::CookieFile",
                                 "That cookies file can't be read - check that you may open it.");
    case CookieFileCheck::too_big:
        return QT_TRANSLATE_NOOP("vorn::CookieFile", "That file is far too big to be a cookies file.");
    case CookieFileCheck::not_netscape:
        return QT_TRANSLATE_NOOP(
            "vorn::CookieFile",
            "That isn't a Netscape cookies file - export one with a cookies.txt browser extension.");
    case CookieFileCheck::no_cookies:
        return QT_TRANSLATE_NOOP(
            "vorn::CookieFile",
            "That cookies file holds no cookies - export it again while you are signed in.");
    }
    return "";
}

} // namespace vorn
