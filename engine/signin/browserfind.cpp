/*
 * Finds the browser profiles on this computer that have a cookie store, and labels them for the
 * user to choose from. A table gives each browser's folders by platform, relative to a base folder
 * that browser_roots() reads from the environment. find_browser_profiles() joins the two and has
 * look_in() collect the profiles of each place; only when all are collected can it build the
 * labels, since these depend on how many profiles share a display name. The cookie stores are only
 * looked for and dated here, never opened.
 */
#include "engine/signin/browserfind.h"

#include <algorithm>
#include <map>
#include <optional>

#include "base/env.h"
#include "base/platform.h"
#include "base/text.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

// Which of the BrowserRoots folders a place is relative to; base_of() turns it into a path.
enum class Base { home, config, appdata, local };
// The kind of cookie store, which decides the file names that store_in() tries and how
// profile_name() reads a folder's name.
enum class Store { firefox, chromium };

// One row for each folder a browser may use on a platform. A browser can have several rows for one
// platform, and every one whose folder exists is searched.
struct Place {
    const char* browser;
    BrowserPlatform platform;
    Base base;
    const char* rel;     // '/'-separated under base
    const char* variant; // "snap", "flatpak" or ""
};

using P = BrowserPlatform;

// Where each browser keeps its profiles, as its packages install it.
constexpr Place PLACES[] = {
    {"firefox", P::linux_os, Base::home, ".mozilla/firefox", ""},
    {"firefox", P::linux_os, Base::home, "snap/firefox/common/.mozilla/firefox", "snap"},
    {"firefox", P::linux_os, Base::home, ".var/app/org.mozilla.firefox/.mozilla/firefox", "flatpak"},
    {"firefox", P::linux_os, Base::home, ".var/app/org.mozilla.firefox/config/mozilla/firefox", "flatpak"},
    {"firefox", P::windows, Base::appdata, "Mozilla/Firefox/Profiles", ""},
    {"firefox", P::mac, Base::home, "Library/Application Support/Firefox/Profiles", ""},

    {"chrome", P::linux_os, Base::config, "google-chrome", ""},
    {"chrome", P::linux_os, Base::home, ".var/app/com.google.Chrome/config/google-chrome", "flatpak"},
    {"chrome", P::windows, Base::local, "Google/Chrome/User Data", ""},
    {"chrome", P::mac, Base::home, "Library/Application Support/Google/Chrome", ""},

    {"chromium", P::linux_os, Base::config, "chromium", ""},
    {"chromium", P::linux_os, Base::home, "snap/chromium/common/chromium", "snap"},
    {"chromium", P::linux_os, Base::home, ".var/app/org.chromium.Chromium/config/chromium", "flatpak"},
    {"chromium", P::windows, Base::local, "Chromium/User Data", ""},
    {"chromium", P::mac, Base::home, "Library/Application Support/Chromium", ""},

    {"edge", P::linux_os, Base::config, "microsoft-edge", ""},
    {"edge", P::linux_os, Base::home, ".var/app/com.microsoft.Edge/config/microsoft-edge", "flatpak"},
    {"edge", P::windows, Base::local, "Microsoft/Edge/User Data", ""},
    {"edge", P::mac, Base::home, "Library/Application Support/Microsoft Edge", ""},

    {"brave", P::linux_os, Base::config, "BraveSoftware/Brave-Browser", ""},
    {"brave", P::linux_os, Base::home, "snap/brave/current/.config/BraveSoftware/Brave-Browser", "snap"},
    {"brave", P::linux_os, Base::home, ".var/app/com.brave.Browser/config/BraveSoftware/Brave-Browser",
     "flatpak"},
    {"brave", P::windows, Base::local, "BraveSoftware/Brave-Browser/User Data", ""},
    {"brave", P::mac, Base::home, "Library/Application Support/BraveSoftware/Brave-Browser", ""},

    {"opera", P::linux_os, Base::config, "opera", ""},
    {"opera", P::linux_os, Base::home, "snap/opera/current/.config/opera", "snap"},
    {"opera", P::linux_os, Base::home, ".var/app/com.opera.Opera/config/opera", "flatpak"},
    {"opera", P::windows, Base::appdata, "Opera Software/Opera Stable", ""},
    {"opera", P::mac, Base::home, "Library/Application Support/com.operasoftware.Opera", ""},

    {"vivaldi", P::linux_os, Base::config, "vivaldi", ""},
    {"vivaldi", P::linux_os, Base::home, "snap/vivaldi/current/.config/vivaldi", "snap"},
    {"vivaldi", P::linux_os, Base::home, ".var/app/com.vivaldi.Vivaldi/config/vivaldi", "flatpak"},
    {"vivaldi", P::windows, Base::local, "Vivaldi/User Data", ""},
    {"vivaldi", P::mac, Base::home, "Library/Application Support/Vivaldi", ""},
};

