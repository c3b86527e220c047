// Signing in with the real yt-dlp against the loopback site: a video that needs the session cookie fails
// without it with the sign-in sentence, and loads and downloads with it read from a Firefox profile or a
// cookies file; a profile that is gone says so. Also the quality step-down on a format the site lacks.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/failures.h"
#include "engine/core/load.h"
#include "engine/job/job.h"
#include "tests/engine/engine_env.h"
#include "tests/fixtures/signin.h"
#include "tests/fixtures/site.h"

using namespace vorn;
using vorn::test::MediaSite;
using vorn::test::TempDir;
namespace fs = std::filesystem;

namespace {

FfmpegConfig no_fetch(const fs::path& empty_dir) {
    FfmpegConfig cfg;
    cfg.dir = empty_dir;
    cfg.url.clear();
    return cfg;
}

FailureText failure_of(const std::string& link, const EngineEnv& env) {
    try {
        extract_info(link, env);
    } catch (const EngineError& e) {
        return explain_failure(e.what());
    }
    ADD_FAILURE() << link << " loaded";
    return {};
}

} // namespace

TEST(SignIn, TheSessionCookieFromAFirefoxProfileOrACookiesFileLoadsTheVideo) {
    MediaSite& site = MediaSite::shared();
    const std::string link = test::signin_url(site);
    const FailureText without = failure_of(link, MediaSite::engine_env());
    EXPECT_EQ(without.kind, FailureKind::sign_in);
    EXPECT_EQ(without.sentence, "The site wants to be sure you're not a bot, which a signed-in browser shows.");

    TempDir home;
    const fs::path profile = home / ".mozilla/firefox/t3st.default-release";
    test::write_firefox_profile(profile);
    struct Case {
        const char* name;
        CookieSource source;
    };
    const fs::path file = home / "exported cookies.txt";
    test::write_cookies_file(file);
    const Case cases[] = {
        {"profile folder", {.browser = "firefox", .profile = profile.string(), .file = {}}},
        // Without a folder the engine looks where Firefox keeps its profiles under HOME.
        {"most recent profile", {.browser = "firefox", .profile = {}, .file = {}}},
        {"cookies file", {.browser = {}, .profile = {}, .file = file.string()}},
    };
    for (const Case& c : cases) {
        EngineEnv env = MediaSite::engine_env();
        env.extra_env.emplace_back("HOME", home.path().string());
        env.cookies = c.source;
        try {
            const nlohmann::json info = extract_info(link, env);
            EXPECT_EQ(info["title"], "Loopback members' clip") << c.name;
        } catch (const EngineError& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        }
    }

    EngineEnv gone = MediaSite::engine_env();
    gone.cookies = {.browser = "firefox", .profile = (home / "no-such-profile").string(), .file = {}};
    EXPECT_EQ(failure_of(link, gone).kind, FailureKind::store_gone);

    // A file that is no cookies file is refused by the engine too, in the program's words.
    const fs::path not_cookies = home / "notes.txt";
    test::write_file(not_cookies, "just some notes\n");
    EngineEnv bad = MediaSite::engine_env();
    bad.cookies = {.browser = {}, .profile = {}, .file = not_cookies.string()};
    EXPECT_EQ(failure_of(link, bad).kind, FailureKind::cookie_file);
}

TEST(SignIn, ADownloadReadsTheCookiesItWasGiven) {
    MediaSite& site = MediaSite::shared();
    TempDir home, out, ffmpeg;
    const fs::path profile = home / "profile";
    test::write_firefox_profile(profile);
    DownloadOptions o = test::options_in(out.path(), 144);
    o.cookies = {.browser = "firefox", .profile = profile.string(), .file = {}};
    test::Recorder rec;
    const JobResult r = run(test::signin_url(site), o, rec.sink(), MediaSite::engine_env(), no_fetch(ffmpeg.path()));
    EXPECT_EQ(r.end, JobEnd::done) << rec.last_status();
    EXPECT_TRUE(fs::is_regular_file(r.filepath));
    EXPECT_EQ(fs::path(r.filepath).filename(), "Loopback members' clip.mp4");

    // Without them the job fails with the sentence, never the engine's advice to pass an option.
    test::Recorder without;
    o.cookies = {};
    EXPECT_EQ(run(test::signin_url(site), o, without.sink(), MediaSite::engine_env(), no_fetch(ffmpeg.path())).end,
              JobEnd::failed);
    EXPECT_EQ(without.last_status(),
              "Failed: The site wants to be sure you're not a bot, which a signed-in browser shows.");
}

TEST(FormatUnavailable, TheJobStepsDownAQualityAndSaysSo) {
    MediaSite& site = MediaSite::shared();
    // Only a storyboard: no format the engine can download at any quality.
    nlohmann::json rec = vorn::test::clip_record();
    rec["id"] = "boards";
    rec["formats"] = nlohmann::json::array({rec["formats"][0]});
    site.put_video("boards", rec);
    TempDir out, ffmpeg;
    test::Recorder r;
    const JobResult res =
        run(site.watch_url("boards"), test::options_in(out.path(), 240), r.sink(), MediaSite::engine_env(),
            no_fetch(ffmpeg.path()));
    EXPECT_EQ(res.end, JobEnd::failed);
    const auto statuses = r.statuses();
    EXPECT_NE(std::find(statuses.begin(), statuses.end(),
                        "That quality isn't offered for this video - trying 144p instead."),
              statuses.end());
    EXPECT_EQ(r.last_status(), "Failed: That quality isn't offered for this video.");
}
