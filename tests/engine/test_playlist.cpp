// Playlists: what a flat list says of its entries, a channel's tabs, the names queued entries are saved
// under, and reading lists through the real yt-dlp from the loopback site.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/core/load.h"
#include "engine/core/playlist.h"
#include "tests/fixtures/site.h"
#include "tests/support/tempdir.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::MediaSite;

// Each title goes through safe_folder_name and must give an exact name, then the result is joined
// to a folder to check its shape as a path. The two checks complement each other: the table fixes
// the spelling, the path checks hold for whatever spelling comes out.
TEST(SafeFolderName, EveryTitleBecomesOneFolderInsideTheDownloads) {
    struct Case {
        const char* what;
        std::string title, name;
    };
    // Slashes, backslashes, pipes, stars and angle brackets become underscores, a colon becomes "
    // -", a double quote a single one, and a question mark is dropped. Leading dots go as well, so
    // "../../etc" ends as "_.._etc", where the inner dots are no longer a path step of their own.
    // Device names match in either case and with an extension, and a title with nothing left falls
    // back to "Playlist".
    const Case cases[] = {
        {"plain", "Holiday 2024", "Holiday 2024"},
        {"Windows' forbidden characters", "a/b\\c|d*e<f>g?h\"i\":j", "a_b_c_d_e_f_gh'i' -j"},
        {"parent", "..", "Playlist"},
        {"itself", ".", "Playlist"},
        {"a climb out in disguise", "../../etc", "_.._etc"},
        {"an absolute path", "/home/user", "_home_user"},
        {"a drive", "C:\\Windows", "C -_Windows"},
        {"trailing dots and spaces", "Best of.. . ", "Best of"},
        {"leading dots hide a folder", "...hidden", "hidden"},
        {"a device name", "CON", "_CON"},
        {"a device name with an extension", "lpt1.txt", "_lpt1.txt"},
        {"a device name within a longer word", "Console", "Console"},
        {"control characters", std::string("tab\there\nnew\x7f"), "tab here new"},
        {"letters outside ASCII kept", "Ünïcödé 日本語 ..", "Ünïcödé 日本語"},
        {"nothing left", "???", "Playlist"},
        {"empty", "", "Playlist"},
        {"broken UTF-8 dropped", std::string("ok\xff\xfe!"), "ok!"},
    };
    for (const Case& c : cases) {
        const std::string got = safe_folder_name(c.title);
        EXPECT_EQ(got, c.name) << c.what;
        // Joined to a folder, the name is always one step below it.
        const fs::path in = fs::path("/downloads") / utf8_path(got);
        // A separator left in the name would make its parent a deeper folder.
        EXPECT_EQ(in.parent_path(), fs::path("/downloads")) << c.what;
        // The parent check alone would let ".." through, since the parent of "/downloads/.." is
        // still "/downloads". Normalising would change such a path, so equality rules it out.
        EXPECT_EQ(in.lexically_normal(), in) << c.what;
    }
}

TEST(SafeFolderName, ALongTitleIsCutAtAWholeCharacter) {
    std::string title;
    // 100 rounds of two characters make 600 bytes, four times the 150 the name may have.
    for (int i = 0; i < 100; ++i)
        title += "日本"; // three bytes each
    const std::string name = safe_folder_name(title);
    EXPECT_LE(name.size(), 150u);
    EXPECT_EQ(name.size(), 150u); // 50 whole characters
    EXPECT_EQ(code_points(name), 50u);
    // The input is 151 bytes, and a cut at 150 would end on the space. Trimming therefore has to
    // happen after the cut too, which leaves 149.
    EXPECT_EQ(safe_folder_name(std::string(149, 'a') + " b"), std::string(149, 'a')); // no trailing space
}

// The width is the larger of three and the digit count of the list's length, so 7 of 5000 gets
// four digits. Equal widths keep the files in list order when sorted by name.
TEST(IndexPrefix, PadsToThreeDigitsOrTheListsLength) {
    EXPECT_EQ(index_prefix(3, 3), "003 - ");
    EXPECT_EQ(index_prefix(42, 128), "042 - ");
    EXPECT_EQ(index_prefix(7, 5000), "0007 - ");
    EXPECT_EQ(index_prefix(5000, 5000), "5000 - ");
}

