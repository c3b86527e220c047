// Signing in through the user's browser, below the window: the source as engine options and as saved,
// the browsers found under every platform's folder layout, the cookies file check, and the failures
// mapped to their sentences.
#include <chrono>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/signin/browserfind.h"
#include "engine/signin/cookiefile.h"
#include "engine/signin/cookiesource.h"
#include "tests/support/tempdir.h"

using namespace vorn;
using vorn::test::TempDir;
namespace fs = std::filesystem;

namespace {

// The content is a placeholder and no real database, so the browser tests rest only on where a
// file lies and how old it is. Leaving out the age makes the file the newest.
void touch(const fs::path& f, int minutes_ago = 0) {
    fs::create_directories(f.parent_path());
    // The unnamed stream closes at the end of this statement. It has to be closed before the time
    // is set, or the late write could move the time back to now.
    std::ofstream(f, std::ios::binary) << "store";
    fs::last_write_time(f, fs::file_time_type::clock::now() - std::chrono::minutes(minutes_ago));
}

// Keeps the order of the search, so comparing the labels also checks the order in which profiles
// are offered.
std::vector<std::string> labels(const std::vector<BrowserProfile>& found) {
    std::vector<std::string> out;
    for (const BrowserProfile& p : found)
        out.push_back(p.label);
    return out;
}

} // namespace

