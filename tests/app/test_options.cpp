// The options file beside settings.json, and the "Sign in with" choices and offers made from what was
// found.
#include <chrono>

#include <gtest/gtest.h>

#include "app/session/signin.h"
#include "app/settings/options.h"
#include "tests/support/tempdir.h"

using namespace vorn;
using vorn::test::TempDir;
namespace fs = std::filesystem;

TEST(Options, SavedOptionsLoadBackAndAnythingElseGivesTheDefaults) {
    TempDir dir;
    const fs::path file = options_file_beside(dir / "settings.json");
    EXPECT_EQ(file, dir / "options.json");
    EXPECT_EQ(read_options(file), Options{}); // no file yet
    Options o;
    o.sign_in = {.browser = "firefox", .profile = (dir / "p").string(), .file = {}};
    ASSERT_TRUE(save_options(file, o));
    EXPECT_EQ(read_options(file), o);
    EXPECT_EQ(nlohmann::json::parse(test::read_file(file))["version"], OPTIONS_VERSION);

    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", "{oops"},
        {"not an object", "[1, 2]"},
        {"an older file without the option", R"({"version": 0})"},
        {"a browser the engine does not know", R"({"version": 1, "sign_in": {"browser": "lynx"}})"},
        {"a relative cookies file", R"({"version": 1, "sign_in": {"file": "c.txt"}})"},
    };
    for (const Case& c : cases) {
        test::write_file(file, c.text);
        EXPECT_EQ(read_options(file), Options{}) << c.what;
    }
    // The output options are one nested object; a file from before them reads them as the defaults.
    o.output.container = Container::webm;
    o.output.name = "{uploader}/{title}";
    o.output.proxy = "http://127.0.0.1:3128";
    ASSERT_TRUE(save_options(file, o));
    EXPECT_EQ(read_options(file), o);
    EXPECT_EQ(nlohmann::json::parse(test::read_file(file))["output"]["container"], "webm");
    test::write_file(file, R"({"version": 1, "sign_in": {"browser": "chrome"}})");
    EXPECT_EQ(read_options(file).output, OutputOptions{});

    // A newer file is read for what this version knows.
    test::write_file(file, R"({"version": 7, "sign_in": {"browser": "chrome"}, "subtitles": "all"})");
    EXPECT_EQ(read_options(file).sign_in, (CookieSource{"chrome", "", ""}));
}

TEST(SignInChoices, NoneTheProfilesFoundTheCurrentOneAndAFile) {
    const auto now = std::filesystem::file_time_type::clock::now();
    const std::vector<BrowserProfile> found = {
        {.source = {"firefox", "/h/.mozilla/firefox/a.default", ""}, .label = "Firefox",
         .used = now - std::chrono::hours(1)},
        {.source = {"chrome", "/h/.config/google-chrome/Default", ""}, .label = "Chrome", .used = now},
    };
    const auto labels = [](const std::vector<SignInChoice>& cs) {
        std::vector<std::string> out;
        for (const SignInChoice& c : cs)
            out.push_back(c.label);
        return out;
    };
    const auto plain = sign_in_choices(found, {});
    EXPECT_EQ(labels(plain), (std::vector<std::string>{"None", "Firefox", "Chrome", "A cookies file..."}));
    EXPECT_FALSE(plain.back().source);
    EXPECT_EQ(sign_in_label(plain, found[1].source), "Chrome");

    const CookieSource file{"", "", "/h/Downloads/cookies.txt"};
    const auto with_file = sign_in_choices(found, file);
    EXPECT_EQ(labels(with_file),
              (std::vector<std::string>{"None", "Firefox", "Chrome", "Cookies file: cookies.txt", "A cookies file..."}));
    EXPECT_EQ(sign_in_label(with_file, file), "Cookies file: cookies.txt");
    EXPECT_EQ(labels(sign_in_choices({}, {"edge", "/gone", ""}))[1], "Edge (not found)");

    // The offer is the browser used last, other than the one that just failed; a file when there is none.
    EXPECT_EQ(sign_in_offer(found, {})->label, "Chrome");
    EXPECT_EQ(sign_in_offer(found, found[1].source)->label, "Firefox");
    EXPECT_FALSE(sign_in_offer({}, {}));
    const std::string why = "That video is age-restricted, so it needs a signed-in browser.";
    EXPECT_EQ(sign_in_offer_text(why, found[0]), why + " Try again signed in with Firefox");
    EXPECT_EQ(sign_in_offer_text(why, std::nullopt), why + " Try again with a cookies file");
    EXPECT_EQ(keep_source_text(found[1].source), "Loaded signed in with Chrome - click to keep signing in with it");
}
