// Loading a link: the link test, the failure sentences, and reading metadata through the real yt-dlp
// from the loopback site, including every way a load can go wrong.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/load.h"
#include "engine/core/picks.h"
#include "tests/engine/engine_env.h"
#include "tests/fixtures/site.h"

namespace vorn {
namespace {

using test::MediaSite;

TEST(LooksLikeUrl, AcceptsWebLinksOnly) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"https://www.example.com/watch?v=abc", true},
        {"  http://example.com/x  ", true}, // spaces around a link
        // Pasted from a web page or a document: Unicode's spaces and invisible marks around it.
        {"\u00a0https://example.com/x", true},
        {"\ufeff\u3000https://example.com/x\u2028\u200b", true},
        {"\u00a0\u2003", false},
        {"HTTPS://EXAMPLE.COM", true}, // capitals in the scheme
        {"hTTp://ab.c", true},         // a host of four characters
        {"http://a.b", false},         // three characters is too short
        {"http://a.b/long/path/after/it", false},
        {"http://a.b?query=long.enough", false},  // the query is cut off the host
        {"http://a.b#fragment.is.not.cut", true}, // "#" is no cut point
        {"http://localhost:8080/video", false},   // no dot
        {"http://intranet/video", false},
        {"ftp://example.com/file", false},
        {"example.com/watch", false},
        {"cute cats playing", false},
        {"", false},
        {"   ", false},
        {"--version", false},
        {"http://127.0.0.1:8080/watch/x", true},
        {"https://ä.bc", true}, // letters count, not bytes
        {"https://ä.b", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(looks_like_url(c.text), c.ok) << '"' << c.text << '"';
}

TEST(ExplainLoadFailure, FirstMatchingRowGivesTheSentence) {
    struct Case {
        std::string message;
        std::string expected;
    };
    const std::string no_site = "Couldn't find a video there - this engine version doesn't support that site.";
    const std::string private_ = "That video is private, so only an account allowed to see it can load it.";
    const std::string members = "That video is for the channel's members, so it needs their signed-in browser.";
    const std::string age = "That video is age-restricted, so it needs a signed-in browser.";
    const std::string login = "That video needs a sign-in, so it can't be read without a signed-in browser.";
    const std::string gone = "That video isn't available any more.";
    const std::string blocked = "That video is blocked in this country.";
    const std::string offline = "Couldn't reach the site. Check your internet connection and try again.";
    const Case cases[] = {
        {"Unsupported URL: https://example.com/", no_site},
        {"No suitable extractor found", no_site},
        {"[generic] None: 'abc' is not a valid URL. Set --default-search", NOT_A_LINK_MESSAGE},
        {"Invalid URL given", NOT_A_LINK_MESSAGE},
        {"This video is PRIVATE", private_},
        {"Join this channel to get access to members-only content", members},
        {"Sign in to confirm your age", age},
        {"Login required", login},
        // The sign-in rows come before the row of videos that are gone.
        {"Sign in: this video is unavailable", login},
        {"Video unavailable", gone},
        {"This video has been removed by the uploader", gone},
        {"HTTP Error 404: Not Found", gone},
        {"The uploader has not made this video available in your country (geo restriction); blocked",
         blocked},
        {"geoblocked content", blocked},
        {"geo restricted", blocked},
        {"geography lesson", "Couldn't load that link: geography lesson"},
        {"<urlopen error [Errno 111] Connection refused>", offline},
        {"The read operation timed out", offline},
        {"Failed to resolve 'example.com'", offline},
        {"", "Couldn't load that link: "},
        {"  something odd happened  ", "Couldn't load that link: something odd happened"},
        {"first line\nsecond line\n  last line here  \n", "Couldn't load that link:   last line here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(explain_load_failure(c.message), c.expected) << '"' << c.message << '"';
}

TEST(ExplainLoadFailure, DetailIsCutTo120CodePoints) {
    const std::string long_line(200, 'x');
    EXPECT_EQ(explain_load_failure("one\n" + long_line), "Couldn't load that link: " + std::string(120, 'x'));
    // Letters outside ASCII count once each and are never split.
    std::string letters;
    for (int i = 0; i < 130; ++i)
        letters += "\xc3\xa9"; // é
    std::string expected;
    for (int i = 0; i < 120; ++i)
        expected += "\xc3\xa9";
    EXPECT_EQ(explain_load_failure(letters), "Couldn't load that link: " + expected);
}

TEST(ExtractInfo, ReadsTheSitesRecordWithoutDownloading) {
    MediaSite& site = MediaSite::shared();
    const long media_before = site.requests("/media/");
    const nlohmann::json info = extract_info(site.watch_url("clip"), site.engine_env());
    EXPECT_EQ(info["title"], "Loopback clip");
    EXPECT_EQ(info["uploader"], "Loopback Studio");
    EXPECT_EQ(info["duration"], 6);
    EXPECT_EQ(info["thumbnail"], site.base() + "/media/poster.jpg");
    ASSERT_TRUE(info["formats"].is_array());
    std::set<std::string> ids;
    for (const auto& f : info["formats"])
        ids.insert(f["format_id"].get<std::string>());
    for (const char* id : {"sb0", "sb1", "a48", "a128", "a96opus", "muxed", "v144", "v240", "v240vp9"})
        EXPECT_TRUE(ids.count(id)) << id;
    EXPECT_EQ(site.requests("/media/"), media_before) << "loading must not fetch media";
}

// Every way a load can fail ends in an EngineError whose sentence says what went wrong.
TEST(ExtractInfo, FailuresBecomeOnePlainSentence) {
    MediaSite& site = MediaSite::shared();
    struct Case {
        std::string link;
        std::string sentence;
    };
    const Case cases[] = {
        {"--version", NOT_A_LINK_MESSAGE}, // never read as an option
        {"-o /tmp/owned %(title)s", NOT_A_LINK_MESSAGE},
        {"cute cats", NOT_A_LINK_MESSAGE},
        {site.missing_url(), "That video isn't available any more."},
        {site.nomedia_url(), "Couldn't find a video there - this engine version doesn't support that site."},
        {MediaSite::closed_port_url(),
         "Couldn't reach the site. Check your internet connection and try again."},
        {site.watch_url("empty"), "Couldn't load that link: [loopbacksite] empty: No video formats found!"},
    };
    for (const Case& c : cases) {
        try {
            extract_info(c.link, site.engine_env());
            ADD_FAILURE() << "no failure for " << c.link;
        } catch (const EngineError& e) {
            EXPECT_EQ(explain_load_failure(e.what()), c.sentence) << c.link << " gave: " << e.what();
            EXPECT_EQ(std::string(e.what()).find("please report"), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("ERROR:"), std::string::npos) << e.what();
        }
    }
}

TEST(ExtractInfo, MissingEngineNamesYtDlpAndHowToInstallIt) {
    test::TempDir empty;
    test::ScopedEnv path("PATH", empty.path().string());
    try {
        extract_info("https://example.com/watch");
        ADD_FAILURE() << "no failure without yt-dlp";
    } catch (const EngineError& e) {
        const std::string msg = e.what();
        EXPECT_EQ(msg, ENGINE_MISSING_MESSAGE);
        EXPECT_NE(msg.find("yt-dlp"), std::string::npos);
        EXPECT_NE(msg.find("Install"), std::string::npos);
        // What the status line shows for it keeps the whole advice.
        EXPECT_EQ(explain_load_failure(msg), "Couldn't load that link: " + msg);
    }
}

TEST(ExtractInfo, BrokenEnginesGiveAClearFailure) {
    struct Case {
        const char* what;
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"garbage on stdout", "echo 'this is not json {'; exit 0",
         "yt-dlp answered with something that is not video information"},
        {"JSON that is no record", "echo '[1, 2, 3]'; exit 0",
         "yt-dlp answered with something that is not video information"},
        {"null and success", "echo null; exit 0",
         "yt-dlp answered with something that is not video information"},
        {"nothing at all", "exit 0", "yt-dlp answered with something that is not video information"},
        {"a crash", "kill -SEGV $$", "yt-dlp stopped before it finished"},
        {"a silent failure", "exit 3", "yt-dlp stopped with exit status 3"},
        {"a traceback",
         "echo 'Traceback (most recent call last):' >&2; echo '  File \"x.py\"' >&2; "
         "echo 'KeyError: formats' >&2; exit 1",
         "KeyError: formats"},
        {"an error with the bug-report request",
         "echo 'ERROR: [site] abc: Unable to extract title; please report this issue on  "
         "https://github.com/yt-dlp/yt-dlp/issues?q= , filling out the appropriate issue template. Confirm "
         "you "
         "are on the latest version using  yt-dlp -U' >&2; echo null; exit 1",
         "[site] abc: Unable to extract title"},
        {"an error after a sentence",
         "echo 'ERROR: Something broke. Please report this issue on  https://x , filling out' >&2; exit 1",
         "Something broke."},
    };
    for (const Case& c : cases) {
        test::FakeEngine fake(c.script);
        try {
            extract_info("https://example.com/watch", fake.env());
            ADD_FAILURE() << "no failure for " << c.what;
        } catch (const EngineError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
}

// A shell command that prints n copies of text without a newline.
std::string repeat(int n, const std::string& text) {
    return "i=0; while [ $i -lt " + std::to_string(n) + " ]; do printf '%s' '" + text +
           "'; i=$((i+1)); done; ";
}

// Fuzzing found a record nested 10,000 deep that overflowed the stack when the record was copied.
TEST(ExtractInfo, ARecordNestedTooDeepIsALoadFailureNotACrash) {
    struct Case {
        const char* what;
        int depth; // of the nested member, inside the record's own object
        bool loads;
    };
    const Case cases[] = {
        {"10,000 deep", 10000, false},
        {"one past the limit", 128, false},
        {"at the limit", 127, true},
    };
    for (const Case& c : cases) {
        test::FakeEngine fake("printf '{\"title\": \"t\", \"x\": '; " + repeat(c.depth, "[") +
                              repeat(c.depth, "]") + "echo '}'");
        try {
            const nlohmann::json info = extract_info("https://example.com/watch", fake.env());
            EXPECT_TRUE(c.loads) << c.what;
            EXPECT_EQ(info["title"], "t") << c.what;
        } catch (const EngineError& e) {
            EXPECT_FALSE(c.loads) << c.what;
            EXPECT_EQ(std::string(e.what()),
                      "yt-dlp answered with video information nested too deeply to read")
                << c.what;
            EXPECT_EQ(
                explain_load_failure(e.what()),
                "Couldn't load that link: yt-dlp answered with video information nested too deeply to read")
                << c.what;
        }
    }
}

TEST(ExtractInfo, EveryCallKeepsTheLinkBehindTheOptions) {
    test::TempDir tmp;
    const std::string argv_file = (tmp / "argv").string();
    test::FakeEngine fake("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + argv_file +
                          "'; echo '{\"title\": \"t\"}'");
    const nlohmann::json info = extract_info("--exec=rm -rf /", fake.env());
    EXPECT_EQ(info["title"], "t");
    const std::string argv = test::read_file(argv_file);
    const std::string head = "--ignore-config\n--encoding\nutf-8\n--no-colors\n";
    EXPECT_EQ(argv.substr(0, head.size()), head);
    const std::string tail = "--use-postprocessor\nVornFormatPicks:when=after_filter\n--\n--exec=rm -rf /\n";
    ASSERT_GE(argv.size(), tail.size());
    EXPECT_EQ(argv.substr(argv.size() - tail.size()), tail);
    EXPECT_NE(argv.find("\n--dump-single-json\n--no-playlist\n--quiet\n--no-warnings\n"), std::string::npos);
}

// An engine that cannot load the post-processor still loads the link: first through the module path, then
// through --plugin-dirs, at last without it; the estimate then has no picks and says so.
TEST(ExtractInfo, AnEngineWithoutThePostProcessorStillLoads) {
    struct Case {
        const char* what;
        const char* script;            // $* holds the arguments
        std::vector<std::string> runs; // how each run asked for the post-processor
        bool picks;
    };
    const char* record =
        "echo '{\"title\": \"t\", \"formats\": [{\"format_id\": \"m\", \"vcodec\": \"avc1\", "
        "\"acodec\": \"mp4a\"}], \"vorn_format_picks\": {\"best\": [\"m\"]}}'";
    const std::string plain = std::string("echo '{\"title\": \"t\"}'");
    const Case cases[] = {
        {"a system yt-dlp", "true", {"path"}, true},
        {"a standalone build",
         "case \"$*\" in *--plugin-dirs*) ;; *) echo \"KeyError: 'VornFormatPicksPP'\" >&2; "
         "exit 1;; esac",
         {"path", "dirs"},
         true},
        {"a build too old for either",
         "case \"$*\" in *--plugin-dirs*) echo 'yt-dlp: error: no such option: --plugin-dirs' >&2; exit 2;; "
         "*--use-postprocessor*) echo \"KeyError: 'VornFormatPicksPP'\" >&2; exit 1;; esac",
         {"path", "dirs", "none"},
         false},
    };
    for (const Case& c : cases) {
        test::TempDir tmp;
        const std::string log = (tmp / "runs").string();
        // Logs each run, then answers like the engine would.
        test::FakeEngine fake(
            std::string("case \"$*\" in *--plugin-dirs*) echo dirs;; *--use-postprocessor*) "
                        "echo path;; *) echo none;; esac >> '") +
            log + "'; " + c.script + "; case \"$*\" in *--use-postprocessor*) " + record + ";; *) " + plain +
            ";; esac");
        const nlohmann::json info = extract_info("https://example.com/watch", fake.env());
        EXPECT_EQ(info["title"], "t") << c.what;
        EXPECT_EQ(info.contains(PICKS_KEY), c.picks) << c.what;
        std::string want;
        for (const std::string& r : c.runs)
            want += r + "\n";
        EXPECT_EQ(test::read_file(log), want) << c.what;
    }
    // A failure of the link itself is not retried.
    test::TempDir tmp;
    const std::string log = (tmp / "runs").string();
    test::FakeEngine fake("echo run >> '" + log + "'; echo 'ERROR: Unsupported URL: x' >&2; exit 1");
    EXPECT_THROW(extract_info("https://example.com/watch", fake.env()), EngineError);
    EXPECT_EQ(test::read_file(log), "run\n");
}

} // namespace
} // namespace vorn