TEST(CookieSource, NamesTheBrowserProfileOrFileToTheEngine) {
    // Built on the temp folder only to get an absolute path on whichever platform runs the test;
    // nothing is created there.
    const fs::path profile = fs::temp_directory_path() / "p" / "abc.default";
    const std::string pf = profile.string();
    struct Case {
        const char* name;
        CookieSource source;
        std::vector<std::string> args;
    };
    // A bad part is dropped without spoiling the rest: a relative profile still leaves the
    // browser's name, while an unknown browser or a relative file leaves no arguments at all.
    // yt-dlp takes "::" in this option as the start of a container name, so a folder containing it
    // cannot be passed and the browser goes alone.
    const Case cases[] = {
        {"none", {}, {}},
        {"browser alone", {.browser = "firefox", .profile = {}, .file = {}}, {"--cookies-from-browser", "firefox"}},
        {"profile folder", {.browser = "chrome", .profile = pf, .file = {}}, {"--cookies-from-browser", "chrome:" + pf}},
        {"file", {.browser = {}, .profile = {}, .file = pf}, {"--cookies", pf}},
        {"unknown browser", {.browser = "netscape", .profile = {}, .file = {}}, {}},
        {"relative file", {.browser = {}, .profile = {}, .file = "cookies.txt"}, {}},
        {"relative profile", {.browser = "firefox", .profile = "abc", .file = {}}, {"--cookies-from-browser", "firefox"}},
        {"container separator", {.browser = "firefox", .profile = pf + "::work", .file = {}}, {"--cookies-from-browser", "firefox"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cookie_args(c.source), c.args) << c.name;
}

TEST(CookieSource, SavedFormReadsBackAndRefusesWhatTheProgramNeverWrites) {
    const std::string abs = (fs::temp_directory_path() / "cookies.txt").string();
    // The empty source is included: signing in with nothing is a valid choice and must read back
    // as such, not as a refusal.
    for (const CookieSource& s : {CookieSource{}, CookieSource{"firefox", "", ""}, CookieSource{"edge", abs, ""},
                                  CookieSource{"", "", abs}}) {
        const auto back = cookie_source_from_json(nlohmann::json::parse(cookie_source_json(s).dump()));
        // Has to be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(back) << cookie_source_json(s).dump();
        EXPECT_EQ(*back, s);
    }
    // One wrong part refuses the whole source, where cookie_args would drop only that part. Some
    // rows are wrong in combination: a browser together with a file, or a profile without a
    // browser.
    for (const char* bad : {R"("firefox")", R"({"browser":"lynx"})", R"({"browser":7})",
                            R"({"file":"relative.txt"})", R"({"browser":"firefox","file":"/x"})",
                            R"({"profile":"/x"})", "[]"})
        EXPECT_FALSE(cookie_source_from_json(nlohmann::json::parse(bad))) << bad;
}

TEST(BrowserFind, FindsEveryPlatformsLayouts) {
    TempDir dir;
    const fs::path home = dir / "home";
    // Linux: the package's own folders, snap and flatpak.
    touch(home / ".mozilla/firefox/x1.default-release/cookies.sqlite", 30);
    touch(home / ".mozilla/firefox/x2.work/cookies.sqlite", 5);
    // A Firefox folder without cookies.sqlite is no candidate, so this one must not show up in the
    // labels.
    touch(home / ".mozilla/firefox/x3.empty/prefs.js");
    touch(home / "snap/firefox/common/.mozilla/firefox/s1.default/cookies.sqlite", 50);
    // The Chromium family's store can sit in three places, all covered here: in the profile's
    // Network folder, directly in the profile, or, as for Opera, in the browser's own folder with
    // no profile level.
    touch(home / ".config/google-chrome/Default/Network/Cookies", 20);
    // Newer than every store the Linux search may return. If System Profile were listed, Chrome
    // would need two labels and the most recent profile would be wrong.
    touch(home / ".config/google-chrome/System Profile/Cookies", 1);
    touch(home / ".var/app/org.chromium.Chromium/config/chromium/Default/Cookies", 40);
    touch(home / ".config/opera/Cookies", 60);
    touch(home / "snap/brave/current/.config/BraveSoftware/Brave-Browser/Default/Network/Cookies", 70);
    // Windows, under a Windows-style root of its own.
    const fs::path win = dir / "Users" / "ana";
    touch(win / "AppData/Roaming/Mozilla/Firefox/Profiles/w1.default-release/cookies.sqlite", 10);
    touch(win / "AppData/Local/Google/Chrome/User Data/Default/Network/Cookies", 3);
    touch(win / "AppData/Local/Google/Chrome/User Data/Profile 1/Network/Cookies", 4);
    touch(win / "AppData/Local/Microsoft/Edge/User Data/Default/Cookies", 8);
    touch(win / "AppData/Roaming/Opera Software/Opera Stable/Network/Cookies", 9);
    touch(win / "AppData/Local/Vivaldi/User Data/Default/Network/Cookies", 11);
    // macOS.
    touch(home / "Library/Application Support/Firefox/Profiles/m1.default/cookies.sqlite", 2);
    touch(home / "Library/Application Support/Microsoft Edge/Default/Cookies", 1);

    const BrowserRoots linux_roots{.home = home, .config_home = {}, .appdata = {}, .local_appdata = {}};
    const auto linux_found = find_browser_profiles(BrowserPlatform::linux_os, linux_roots);
    // The order follows the browsers and not the age of their stores. A profile's name is added
    // only where one installation has several: Firefox from the package has two and drops the
    // random prefix, so x2.work becomes "work", while the snap, counted separately, has one and
    // needs no name.
    EXPECT_EQ(labels(linux_found),
              (std::vector<std::string>{"Firefox: default-release", "Firefox: work", "Firefox (snap)", "Chrome",
                                        "Chromium (flatpak)", "Brave (snap)", "Opera"}));
    // Stops the test here on a wrong count, because entries 0 and 6 are indexed below.
    ASSERT_EQ(linux_found.size(), 7u);
    // As paths, not text: on Windows the separators of the two may differ.
    EXPECT_EQ(linux_found[0].source.browser, "firefox");
    EXPECT_EQ(fs::path(linux_found[0].source.profile), home / ".mozilla/firefox/x1.default-release");
    EXPECT_EQ(linux_found[6].source.browser, "opera");
    EXPECT_EQ(fs::path(linux_found[6].source.profile), home / ".config/opera");
    // The work profile was touched 5 minutes ago, against 20 for Chrome and 30 for
    // default-release, so it wins although it is second in the list.
    EXPECT_EQ(most_recent_profile(linux_found)->label, "Firefox: work");

    // Both folders are needed: Firefox and Opera keep their profiles under the roaming one,
    // Chrome, Edge and Vivaldi under the local one.
    const BrowserRoots win_roots{.home = win,
                                 .config_home = {},
                                 .appdata = win / "AppData" / "Roaming",
                                 .local_appdata = win / "AppData" / "Local"};
    const auto win_found = find_browser_profiles(BrowserPlatform::windows, win_roots);
    EXPECT_EQ(labels(win_found), (std::vector<std::string>{"Firefox", "Chrome: Default", "Chrome: Profile 1",
                                                           "Edge", "Opera", "Vivaldi"}));
    // Default at 3 minutes beats Profile 1 at 4, so the choice is made between profiles of one
    // browser too.
    EXPECT_EQ(most_recent_profile(win_found)->label, "Chrome: Default");

    // The Linux roots serve here as well, because the macOS folders are looked up under the home
    // folder alone.
    const auto mac_found = find_browser_profiles(BrowserPlatform::mac, linux_roots);
    EXPECT_EQ(labels(mac_found), (std::vector<std::string>{"Firefox", "Edge"}));

    // XDG_CONFIG_HOME moves the Chromium family's folders, not Firefox's.
    const BrowserRoots moved{.home = home, .config_home = dir / "elsewhere", .appdata = {}, .local_appdata = {}};
    // Chrome and Opera lie in the home's .config and must vanish once the config folder is
    // elsewhere, while Vivaldi appears from the new place. The snap and flatpak entries stay,
    // having folders of their own.
    touch(dir / "elsewhere/vivaldi/Default/Cookies");
    EXPECT_EQ(labels(find_browser_profiles(BrowserPlatform::linux_os, moved)),
              (std::vector<std::string>{"Firefox: default-release", "Firefox: work", "Firefox (snap)",
                                        "Chromium (flatpak)", "Brave (snap)", "Vivaldi"}));
    // Without roots the search must give up: joined to an empty root, the folder names would be
    // relative paths, looked up from the current directory.
    EXPECT_TRUE(find_browser_profiles(BrowserPlatform::linux_os, BrowserRoots{}).empty());
    // No profiles gives a null pointer, so a caller has to test the result before using it.
    EXPECT_EQ(most_recent_profile({}), nullptr);
}

TEST(CookieFile, OnlyANetscapeCookiesFilePasses) {
    TempDir dir;
    // A row has seven fields separated by tabs: domain, whether subdomains are included, path,
    // whether it needs a secure connection, expiry, name and value.
    const std::string row = "127.0.0.1\tFALSE\t/\tFALSE\t4102444800\tname\tvalue\n";
    struct Case {
        const char* name;
        std::string bytes;
        CookieFileCheck expected;
    };
    // The header is checked first, which is why an empty file is not_netscape while a header with
    // no rows is no_cookies. "#HttpOnly_" opens a real row although "#" otherwise starts a
    // comment; it is the only row in its case, so skipping it would give no_cookies. A row with
    // six fields or a flag other than TRUE or FALSE fails the file.
    const Case cases[] = {
        {"export", "# Netscape HTTP Cookie File\n# comment\n\n" + row, CookieFileCheck::ok},
        {"old header, CRLF, HttpOnly", "# HTTP Cookie File\r\n#HttpOnly_.example.com\tTRUE\t/\tTRUE\t0\ta\tb\r\n",
         CookieFileCheck::ok},
        {"byte order mark", "\xEF\xBB\xBF# Netscape HTTP Cookie File\n" + row, CookieFileCheck::ok},
        {"no header", row, CookieFileCheck::not_netscape},
        {"JSON export", R"([{"domain":".example.com","name":"a","value":"b"}])", CookieFileCheck::not_netscape},
        {"six fields", "# Netscape HTTP Cookie File\n127.0.0.1\tFALSE\t/\tFALSE\t0\tname\n",
         CookieFileCheck::not_netscape},
        {"bad flag", "# Netscape HTTP Cookie File\n127.0.0.1\tyes\t/\tFALSE\t0\tn\tv\n", CookieFileCheck::not_netscape},
        {"header only", "# Netscape HTTP Cookie File\n", CookieFileCheck::no_cookies},
        {"empty", "", CookieFileCheck::not_netscape},
    };
    int i = 0;
    for (const Case& c : cases) {
        // Numbered names give each case its own file, since the descriptions hold spaces and
        // commas.
        const fs::path f = dir / ("c" + std::to_string(i++) + ".txt");
        vorn::test::write_file(f, c.bytes);
        EXPECT_EQ(check_cookie_file(f), c.expected) << c.name;
    }
    EXPECT_EQ(check_cookie_file(dir / "missing.txt"), CookieFileCheck::missing);
    // A folder exists but is no file to read, and is reported like a missing one.
    EXPECT_EQ(check_cookie_file(dir.path()), CookieFileCheck::missing);
    for (CookieFileCheck c : {CookieFileCheck::missing, CookieFileCheck::unreadable, CookieFileCheck::too_big,
                              CookieFileCheck::not_netscape, CookieFileCheck::no_cookies})
        EXPECT_FALSE(std::string(cookie_file_message(c)).empty());
}

TEST(Failures, EngineMessagesMapToTheirSentenceAndKind) {
    struct Case {
        const char* message;
        FailureKind kind;
        const char* sentence;
    };
    const char* locked = "The browser keeps its cookies locked while it runs - close the browser and try again.";
    const char* key = "The browser's cookies are locked with a key this program can't reach - use Firefox or a "
                      "cookies file instead.";
    const char* gone = "That browser profile isn't there any more - choose another in Options.";
    const char* bot = "The site wants to be sure you're not a bot, which a signed-in browser shows.";
    const char* login = "That video needs a sign-in, so it can't be read without a signed-in browser.";
    // Similar wording has to part ways. "Could not copy" a cookie database means it is locked,
    // "could not find" one means the profile is gone. "Sign in" appears in the bot, age and
    // private messages, each with a sentence of its own, and "not available" can mean a missing
    // keyring, a blocked country or a format that isn't offered, so the words around it decide.
    // The bot message is tested with a typographic apostrophe.
    const Case cases[] = {
        // The browser's store.
        {"Could not copy Chrome cookie database. See https://github.com/yt-dlp/yt-dlp/issues/7271 for more info",
         FailureKind::store_locked, locked},
        {"sqlite3.OperationalError: database is locked", FailureKind::store_locked, locked},
        {"PermissionError: [WinError 32] The process cannot access the file because it is being used by another "
         "process: 'C:\\Users\\ana\\AppData\\Local\\Google\\Chrome\\User Data\\Default\\Network\\Cookies'",
         FailureKind::store_locked, locked},
        {"Failed to decrypt with DPAPI. See  https://github.com/yt-dlp/yt-dlp/issues/10927  for more info",
         FailureKind::store_key, key},
        {"cannot decrypt v20 cookies (app-bound encryption)", FailureKind::store_key, key},
        {"secretstorage not available; no keyring could be reached", FailureKind::store_key, key},
        {"FileNotFoundError: could not find firefox cookies database in /home/ana/.mozilla/firefox",
         FailureKind::store_gone, gone},
        {"FileNotFoundError: could not find chrome cookies database in \"/home/ana/.config/google-chrome\"",
         FailureKind::store_gone, gone},
        {"http.cookiejar.LoadError: 'c.txt' does not look like a Netscape format cookies file",
         FailureKind::cookie_file,
         "The cookies file can't be read as one - export it again or choose another in Options."},
        // The site wants a signed-in user.
        {"[youtube] abc: Sign in to confirm you\u2019re not a bot. Use --cookies-from-browser or --cookies for "
         "the authentication.",
         FailureKind::sign_in, bot},
        {"[youtube] abc: Sign in to confirm your age. This video may be inappropriate for some users.",
         FailureKind::sign_in, "That video is age-restricted, so it needs a signed-in browser."},
        {"[youtube] abc: Join this channel to get access to members-only content like this video",
         FailureKind::sign_in, "That video is for the channel's members, so it needs their signed-in browser."},
        {"[youtube] abc: Private video. Sign in if you've been granted access to this video", FailureKind::sign_in,
         "That video is private, so only an account allowed to see it can load it."},
        {"[vimeo] 123: This video is only available for registered users", FailureKind::sign_in, login},
        {"[instagram] x: Login required", FailureKind::sign_in, login},
        // The other ways out.
        {"Requested format is not available. Use --list-formats for a list of available formats",
         FailureKind::format_unavailable, "That quality isn't offered for this video."},
        {"[youtube] abc: The uploader has not made this video available in your country",
         FailureKind::geo_blocked, "That video is blocked in this country."},
        {"[bbc] p0: This video is not available from your location due to geo restriction",
         FailureKind::geo_blocked, "That video is blocked in this country."},
        {"Unsupported URL: https://example.com/", FailureKind::unsupported,
         "Couldn't find a video there - this engine version doesn't support that site."},
        {"Video unavailable", FailureKind::unavailable, "That video isn't available any more."},
    };
    for (const Case& c : cases) {
        // Some raw messages contain options such as --cookies-from-browser or --list-formats, so
        // handing the engine's text through unchanged would fail the last check of this loop.
        const FailureText f = explain_failure(c.message);
        EXPECT_EQ(f.kind, c.kind) << c.message;
        EXPECT_EQ(f.sentence, c.sentence) << c.message;
        // One plain sentence: no option for the user to type, no traceback.
        EXPECT_EQ(f.sentence.find("--"), std::string::npos) << c.message;
    }
    // Decided by the kind alone: a missing sign-in and a locked store can be helped by cookies, a
    // blocked country and a quality that isn't offered cannot.
    EXPECT_TRUE(cookies_could_help(FailureKind::sign_in));
    EXPECT_TRUE(cookies_could_help(FailureKind::store_locked));
    EXPECT_FALSE(cookies_could_help(FailureKind::geo_blocked));
    EXPECT_FALSE(cookies_could_help(FailureKind::format_unavailable));
}

// The step is strictly downwards: 1080 gives 720 and never itself. A height that is not in the
// list, like 900, goes to the nearest entry below. Under 144 there is nothing, and the empty
// result is what ends repeated stepping.
TEST(Format, NextQualityDownStepsThroughTheList) {
    EXPECT_EQ(next_quality_down(1080), 720);
    EXPECT_EQ(next_quality_down(900), 720);
    EXPECT_EQ(next_quality_down(240), 144);
    EXPECT_EQ(next_quality_down(144), std::nullopt);
}
