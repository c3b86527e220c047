#include "engine/signin/cookiesource.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "base/text.h"

namespace vorn {

namespace {

struct Known {
    const char* name;
    const char* display;
};

constexpr std::array<Known, 7> BROWSERS = {{{"firefox", "Firefox"},
                                            {"chrome", "Chrome"},
                                            {"chromium", "Chromium"},
                                            {"edge", "Edge"},
                                            {"brave", "Brave"},
                                            {"opera", "Opera"},
                                            {"vivaldi", "Vivaldi"}}};

bool known(const std::string& browser) {
    return std::any_of(BROWSERS.begin(), BROWSERS.end(), [&](const Known& k) { return browser == k.name; });
}

// A path the engine reads as one: absolute, and never text an option parser could take for more than a
// path (a line end would end the value in some shells' logs, and "::" would start a container name).
bool usable_path(const std::string& p) {
    return !p.empty() && utf8_path(p).is_absolute() && p.find_first_of("\r\n") == std::string::npos &&
           p.find("::") == std::string::npos;
}

} // namespace

const std::vector<std::string>& cookie_browsers() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Known& k : BROWSERS)
            v.emplace_back(k.name);
        return v;
    }();
    return names;
}

std::string browser_display(const std::string& browser) {
    for (const Known& k : BROWSERS)
        if (browser == k.name)
            return k.display;
    return browser;
}

std::vector<std::string> cookie_args(const CookieSource& s) {
    if (!s.browser.empty()) {
        if (!known(s.browser))
            return {};
        // A profile given as a folder, so that snap and flatpak stores and Windows' own layouts are read
        // exactly where they were found.
        return {"--cookies-from-browser", usable_path(s.profile) ? s.browser + ":" + s.profile : s.browser};
    }
    if (usable_path(s.file))
        return {"--cookies", s.file};
    return {};
}

nlohmann::ordered_json cookie_source_json(const CookieSource& s) {
    nlohmann::ordered_json j;
    if (!s.browser.empty()) {
        j["browser"] = s.browser;
        if (!s.profile.empty())
            j["profile"] = s.profile;
    } else if (!s.file.empty()) {
        j["file"] = s.file;
    }
    return j;
}

std::optional<CookieSource> cookie_source_from_json(const nlohmann::json& j) {
    if (j.is_null())
        return CookieSource{};
    if (!j.is_object())
        return std::nullopt;
    CookieSource s;
    const auto text = [&j](const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end())
            return std::string();
        if (!it->is_string())
            return std::nullopt;
        return it->get<std::string>();
    };
    const auto browser = text("browser"), profile = text("profile"), file = text("file");
    if (!browser || !profile || !file)
        return std::nullopt;
    if (!browser->empty()) {
        if (!known(*browser) || !file->empty() || (!profile->empty() && !usable_path(*profile)))
            return std::nullopt;
        s.browser = *browser;
        s.profile = *profile;
        return s;
    }
    if (!profile->empty() || (!file->empty() && !usable_path(*file)))
        return std::nullopt;
    s.file = *file;
    return s;
}

} // namespace vorn