TEST(NamesPlaylist, OnlyALinkWithAListParameter) {
    struct Case {
        const char* link;
        bool named;
    };
    // The parameter may stand anywhere in the query but needs a value. A longer name ending in
    // "list", a path segment and a fragment don't count.
    const Case cases[] = {
        {"https://www.youtube.com/watch?v=abc&list=PL123", true},
        {"https://www.youtube.com/watch?list=PL123&v=abc", true},
        {"https://www.youtube.com/playlist?list=PL123", true},
        {"https://www.youtube.com/watch?v=abc", false},
        {"https://www.youtube.com/watch?v=abc&list=", false},
        {"https://www.youtube.com/watch?v=abc&playlist=PL1", false},
        {"https://example.com/list=PL1", false},
        {"https://example.com/watch?v=1#list=PL1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names_playlist(c.link), c.named) << c.link;
}

TEST(ReadPlaylist, EntriesAsTheListStatesThem) {
    // Eight places, of which three give no entry: the null at 3, the one without a link at 5 and
    // the local file at 6. Places 1, 2, 4, 7 and 8 remain.
    const json info = {
        {"_type", "playlist"},
        {"title", "Mixed"},
        {"channel", "A channel"},
        {"thumbnails", {{{"url", "http://x.test/small.jpg"}}, {{"url", "http://x.test/big.jpg"}}}},
        {"entries",
         {{{"_type", "url"}, {"url", "http://x.test/1"}, {"title", "One"}, {"duration", 61.5}},
          {{"_type", "url"}, {"url", "http://x.test/2"}, {"title", "[Deleted video]"}},
          nullptr,
          {{"_type", "url"}, {"url", "http://x.test/4"}, {"availability", "needs_auth"}, {"duration", 0}},
          {{"_type", "url"}, {"title", "no link"}},
          {{"_type", "url"}, {"url", "file:///etc/passwd"}, {"title", "not a web link"}},
          {{"_type", "url"}, {"url", "dQw4w9"}, {"webpage_url", "http://x.test/8"}, {"title", "by its id"}},
          {{"_type", "url"}, {"url", "http://x.test/6"}, {"availability", "unlisted"}, {"duration", -3}}}}};
    ASSERT_TRUE(is_playlist(info));
    const Playlist p = read_playlist(info);
    EXPECT_EQ(p.title, "Mixed");
    // The list names no uploader, so the channel stands in.
    EXPECT_EQ(p.uploader, "A channel");
    // The last thumbnail is the one taken.
    EXPECT_EQ(p.thumbnail, "http://x.test/big.jpg");
    // An assertion, because the indexing below would run past a shorter vector.
    ASSERT_EQ(p.entries.size(), 5u);
    EXPECT_EQ(p.entries[0].index, 1);
    EXPECT_EQ(p.entries[0].duration, 61.5);
    EXPECT_TRUE(p.entries[0].available);
    EXPECT_FALSE(p.entries[1].available); // the placeholder of a deleted video
    EXPECT_EQ(p.entries[2].index, 4);     // the index is the entry's place in the list, gaps kept
    EXPECT_FALSE(p.entries[2].available);
    // A length of zero counts as unknown, and so does the negative one of the last entry.
    EXPECT_FALSE(p.entries[2].duration);
    EXPECT_EQ(p.entries[3].index, 7);               // a local path is never an entry
    EXPECT_EQ(p.entries[3].url, "http://x.test/8"); // the page, where the list gives only an id
    EXPECT_EQ(p.entries[4].index, 8);
    EXPECT_TRUE(p.entries[4].available); // unlisted is not private
    EXPECT_FALSE(p.entries[4].duration);
    EXPECT_FALSE(is_playlist(json{{"title", "a video"}}));
}

TEST(ListEstimate, CountAndTotalLengthOfThePickedEntries) {
    Playlist p;
    // The lengths are 3605, 7205, 10805 and 14405 seconds. The index field counts from 1, while
    // the picks below are vector positions from 0.
    for (int i = 1; i <= 4; ++i)
        p.entries.push_back({.index = i, .url = "u", .title = "t", .duration = 3600.0 * i + 5});
    p.entries[2].duration.reset();
    p.entries[3].available = false;
    struct Case {
        std::vector<std::size_t> picked;
        const char* text;
    };
    // Picking 0 and 1 gives 3605 + 7205 = 10810 seconds, shown as 3:00:10. Adding 2, whose length
    // is unknown, raises the count but not the total, so the text says how many lengths it covers.
    // A position past the end, like 99, is skipped.
    const Case cases[] = {
        {{0}, "1 video, 1:00:05"},
        {{0, 1}, "2 videos, 3:00:10"},
        {{0, 1, 2}, "3 videos, 3:00:10 known for 2"},
        {{2}, "1 video"},
        {{3}, "No videos picked"}, // an unavailable one is never counted
        {{}, "No videos picked"},
        {{0, 99}, "1 video, 1:00:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list_estimate_text(p, c.picked), c.text) << c.text;
}

TEST(ChannelTab, TheVideosTabOrTheFirst) {
    // A tab is a link entry whose ie_key equals the extractor_key of the list holding it.
    const auto tab = [](const char* url, const char* title) {
        return json{{"_type", "url"}, {"ie_key", "SiteTab"}, {"url", url}, {"title", title}};
    };
    json chan = {
        {"_type", "playlist"},
        {"extractor_key", "SiteTab"},
        {"entries",
         {tab("https://s.test/@a/shorts", "A - Shorts"), tab("https://s.test/@a/videos/", "A - Videos")}}};
    // The tab's address comes back unchanged, trailing slash included.
    EXPECT_EQ(channel_tab(chan), "https://s.test/@a/videos/");
    chan["entries"] = {tab("https://s.test/@a/live", "A - Live"),
                       tab("https://s.test/@a/shorts", "A - Shorts")};
    EXPECT_EQ(channel_tab(chan), "https://s.test/@a/live");
    // A list of videos is not a channel, even when one entry is a list.
    chan["entries"].push_back({{"_type", "url"}, {"ie_key", "Site"}, {"url", "https://s.test/v/1"}});
    // The two real tabs are still in the list; one entry with another ie_key is enough to give no
    // tab.
    EXPECT_FALSE(channel_tab(chan));
    EXPECT_FALSE(channel_tab(json{{"_type", "playlist"}, {"entries", json::array()}}));
}

TEST(ReadList, AFlatListOfTheSiteInOneRun) {
    MediaSite& site = MediaSite::shared();
    // The site is shared between tests, so only the change in its request count means anything.
    const long watched = site.requests("/info/");
    const json info = extract_info(site.list_url("mix"), site.engine_env());
    EXPECT_EQ(site.requests("/info/"), watched); // no entry was read
    ASSERT_TRUE(is_playlist(info));
    EXPECT_FALSE(channel_tab(info));
    const Playlist p = read_playlist(info);
    EXPECT_EQ(p.title, "Loopback mix: part 1/2");
    EXPECT_EQ(p.uploader, "Loopback Studio");
    EXPECT_EQ(p.thumbnail, site.base() + "/media/poster.jpg");
    ASSERT_EQ(p.entries.size(), 4u);
    EXPECT_EQ(p.entries[0].url, site.watch_url("clip"));
    EXPECT_EQ(p.entries[1].title, "A video that is gone");
    EXPECT_EQ(p.entries[1].duration, 61);
    EXPECT_FALSE(p.entries[2].available);
    EXPECT_FALSE(p.entries[2].duration);
    EXPECT_TRUE(p.entries[3].available);
}

TEST(ReadList, AChannelGivesItsTabsAndTheVideosTabReadsAsAList) {
    MediaSite& site = MediaSite::shared();
    const json chan = extract_info(site.list_url("chan"), site.engine_env());
    const auto tab = channel_tab(chan);
    // The optional is dereferenced below, which is undefined when it is empty.
    ASSERT_TRUE(tab);
    EXPECT_EQ(*tab, site.list_url("chan-videos"));
    const Playlist videos = read_playlist(extract_playlist(*tab, site.engine_env()));
    EXPECT_EQ(videos.title, "Loopback Studio - Videos");
    ASSERT_EQ(videos.entries.size(), 3u);
    // The tab's own list holds videos, so looking for a tab again finds none and the search ends
    // after one step.
    EXPECT_FALSE(channel_tab(extract_playlist(*tab, site.engine_env())));
}

TEST(ReadList, AVideoInsideAListLoadsTheVideoAndTheListOnRequest) {
    MediaSite& site = MediaSite::shared();
    const std::string link = site.watch_url("clip") + "?list=mix";
    ASSERT_TRUE(names_playlist(link));
    // The same link gives the video alone through extract_info and the whole list through
    // extract_playlist.
    const json video = extract_info(link, site.engine_env());
    EXPECT_FALSE(is_playlist(video));
    EXPECT_EQ(video.value("title", ""), "Loopback clip");
    const json list = extract_playlist(link, site.engine_env());
    ASSERT_TRUE(is_playlist(list));
    EXPECT_EQ(read_playlist(list).entries.size(), 4u);
}

TEST(ReadList, EmptyBareAndForeignLists) {
    MediaSite& site = MediaSite::shared();
    // An empty list loads as a playlist without entries; it doesn't throw.
    const Playlist none = read_playlist(extract_info(site.list_url("none"), site.engine_env()));
    EXPECT_EQ(none.title, "An empty list");
    EXPECT_TRUE(none.entries.empty());

    // Entries without a length still count as available.
    const Playlist bare = read_playlist(extract_info(site.list_url("bare"), site.engine_env()));
    ASSERT_EQ(bare.entries.size(), 2u);
    for (const PlaylistEntry& e : bare.entries) {
        EXPECT_FALSE(e.duration);
        EXPECT_TRUE(e.available);
    }

    const Playlist intl = read_playlist(extract_info(site.list_url("intl"), site.engine_env()));
    EXPECT_EQ(intl.title, "Ünïcödé <list>? 日本語 ..");
    // The angle brackets become underscores, the question mark goes, and the trailing space and
    // dots are trimmed.
    EXPECT_EQ(safe_folder_name(intl.title), "Ünïcödé _list_ 日本語");
    ASSERT_EQ(intl.entries.size(), 2u);
    EXPECT_EQ(intl.entries[0].title, "日本語の動画");
}

TEST(ReadList, AListThatFailsToLoadIsExplainedLikeAVideo) {
    MediaSite& site = MediaSite::shared();
    // Caught by hand because the message itself is checked, not just the type.
    try {
        extract_info(site.list_url("no-such-list"), site.engine_env());
        // Without this, a list that loaded would pass the test unnoticed.
        FAIL() << "a missing list loaded";
    } catch (const EngineError& e) {
        EXPECT_EQ(explain_load_failure(e.what()), "That video isn't available any more.") << e.what();
    }
}

} // namespace
} // namespace vorn
