#pragma once
// Checking that a file the user chose is a Netscape cookies file before the engine is told of it. The
// file is read where it is, a line at a time, and nothing of it is kept: only the verdict leaves.
#include <filesystem>

namespace vorn {

enum class CookieFileCheck {
    ok,
    missing,      // no such file, or not a file
    unreadable,   // it cannot be opened
    too_big,      // far larger than any browser's export
    not_netscape, // no "# Netscape HTTP Cookie File" header, or a line that is not a cookie
    no_cookies,   // the header and nothing else
};

CookieFileCheck check_cookie_file(const std::filesystem::path& file);

// One plain sentence for the status line or the card, naming no cookie.
const char* cookie_file_message(CookieFileCheck c);

} // namespace vorn
