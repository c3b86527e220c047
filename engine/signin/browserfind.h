#pragma once
// Finding the browsers whose cookie stores the engine can read, with their profiles, for this user. The
// platform and the folders it starts from are parameters, so every platform's layouts (Linux with its
// snap and flatpak locations, Windows, macOS) can be laid out under a temporary folder and found on any.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/signin/cookiesource.h"

namespace vorn {

enum class BrowserPlatform { linux_os, windows, mac };

// The platform this build is for.
BrowserPlatform this_browser_platform();

// The folders the browsers keep their profiles under.
struct BrowserRoots {
    std::filesystem::path home;          // Linux, macOS: the home folder
    std::filesystem::path config_home;   // Linux: XDG_CONFIG_HOME, else home/.config
    std::filesystem::path appdata;       // Windows: %APPDATA%
    std::filesystem::path local_appdata; // Windows: %LOCALAPPDATA%
};

// This user's, from the environment (HOME, XDG_CONFIG_HOME, APPDATA, LOCALAPPDATA).
BrowserRoots browser_roots();

struct BrowserProfile {
    CookieSource source; // the browser and the profile's folder
    // How the program names it: "Firefox", "Chrome (flatpak)", "Chrome: Profile 1" where one place holds
    // several profiles; unique within one finding.
    std::string label;
    // When its cookie store last changed: the most recently used browser is the one a failure offers.
    std::filesystem::file_time_type used{};
};

// Every profile with a cookie store, browser by browser in cookie_browsers() order, and within one
// browser place by place and by folder name. Folders that cannot be read are passed over.
std::vector<BrowserProfile> find_browser_profiles(BrowserPlatform platform, const BrowserRoots& roots);

// The one used last, or nullptr when there are none.
const BrowserProfile* most_recent_profile(const std::vector<BrowserProfile>& profiles);

} // namespace vorn