// Appends rel one part at a time, so that the path gets the platform's own separators:
// "Mozilla/Firefox/Profiles" is added as three folders.
fs::path join(fs::path base, std::string_view rel) {
    while (!rel.empty()) {
        const auto slash = rel.find('/');
        base /= utf8_path(std::string(rel.substr(0, slash)));
        if (slash == std::string_view::npos)
            break;
        rel.remove_prefix(slash + 1);
    }
    return base;
}

fs::path base_of(Base b, const BrowserRoots& r) {
    switch (b) {
    case Base::home:
        return r.home;
    case Base::config:
        // Without XDG_CONFIG_HOME the default is ".config" in the home folder. When the home
        // folder is unknown too, the result stays empty and the caller skips the place, rather
        // than searching a path relative to the working directory.
        return r.config_home.empty() && !r.home.empty() ? r.home / ".config" : r.config_home;
    case Base::appdata:
        return r.appdata;
    case Base::local:
        return r.local_appdata;
    }
    return {};
}

// The store's file in a profile folder, if it has one.
std::optional<fs::path> store_in(const fs::path& dir, Store kind) {
    std::error_code ec;
    // The order matters: Chromium moved its cookies into "Network", so that file is preferred to
    // an older "Cookies" that may still lie beside it.
    const std::vector<fs::path> candidates =
        kind == Store::firefox ? std::vector<fs::path>{dir / "cookies.sqlite"}
                               : std::vector<fs::path>{dir / "Network" / "Cookies", dir / "Cookies"};
    for (const fs::path& f : candidates)
        if (fs::is_regular_file(f, ec))
            return f;
    return std::nullopt;
}

// A Firefox profile folder is named "<salt>.<name>"; the name is what the browser shows.
std::string profile_name(const fs::path& dir, Store kind) {
    std::string name = path_text(dir.filename());
    // "ab12.default-release" becomes "default-release". Only the first dot splits, so
    // "ab12.my.work" keeps "my.work"; a name with no dot, or with nothing after it, stays whole.
    if (kind == Store::firefox)
        if (const auto dot = name.find('.'); dot != std::string::npos && dot + 1 < name.size())
            name = name.substr(dot + 1);
    return name;
}

// A profile waiting for its label: display and name are kept apart until find_browser_profiles()
// knows whether the name is needed.
struct Found {
    BrowserProfile profile;
    std::string display; // the browser and its variant
    std::string name;    // the profile's own name
};

