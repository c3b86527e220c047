// The rules the engine upkeep decides by: versions, which runtimes yt-dlp accepts, when a load failure
// suggests an update, which files count as yt-dlp, checksum files and the daily check.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/core/engineversion.h"
#include "engine/upkeep/enginefind.h"
#include "engine/upkeep/engineupdate.h"
#include "engine/upkeep/upkeepstate.h"
#include "tests/support/tempdir.h"

namespace vorn {
namespace {

using namespace std::chrono;

TEST(EngineVersion, ComparesDottedVersionsNumerically) {
    struct Case {
        const char* what;
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"same", "2023.03.04", "2023.03.04", 0},
        {"later day", "2023.03.04", "2023.03.10", -1},
        {"numbers, not text", "2023.3.4", "2023.03.04", 0},
        {"nightly after its release", "2025.11.12.232735", "2025.11.12", 1},
        {"later year beats later month", "2026.01.01", "2025.12.31", 1},
        {"unreadable is older", "garbage", "2020.01.01", -1},
        {"both unreadable", "", "x", 0},
        {"leading v", "v20.1.0", "20.1", 0},
    };
    for (const Case& c : cases) {
        // Only the sign of the result is promised, so the check below reduces it to -1, 0 or 1.
        // The rows also fix that missing parts count as zero, which makes v20.1.0 equal to 20.1,
        // and that two unreadable versions are equal.
        const int got = compare_versions(c.a, c.b);
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.what;
    }
}

// The first line has to start with the version itself, so a program that prints its name first is
// turned down. The month is checked too: 2025.13.01 has the right shape but is no date.
TEST(EngineVersion, ReadsOnlyADateVersionFromYtdlp) {
    struct Case {
        const char* what;
        const char* out;
        const char* want; // "" = none
    } cases[] = {
        {"release", "2023.03.04\n", "2023.03.04"},
        {"nightly", "2025.11.13.232735\n", "2025.11.13.232735"},
        {"extra lines", "2026.11.30\nsomething else\n", "2026.11.30"},
        {"no output", "", ""},
        {"a semantic version", "1.2.3\n", ""},
        {"month 13", "2025.13.01\n", ""},
        {"words", "yt-dlp 2025.01.01\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ytdlp_version_of(c.out).value_or(""), c.want) << c.what;
}

TEST(EngineVersion, JsRuntimesOptionOnlyForAnEngineThatKnowsIt) {
    EXPECT_FALSE(knows_js_runtimes("2023.03.04"));
    EXPECT_FALSE(knows_js_runtimes("2025.10.22"));
    EXPECT_TRUE(knows_js_runtimes("2025.11.12"));
    EXPECT_TRUE(knows_js_runtimes("2026.01.05"));
    // An unknown version counts as not knowing the option, so a runtime is never named to an
    // engine that might reject it.
    EXPECT_FALSE(knows_js_runtimes(""));
}

// Each kind has its own form of answer: Deno and QuickJS must name themselves, while Node prints
// only a v and the number. A runtime that is too old gives the same empty result as output that
// can't be read.
TEST(EngineVersion, AcceptsTheRuntimesYtdlpAccepts) {
    struct Case {
        const char* what;
        JsKind kind;
        const char* out;
        const char* want;
    } cases[] = {
        {"deno 2", JsKind::deno, "deno 2.1.4 (stable, release, x86_64-unknown-linux-gnu)\nv8 13.0\n",
         "2.1.4"},
        {"deno 1 is too old", JsKind::deno, "deno 1.46.3 (stable, release, x86_64)\n", ""},
        {"not deno", JsKind::deno, "hello\n", ""},
        {"node 20", JsKind::node, "v20.20.2\n", "20.20.2"},
        {"node 18 is too old", JsKind::node, "v18.19.0\n", ""},
        {"quickjs-ng", JsKind::quickjs, "QuickJS-ng version 0.10.1\n", "0.10.1"},
        {"not quickjs", JsKind::quickjs, "usage: qjs\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accepted_js_version(c.kind, c.out).value_or(""), c.want) << c.what;
}

TEST(EngineVersion, StaleEngineHintOnlyForAnOldEngineAndAnExtractorError) {
    // A fixed day keeps the ages constant. From 15 October to 15 December is 31 + 30 = 61 days,
    // which earns the hint; from 16 October it is 60, which does not.
    const sys_days today = sys_days(year(2026) / December / 15);
    // Has both signs of an extractor error: the site in brackets and the words about failing to
    // extract. Of the rows that must give no hint, one lacks the brackets and another has them
    // with a different complaint.
    const std::string extractor = "[youtube] dQw4w9WgXcQ: Unable to extract uploader id";
    struct Case {
        const char* what;
        std::string message;
        const char* version;
        bool hint;
    } cases[] = {
        {"old engine, extractor error", extractor, "2023.03.04", true},
        {"61 days", extractor, "2026.10.15", true},
        {"60 days is not older than 60", extractor, "2026.10.16", false},
        {"fresh engine", extractor, "2026.12.01", false},
        {"unknown version", extractor, "", false},
        {"not an extractor's error", "Unable to download webpage: timed out", "2023.03.04", false},
        {"a private video is not the engine's fault", "[youtube] abc: Private video. Sign in", "2023.03.04",
         false},
    };
    for (const Case& c : cases) {
        // An empty string means no hint, so a caller can append the result without testing it
        // first.
        const std::string hint = stale_engine_hint(c.message, c.version, today);
        EXPECT_EQ(!hint.empty(), c.hint) << c.what << ": " << hint;
    }
    // From 4 March 2023 to 4 March 2026 is 1096 days, one of them the leap day of 2024, and 286
    // more lead to 15 December: 1382. The leading space separates the hint from the message it
    // follows.
    EXPECT_EQ(stale_engine_hint(extractor, "2023.03.04", today),
              " This yt-dlp is 1382 days old; updating it may help (Update now in the info panel).");
}

// The system is passed in as a flag, so both rules can be tested anywhere. The extension is
// compared without regard to case on Windows, while elsewhere the exe name is refused.
TEST(EngineFiles, OnWindowsOnlyAnExeCountsAsYtdlp) {
    struct Case {
        const char* what;
        const char* file;
        bool windows;
        bool ok;
    } cases[] = {
        {"exe", "C:/tools/yt-dlp.exe", true, true},
        {"exe in capitals", "C:/tools/YT-DLP.EXE", true, true},
        {"cmd would run through cmd.exe", "C:/tools/yt-dlp.cmd", true, false},
        {"bat likewise", "C:/tools/yt-dlp.bat", true, false},
        {"no extension on Windows", "C:/tools/yt-dlp", true, false},
        {"plain name elsewhere", "/usr/bin/yt-dlp", false, true},
        {"exe elsewhere", "/usr/bin/yt-dlp.exe", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(acceptable_engine_file(c.file, c.windows), c.ok) << c.what;
}

TEST(ReleaseSums, TakesTheDigestForExactlyOurAsset) {
    // Sixty-four hex digits make one SHA-256 digest. The second is in capitals while its row
    // expects small letters, so the result must be lowered to compare equal with a computed
    // digest.
    const std::string a(64, 'a'), b(64, 'B'), c(64, 'c');
    struct Case {
        const char* what;
        std::string sums;
        const char* asset;
        std::string want;
        const char* why;
    } cases[] = {
        {"our line among others", a + "  yt-dlp\n" + b + "  yt-dlp_linux\n" + c + "  yt-dlp_linux.zip\n",
         "yt-dlp_linux", std::string(64, 'b'), ""},
        {"binary-mode mark", a + " *yt-dlp_linux\n", "yt-dlp_linux", a, ""},
        {"a prefix of our name is not ours", a + "  yt-dlp_linux_aarch64\n", "yt-dlp_linux", "",
         "the release's checksum file has no entry for yt-dlp_linux"},
        {"a lone digest names the one asset", c + "\n", "deno-x86_64-unknown-linux-gnu.zip", c, ""},
        {"malformed line", a + "  yt-dlp_linux\n<html>not found</html>\n", "yt-dlp_linux", "",
         "the release's checksum file could not be read"},
        {"short digest", "abc123  yt-dlp_linux\n", "yt-dlp_linux", "",
         "the release's checksum file could not be read"},
        {"empty", "\n\n", "yt-dlp_linux", "", "the release's checksum file is empty"},
    };
    for (const Case& k : cases) {
        // Starts empty for each case and must stay empty on success. On failure the digest is
        // empty and this holds the reason, so both are checked every time.
        std::string why;
        EXPECT_EQ(digest_for(k.sums, k.asset, why), k.want) << k.what;
        EXPECT_EQ(why, k.why) << k.what;
    }
}

TEST(UpkeepState, AtMostOnceADayAndNeverWhenSwitchedOff) {
    // One moment serves both the rows and the check, so the 24-hour row lies exactly on the limit
    // and must be due. A last check 30 hours ahead is due as well; otherwise a clock set back
    // would hold off checks until it caught up.
    const auto now = system_clock::now();
    struct Case {
        const char* what;
        UpkeepState s;
        bool due;
    } cases[] = {
        {"never checked", {true, std::nullopt}, true},  {"an hour ago", {true, now - hours(1)}, false},
        {"a day ago", {true, now - hours(24)}, true},   {"clock set back", {true, now + hours(30)}, true},
        {"switched off", {false, std::nullopt}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(upkeep_due(c.s, now), c.due) << c.what;
}

TEST(UpkeepState, SurvivesARoundTripAndReadsDamageAsDefaults) {
    test::TempDir dir;
    const auto file = dir / "engine-update.json";
    // A whole number of seconds, so the comparison after reading doesn't depend on how finely the
    // file stores time.
    const auto when = system_clock::time_point(seconds(1765800000));
    // Saves automatic as false, the opposite of the default, so a reader that merely returned
    // defaults would fail.
    ASSERT_TRUE(write_upkeep_state(file, {false, when}));
    const UpkeepState back = read_upkeep_state(file);
    EXPECT_FALSE(back.automatic);
    EXPECT_EQ(back.last_check, when);

    // Cut off in the middle of the word false. The half-read setting must not count: the result is
    // automatic with no last check, a state upkeep_due treats as due.
    test::write_file(file, "{\"automatic\": fal");
    const UpkeepState broken = read_upkeep_state(file);
    EXPECT_TRUE(broken.automatic);
    EXPECT_FALSE(broken.last_check);
}

} // namespace
} // namespace vorn
