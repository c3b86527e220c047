// The queue's words and its saved form: what a job gets in words, and reading back a file that may have
// been damaged or edited by hand.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/queue/jobtext.h"
#include "app/queue/queuefile.h"
#include "base/text.h"

using namespace vorn;
using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// The codecs are given as full labels, hint in brackets included, and rng is a start and end in
// seconds.
DownloadOptions opts(int height, const char* vcodec, const char* acodec, bool audio,
                     std::optional<std::pair<long long, long long>> rng = std::nullopt) {
    DownloadOptions o;
    o.height = height;
    o.vcodec = vcodec;
    o.acodec = acodec;
    o.audio_only = audio;
    o.outdir = "/tmp/out";
    o.rng = rng;
    return o;
}

// The hint in brackets is dropped from a codec label, and the "Any" label becomes "best". For
// audio only, the height and video codec are ignored and the codec is in lower case. Hours appear
// in a cut only when needed: 3725 seconds is 1:02:05, while 20 is 0:20.
TEST(JobText, WhatAJobGets) {
    struct Case {
        const char* what;
        DownloadOptions o;
        const char* want;
    } cases[] = {
        {"video", opts(720, "H.264 (most compatible)", "AAC (most compatible)", false), "720p H.264 + AAC"},
        {"any codecs", opts(1080, "Any (best available)", "Any (best available)", false),
         "1080p best + best"},
        {"audio", opts(1080, "VP9", "MP3", true), "audio mp3"},
        {"audio of any codec", opts(1080, "VP9", "Any (best available)", true), "audio best"},
        {"a cut", opts(480, "AV1", "Opus (best quality)", false, std::make_pair(10LL, 20LL)),
         "480p AV1 + Opus, cut 0:10-0:20"},
        {"a long cut", opts(480, "VP9", "MP3", true, std::make_pair(3600LL, 3725LL)),
         "audio mp3, cut 1:00:00-1:02:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(what_text(c.o), c.want) << c.what;
}

// Sizes count in thousands, not 1024s: 81920 / 1000 = 81.92, shown as 82 KB/s. Megabytes get one
// decimal. Either half may be missing, and the comma goes with it; with neither the text is empty.
// 3700 seconds is 1:01:40.
TEST(JobText, SpeedAndTimeLeft) {
    EXPECT_EQ(rate_text(1.25e6, 14), "1.2 MB/s, 0:14 left");
    EXPECT_EQ(rate_text(81920, std::nullopt), "82 KB/s");
    EXPECT_EQ(rate_text(std::nullopt, 3700), "1:01:40 left");
    EXPECT_EQ(rate_text(std::nullopt, std::nullopt), "");
}

// A valid name is ".vorn-" and exactly 16 lower-case hex digits. The name is read back from a file
// that can be edited and is joined to the output folder, so anything that could lead elsewhere has
// to be refused.
TEST(QueueFile, PartDirNamesAreOnlyTheOnesTheQueueMakes) {
    EXPECT_TRUE(is_part_dir_name(".vorn-0123456789abcdef"));
    // Besides the paths, the list holds near misses: 15 digits, 17 digits, capitals, and a slash
    // in place of the last digit.
    for (const char* bad :
         {"", ".vorn-", ".vorn-0123456789abcde", ".vorn-0123456789abcdef0", ".vorn-0123456789ABCDEF", "..",
          "../../home", ".vorn-0123456789abcde/", "/tmp/.vorn-0123456789abcdef", ".vorn-../../../../etc"})
        EXPECT_FALSE(is_part_dir_name(bad)) << bad;
}

// Gives the fields values that stand out, so that one lost in saving shows up. The title has
// letters outside ASCII to take text encoding through the round trip as well.
QueuedJob sample(JobState s) {
    QueuedJob j;
    j.link = "https://example.com/watch?v=1";
    j.title = "Ein Lied \u00fcber Gr\u00fc\u00dfe";
    j.options = opts(720, "VP9", "Opus (best quality)", false, std::make_pair(5LL, 9LL));
    j.options.name_suffix = " (2)";
    j.options.name_prefix = "012 - ";
    // Derived from the options, so it must come after them; a later change to the options leaves
    // it stale.
    j.what = what_text(j.options);
    j.part_dir = ".vorn-00000000000000ff";
    j.state = s;
    j.pct = 42.5;
    j.message = "Paused";
    return j;
}

TEST(QueueFile, EverythingAJobNeedsComesBack) {
    const std::vector<QueuedJob> jobs = {sample(JobState::paused), sample(JobState::done)};
    // Going through dump and parse tests the text that would be on disk, not just the object in
    // memory. The arguments after the jobs are the limit, resume on start and notify.
    const SavedQueue back = queue_from_json(json::parse(queue_to_json(jobs, 3, true, false).dump()));
    EXPECT_EQ(back.limit, 3);
    EXPECT_TRUE(back.resume_on_start);
    EXPECT_FALSE(back.notify);
    // A file from before the notification setting, or with a value that is not a switch's, keeps it on.
    EXPECT_TRUE(queue_from_json({{"limit", 2}}).notify);
    EXPECT_TRUE(queue_from_json({{"notify", "off"}}).notify);
    EXPECT_EQ(back.unreadable, 0);
    ASSERT_EQ(back.jobs.size(), 2u);
    const QueuedJob& j = back.jobs[0];
    EXPECT_EQ(j.link, jobs[0].link);
    EXPECT_EQ(j.title, jobs[0].title);
    EXPECT_EQ(j.state, JobState::paused);
    EXPECT_EQ(j.part_dir, ".vorn-00000000000000ff");
    EXPECT_EQ(j.options.rng, std::make_pair(5LL, 9LL));
    EXPECT_EQ(j.options.name_suffix, " (2)");
    EXPECT_EQ(j.options.name_prefix, "012 - ");
    EXPECT_EQ(j.options.vcodec, "VP9");
    EXPECT_EQ(j.options.outdir, "/tmp/out");
    // The section of 5 to 9 seconds reads as 0:05-0:09; the name prefix and suffix are not part of
    // this text.
    EXPECT_EQ(j.what, "720p VP9 + Opus, cut 0:05-0:09");
    EXPECT_DOUBLE_EQ(j.pct, 42.5);
    EXPECT_EQ(back.jobs[1].state, JobState::done);
}

TEST(QueueFile, HandEditedJobsAreLeftOutAndCounted) {
    // The job options sit flat beside the link and state in the saved object, so one key is enough
    // to spoil any of them.
    const json good = json::parse(queue_to_json({sample(JobState::queued)}, 2, false).dump())["jobs"][0];
    // Each case spoils one key of a job that is otherwise good, so a refusal can come only from
    // that value. An end of 2 is wrong because the sample starts at 5, and "no link" is a null
    // under the key, not a missing key.
    struct Case {
        const char* what;
        const char* key;
        json value;
    } cases[] = {
        {"a partial-file folder outside the output folder", "part_dir", "../../.."},
        {"an absolute partial-file folder", "part_dir", "/home"},
        {"no link", "link", nullptr},
        {"text that is not a link", "link", "rm -rf /"},
        {"no folder", "outdir", ""},
        {"an unknown state", "state", "exploded"},
        {"a height as text", "height", "720"},
        {"a section that ends before it starts", "end", 2},
        {"a name prefix that climbs out of the folder", "prefix", "../../001 - "},
        {"a name prefix that is not an index", "prefix", "x - "},
        {"a sign-in from a browser the engine does not know", "cookies", {{"browser", "lynx"}}},
        {"a cookies file given relative to wherever the engine runs", "cookies", {{"file", "cookies.txt"}}},
        {"a sign-in that is not an object", "cookies", "firefox"},
    };
    for (const Case& c : cases) {
        // A fresh copy keeps the cases apart. Setting the key also adds it where the sample has
        // none, as with cookies.
        json bad = good;
        bad[c.key] = c.value;
        // The list holds a good job, the spoiled one and a bare number. One job is therefore kept
        // and two are counted, and the limit of 9 is cut to the maximum.
        const SavedQueue q = queue_from_json({{"limit", 9}, {"jobs", {good, bad, 7}}});
        EXPECT_EQ(q.jobs.size(), 1u) << c.what;
        EXPECT_EQ(q.unreadable, 2) << c.what;
        EXPECT_EQ(q.limit, QUEUE_LIMIT_MAX) << c.what;
    }
    // A jobs value that is not a list counts as one unreadable entry, whatever it holds. A limit
    // of 0 is raised to 1, so the queue can still run something.
    EXPECT_EQ(queue_from_json({{"jobs", "all of them"}}).unreadable, 1);
    EXPECT_EQ(queue_from_json({{"limit", 0}}).limit, 1);
}

TEST(QueueFile, AJobKeepsTheSignInItWasQueuedWithByNameOnly) {
    // Absolute as this platform writes it ("/home/ana/..." is no absolute path on Windows).
    const std::string profile = path_text(std::filesystem::absolute("ana/.mozilla/firefox/x.default"));
    const std::string cookies_txt = path_text(std::filesystem::absolute("ana/cookies.txt"));
    QueuedJob browser = sample(JobState::queued);
    // A sign-in is either a browser with its profile or a cookies file. The saved object holds
    // only the keys that are set, and the job without a sign-in gets no cookies key at all.
    browser.options.cookies = {.browser = "firefox", .profile = profile, .file = {}};
    QueuedJob file = sample(JobState::paused);
    file.options.cookies = {.browser = {}, .profile = {}, .file = cookies_txt};
    const QueuedJob plain = sample(JobState::done);
    const ordered_json saved = queue_to_json({browser, file, plain}, 2, false);
    // Compares the whole object, so an extra key, such as an empty file, would fail here.
    EXPECT_EQ(saved["jobs"][0]["cookies"], json({{"browser", "firefox"}, {"profile", profile}}));
    EXPECT_EQ(saved["jobs"][1]["cookies"], json({{"file", cookies_txt}}));
    EXPECT_FALSE(saved["jobs"][2].contains("cookies"));
    const SavedQueue back = queue_from_json(json::parse(saved.dump()));
    ASSERT_EQ(back.jobs.size(), 3u);
    EXPECT_EQ(back.jobs[0].options.cookies, browser.options.cookies);
    EXPECT_EQ(back.jobs[1].options.cookies, file.options.cookies);
    // A file from before the sign-in loads with none.
    EXPECT_TRUE(back.jobs[2].options.cookies.none());
}

} // namespace

// Covers three ages of the same file: saved with the output options, without them, and with a bad
// value edited in.
TEST(QueueFile, AJobKeepsItsOutputOptionsAndOlderFilesLoadWithTheDefaults) {
    QueuedJob j = sample(JobState::queued);
    j.options.output.container = Container::mkv;
    j.options.output.name = "{playlist_index} {title}";
    j.options.output.rate_limit = 500'000;
    j.options.output.proxy = "socks5://127.0.0.1:1080";
    j.options.output.fragments = 2;
    j.options.output.list_index = 12;
    j.options.output.list_title = "A list";
    const ordered_json saved = queue_to_json({j}, 1, false, true);
    const SavedQueue back = queue_from_json(json::parse(saved.dump()));
    ASSERT_EQ(back.jobs.size(), 1u);
    // Compares the whole struct, so the list index and title are covered although the text below
    // does not mention them.
    EXPECT_EQ(back.jobs[0].options.output, j.options.output);
    // The rate of 500'000 bytes reads as 500 KB/s, and the proxy is mentioned without its address.
    EXPECT_EQ(back.jobs[0].what,
              "720p VP9 + Opus, cut 0:05-0:09, MKV, named {playlist_index} {title}, at most 500 KB/s, through a "
              "proxy, 2 fragments at once");

    // A file from before these options: the job is read, with what every download got then.
    json old = json::parse(saved.dump());
    old["jobs"][0].erase("output");
    const SavedQueue older = queue_from_json(old);
    ASSERT_EQ(older.jobs.size(), 1u);
    EXPECT_EQ(older.jobs[0].options.output, OutputOptions{});
    // A hand-edited name that would leave the folder is not taken: the job keeps the default name.
    old["jobs"][0]["output"] = {{"name", "/etc/{title}"}, {"container", "mkv"}};
    // Only the bad name falls back to the default; the container beside it is still read. This is
    // milder than for a bad name prefix, which costs the whole job.
    const SavedQueue edited = queue_from_json(old);
    ASSERT_EQ(edited.jobs.size(), 1u);
    EXPECT_EQ(edited.jobs[0].options.output.name, DEFAULT_NAME);
    EXPECT_EQ(edited.jobs[0].options.output.container, Container::mkv);
}
