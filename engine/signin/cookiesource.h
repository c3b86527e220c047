#pragma once
// The sign-in room (engine/signin): where a signed-in user's cookies come from, the browser profiles
// found on this machine (browserfind.h) and the check of a cookies file (cookiefile.h). It knows nothing
// of running the engine; the engine's environment carries a CookieSource to every run.
//
// Where the engine reads a signed-in user's cookies from: nowhere, a browser's own store (one profile
// of it), or a Netscape cookies file the user chose. Only the name of the source is ever kept or handed
// on: the engine reads the store or the file where it is, and no cookie value passes through the program.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vorn {

struct CookieSource {
    std::string browser; // yt-dlp's name ("firefox", "chrome", ...); empty for none or a file
    std::string profile; // the profile's folder, absolute, UTF-8; empty: the browser's most recent
    std::string file;    // a Netscape cookies file, absolute, UTF-8; used when browser is empty

    bool none() const { return browser.empty() && file.empty(); }
    bool operator==(const CookieSource&) const = default;
};

// The browsers yt-dlp reads, by its names, in the order the program lists them.
const std::vector<std::string>& cookie_browsers();
// "Firefox", "Chrome", "Chromium", "Edge", "Brave", "Opera", "Vivaldi"; the name itself for any other.
std::string browser_display(const std::string& browser);

// The engine options that name the source: --cookies-from-browser BROWSER[:PROFILE] or --cookies FILE,
// nothing for none (or a browser yt-dlp does not know, which would stop it before the link).
std::vector<std::string> cookie_args(const CookieSource& s);

// The saved form: {"browser": NAME, "profile": FOLDER} or {"file": PATH}; null for none.
nlohmann::ordered_json cookie_source_json(const CookieSource& s);
// Reads the saved form back; nothing when it is not one the program writes (an unknown browser, a
// relative path, a field of the wrong type), so a hand-edited file can never name an option.
std::optional<CookieSource> cookie_source_from_json(const nlohmann::json& j);

} // namespace vorn