// Adds to out each profile under root that has a store. A browser that is not installed has no
// such folder and adds nothing.
void look_in(const Place& place, const fs::path& root, std::vector<Found>& out) {
    const Store kind = std::string_view(place.browser) == "firefox" ? Store::firefox : Store::chromium;
    std::error_code ec;
    if (root.empty() || !fs::is_directory(root, ec))
        return;
    std::vector<fs::path> dirs;
    // Opera keeps its one profile in its folder itself (whose "Network" subfolder is no profile); the
    // others keep one per subfolder.
    const bool one_profile = kind == Store::chromium && store_in(root, kind);
    if (one_profile)
        dirs.push_back(root);
    // Skipped when root is itself the profile. Reading errors end the loop or pass over an entry
    // without throwing, and what was found before them is kept.
    for (fs::directory_iterator it(root, ec), end; !one_profile && !ec && it != end; it.increment(ec)) {
        const std::string name = path_text(it->path().filename());
        // The browsers' own internal profiles hold nothing the user signed in with.
        if (name == "System Profile" || name == "Guest Profile")
            continue;
        if (it->is_directory(ec))
            dirs.push_back(it->path());
    }
    // A directory is listed in no particular order; sorting keeps the profiles, and the numbers
    // later given to equal labels, the same from one search to the next.
    std::sort(dirs.begin(), dirs.end());
    std::string display = browser_display(place.browser);
    if (*place.variant)
        display += std::string(" (") + place.variant + ")";
    for (const fs::path& dir : dirs) {
        // Folders without a store, such as a browser's caches beside its profiles, drop out here.
        const auto store = store_in(dir, kind);
        if (!store)
            continue;
        Found f;
        f.profile.source = {.browser = place.browser, .profile = path_text(dir), .file = {}};
        // The store's last write stands for the profile's last use. If the time cannot be read,
        // the call returns the earliest possible one, so the profile never beats one whose time is
        // known.
        f.profile.used = fs::last_write_time(*store, ec);
        f.display = display;
        f.name = profile_name(dir, kind);
        out.push_back(std::move(f));
    }
}

} // namespace

BrowserPlatform this_browser_platform() {
    if constexpr (BUILT_FOR_WINDOWS)
        return BrowserPlatform::windows;
#ifdef __APPLE__
    return BrowserPlatform::mac;
#else
    // Every system that is neither Windows nor Apple's is treated as Linux.
    return BrowserPlatform::linux_os;
#endif
}

BrowserRoots browser_roots() {
    BrowserRoots r;
    // A variable that is set but empty counts as unset, leaving an empty path that base_of()
    // passes on and the search skips.
    const auto dir = [](const char* name) {
        const auto v = env_value(name);
        return v && !v->empty() ? utf8_path(*v) : fs::path();
    };
    r.home = dir(this_browser_platform() == BrowserPlatform::windows ? "USERPROFILE" : "HOME");
    r.config_home = dir("XDG_CONFIG_HOME");
    r.appdata = dir("APPDATA");
    r.local_appdata = dir("LOCALAPPDATA");
    return r;
}

// The platform and the roots come from the caller, so the search itself reads no environment.
// Results follow the order of cookie_browsers(), then of the table, then of the sorted paths.
std::vector<BrowserProfile> find_browser_profiles(BrowserPlatform platform, const BrowserRoots& roots) {
    std::vector<Found> found;
    for (const std::string& browser : cookie_browsers())
        for (const Place& place : PLACES)
            if (place.platform == platform && browser == place.browser) {
                const fs::path base = base_of(place.base, roots);
                if (!base.empty())
                    look_in(place, join(base, place.rel), found);
            }
    // A place with one profile is named by the browser alone; several are told apart by their names.
    std::map<std::string, int> per_display;
    // Counted over all places before any label is made. Both Flatpak folders of Firefox share one
    // display name, so their profiles count together.
    for (const Found& f : found)
        ++per_display[f.display];
    std::vector<BrowserProfile> out;
    std::map<std::string, int> seen;
    for (Found& f : found) {
        std::string label = per_display[f.display] > 1 ? f.display + ": " + f.name : f.display;
        // Two profiles may still share a name: "ab.work" and "cd.work" both read "work", so the
        // second label gets " 2" at its end and a third would get " 3".
        if (const int n = ++seen[label]; n > 1)
            label += " " + std::to_string(n);
        f.profile.label = std::move(label);
        out.push_back(std::move(f.profile));
    }
    return out;
}

// The pointer leads into the caller's vector and holds only while that vector lives unchanged. An
// empty vector gives null, and of equally recent profiles the first wins.
const BrowserProfile* most_recent_profile(const std::vector<BrowserProfile>& profiles) {
    const auto it =
        std::max_element(profiles.begin(), profiles.end(),
                         [](const BrowserProfile& a, const BrowserProfile& b) { return a.used < b.used; });
    return it == profiles.end() ? nullptr : &*it;
}

} // namespace vorn
