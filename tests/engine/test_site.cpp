// The loopback site itself: other test programs rely on its ranges, sheets and records being right.
#include <gtest/gtest.h>

#include <httplib.h>

#include "tests/fixtures/media.h"
#include "tests/fixtures/site.h"
#include "tests/support/tempdir.h"

namespace vorn {
namespace {

using nlohmann::json;
using test::MediaSite;

TEST(LoopbackSite, ServesByteRangesOfTheMedia) {
    MediaSite& site = MediaSite::shared();
    const std::string whole = test::read_file(test::site_media_dir() / "v240.mp4");
    httplib::Client client("127.0.0.1", site.port());
    // Both ends of an HTTP range are inclusive, so 100-199 asks for 199 - 100 + 1 = 100 bytes, the
    // same slice as substr(100, 100).
    auto res = client.Get("/media/v240.mp4", {{"Range", "bytes=100-199"}});
    // A request that gets no answer yields an empty result, so this must stop the test before res
    // is dereferenced.
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 206);
    EXPECT_EQ(res->body, whole.substr(100, 100));
    res = client.Get("/media/v240.mp4");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body.size(), whole.size());
    res = client.Get("/media/nothing-here.mp4");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
}

TEST(LoopbackSite, StoryboardSheetsMatchTheirRecords) {
    const json clip = test::clip_record();
    int boards = 0;
    for (const json& f : clip["formats"]) {
        if (f.value("format_note", "") != "storyboard")
            continue;
        ++boards;
        const int per = f["rows"].get<int>() * f["columns"].get<int>();
        const int tiles = static_cast<int>(test::MEDIA_SECONDS * f["fps"].get<double>());
        // Rounds up, so a partly filled last sheet still counts: at 9 tiles a sheet, 20 tiles need
        // (20 + 8) / 9 = 3 fragments.
        ASSERT_EQ(f["fragments"].size(), static_cast<std::size_t>((tiles + per - 1) / per)) << f["format_id"];
        for (const json& frag : f["fragments"]) {
            const std::string url = frag["url"];
            // The prefix is cut off with its trailing slash, since joining a path that starts with
            // a slash would discard the media folder.
            const json sheet =
                test::probe(test::site_media_dir() / url.substr(std::string("/media/").size()));
            // The record's width and height are one tile's, so even a partly filled last sheet
            // must measure the full grid.
            EXPECT_EQ(sheet["streams"][0]["width"], f["width"].get<int>() * f["columns"].get<int>()) << url;
            EXPECT_EQ(sheet["streams"][0]["height"], f["height"].get<int>() * f["rows"].get<int>()) << url;
        }
    }
    // Without this count the loop would pass having checked nothing if no format were marked as a
    // storyboard.
    EXPECT_EQ(boards, 2);
    const json poster = test::probe(test::site_media_dir() / "poster.jpg");
    EXPECT_EQ(poster["streams"][0]["codec_name"], "mjpeg");
}

TEST(LoopbackSite, RecordsCanBeReplacedAndUnknownOnesAreMissing) {
    MediaSite& site = MediaSite::shared();
    json rec = test::clip_record();
    rec["title"] = "Replaced";
    // The site is shared, so the changed copy goes under an id of its own.
    site.put_video("replaced", rec);
    EXPECT_EQ(site.video("replaced")["title"], "Replaced");
    httplib::Client client("127.0.0.1", site.port());
    auto res = client.Get("/info/replaced.json");
    ASSERT_TRUE(res);
    EXPECT_EQ(json::parse(res->body)["title"], "Replaced");
    res = client.Get("/info/no-such-video.json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
}

} // namespace
} // namespace vorn
