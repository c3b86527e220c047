// The subtitle, tag, chapter and SponsorBlock options where the program keeps them: options.json, which
// an older file without them still loads from, and each queued job, which keeps the options it was
// queued with through a restart and shows them in its "what it gets" words.
#include <gtest/gtest.h>

#include "app/queue/jobtext.h"
#include "app/queue/queuefile.h"
#include "app/settings/options.h"
#include "tests/support/tempdir.h"

using namespace vorn;
using nlohmann::json;
using vorn::test::TempDir;
namespace fs = std::filesystem;

namespace {

ContentOptions changed_content() {
    ContentOptions c;
    c.subtitles = "en";
    c.automatic = true;
    c.subtitle_way = SubtitleWay::srt;
    c.tags_video = true;
    c.split_chapters = true;
    c.sponsor = SponsorMode::remove;
    c.categories = {"sponsor", "outro"};
    c.sponsor_api = "http://127.0.0.1:4567";
    return c;
}

} // namespace

TEST(ContentInOptions, TheOptionsSurviveTheFileAndAnOlderFileLoadsTheDefaults) {
    TempDir dir;
    const fs::path file = dir / "options.json";
    Options o;
    o.sign_in = {.browser = "firefox", .profile = (dir / "p").string(), .file = {}};
    o.content = changed_content();
    ASSERT_TRUE(save_options(file, o));
    EXPECT_EQ(read_options(file), o);
    EXPECT_TRUE(json::parse(test::read_file(file))["content"].is_object()) << "one nested object";

    // Written before these options existed: the sign-in stays, the rest is the defaults.
    test::write_file(file, R"({"version": 1, "sign_in": {"browser": "chrome"}})");
    EXPECT_EQ(read_options(file).sign_in, (CookieSource{"chrome", "", ""}));
    EXPECT_EQ(read_options(file).content, ContentOptions{});
    // A damaged object costs only itself.
    test::write_file(file, R"({"version": 1, "sign_in": {"browser": "chrome"}, "content": 5})");
    EXPECT_EQ(read_options(file).sign_in, (CookieSource{"chrome", "", ""}));
    EXPECT_EQ(read_options(file).content, ContentOptions{});
}

TEST(ContentInQueue, AQueuedJobKeepsItsOptionsAndAnOlderQueueFileStillLoads) {
    QueuedJob j;
    j.link = "https://example.com/watch/1";
    j.title = "A video";
    j.part_dir = ".vorn-0123456789abcdef";
    j.options.outdir = "/tmp/out";
    j.options.height = 720;
    j.options.content = changed_content();
    const SavedQueue back = queue_from_json(json::parse(queue_to_json({j}, 2, false).dump()));
    ASSERT_EQ(back.jobs.size(), 1u);
    EXPECT_EQ(back.jobs[0].options.content, j.options.content);
    EXPECT_EQ(back.jobs[0].what,
              "720p H.264 + AAC, subtitles en as SRT, tags and cover, split by chapters, SponsorBlock removed");

    // A job saved before these options existed loads with the defaults, which it was queued with.
    json old = json::parse(queue_to_json({j}, 2, false).dump());
    old["jobs"][0].erase("content");
    const SavedQueue older = queue_from_json(old);
    ASSERT_EQ(older.jobs.size(), 1u);
    EXPECT_EQ(older.unreadable, 0);
    EXPECT_EQ(older.jobs[0].options.content, ContentOptions{});
    EXPECT_EQ(older.jobs[0].what, "720p H.264 + AAC");
}
