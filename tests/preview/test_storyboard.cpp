/*
 * Tests how a storyboard is read from a JSON media record, how a time becomes a tile number, how
 * that tile is cut from a sheet image, and how the sheet cache evicts. The JSON builders below
 * feed read_storyboard, while make_sb fills a Storyboard directly for the index, box and cut
 * tests. Tiles are numbered from 0 across all sheets, and sheet_of, tile_box and cut_tile take
 * that same number. Each test builds its own data, so their order does not matter.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "preview/sheetcache.h"
#include "preview/storyboard.h"

using namespace vorn;
using nlohmann::json;

namespace {

// A null pointer becomes an object with no url key, while an empty string stays as a url that is
// present but empty, so one list can hold both kinds of unusable fragment.
json frags(std::initializer_list<const char*> urls) {
    json out = json::array();
    for (const char* u : urls)
        out.push_back(u ? json{{"url", u}} : json::object());
    return out;
}

// Leaving fps out yields a record without that key, which is a different input from a rate of 0.
// The fragments parameter takes any JSON, so a test can pass a string where a list belongs.
json board(int w, int h, int rows, int cols, json fragments, std::optional<double> fps = std::nullopt) {
    json f = {{"format_id", "sb" + std::to_string(w)},
              {"format_note", "storyboard"},
              {"width", w},
              {"height", h},
              {"rows", rows},
              {"columns", cols},
              {"fragments", std::move(fragments)}};
    if (fps)
        f["fps"] = *fps;
    return f;
}

json media(json formats, json duration = 100) {
    return {{"title", "t"}, {"duration", std::move(duration)}, {"formats", std::move(formats)}};
}

// Bypasses read_storyboard and its checks, and keeps count equal to per times the number of frags.
// Rows survive only inside per: 3 rows of 4 columns give per 12, and 3 sheets give count 36.
Storyboard make_sb(int w, int h, int rows, int cols, int sheets, double tile) {
    Storyboard sb;
    sb.w = w;
    sb.h = h;
    sb.cols = cols;
    sb.per = static_cast<long long>(rows) * cols;
    sb.count = sb.per * sheets;
    sb.tile = tile;
    for (int i = 0; i < sheets; ++i)
        sb.frags.push_back("http://x/" + std::to_string(i));
    return sb;
}

} // namespace

TEST(ReadStoryboard, ReadsTheChosenFormatsFields) {
    const json video = {{"format_id", "137"}, {"width", 1920}, {"height", 1080}, {"vcodec", "avc1"}};
    // The video entry is wider than the board but carries no storyboard note, so it must be passed
    // over.
    const auto sb = read_storyboard(
        media({video, board(160, 90, 5, 5, frags({"http://a/0", "", nullptr, "http://a/1"}), 0.5)}));
    ASSERT_TRUE(sb);
    EXPECT_EQ(sb->w, 160);
    EXPECT_EQ(sb->h, 90);
    EXPECT_EQ(sb->cols, 5);
    EXPECT_EQ(sb->per, 25);
    // Fragments without a URL are skipped and the rest numbered from 0.
    EXPECT_EQ(sb->frags, (std::vector<std::string>{"http://a/0", "http://a/1"}));
    // Two usable fragments of 25 tiles each; counting the two skipped entries as well would give
    // 100.
    EXPECT_EQ(sb->count, 50);
    // 1 / 0.5 is 2 seconds a tile. The default length gives the same, 100 / 50, so it is the
    // interval test below, with its rate of 4, that tells the two sources apart.
    EXPECT_DOUBLE_EQ(sb->tile, 2.0);
}

TEST(ReadStoryboard, WidestWinsAndTheFirstOfEqualWidths) {
    const auto a = board(160, 90, 5, 5, frags({"http://a/0"}));
    const auto b = board(320, 180, 3, 3, frags({"http://b/0"}));
    const auto c = board(320, 180, 2, 2, frags({"http://c/0"}));
    struct Case {
        json formats;
        const char* want;
    };
    // The first fragment's URL identifies the chosen board. With b and c both 320 wide, whichever
    // is listed first wins, and a at 160 loses from any position.
    for (const auto& [formats, want] : {Case{{a, b}, "http://b/0"}, Case{{b, a}, "http://b/0"},
                                        Case{{a, b, c}, "http://b/0"}, Case{{c, a, b}, "http://c/0"}}) {
        const auto sb = read_storyboard(media(formats));
        ASSERT_TRUE(sb) << formats.dump();
        EXPECT_EQ(sb->frags.at(0), want) << formats.dump();
    }
}

// The choice is made by width alone and is final: when the widest board turns out incomplete, the
// result is empty even though a complete 80-wide board is in the list.
TEST(ReadStoryboard, CompletenessIsTestedOnlyAfterChoosing) {
    const auto narrow = board(80, 45, 10, 10, frags({"http://n/0"}));
    auto no_rows = board(320, 180, 3, 3, frags({"http://w/0"}));
    no_rows.erase("rows");
    auto null_cols = board(320, 180, 3, 3, frags({"http://w/0"}));
    null_cols["columns"] = nullptr;
    auto no_height = board(320, 180, 3, 3, frags({"http://w/0"}));
    no_height.erase("height");
    // This list is not empty, so the board still takes part in the choice and fails only
    // afterwards, unlike one whose fragments array has no entries.
    const auto no_urls = board(320, 180, 3, 3, frags({nullptr, ""}));
    for (const auto& wide : {no_rows, null_cols, no_height, no_urls})
        EXPECT_FALSE(read_storyboard(media({narrow, wide}))) << wide.dump();

    // A missing width counts as 0: it never outdoes a narrow one, and alone it means no storyboard.
    auto widthless = board(320, 180, 3, 3, frags({"http://w/0"}));
    widthless.erase("width");
    EXPECT_TRUE(read_storyboard(media({narrow, widthless})));
    EXPECT_TRUE(read_storyboard(media({widthless, narrow})));
    EXPECT_FALSE(read_storyboard(media({widthless})));
}

TEST(ReadStoryboard, OnlyStoryboardsWithFragmentsAreConsidered) {
    auto other_note = board(640, 360, 3, 3, frags({"http://o/0"}));
    // The note is matched with its case. This board and the two after it are 640 wide, so any of
    // them would beat the good one if it were considered.
    other_note["format_note"] = "Storyboard";
    auto no_frags = board(640, 360, 3, 3, json::array());
    auto frags_not_list = board(640, 360, 3, 3, "http://x");
    const auto good = board(160, 90, 5, 5, frags({"http://g/0"}));
    const auto sb = read_storyboard(media({other_note, no_frags, frags_not_list, "junk", 7, good}));
    ASSERT_TRUE(sb);
    EXPECT_EQ(sb->w, 160);

    // Input of the wrong shape gives an empty result, not an exception, which would fail the test
    // too.
    for (const json& info :
         {json(nullptr), json("x"), json::object(), json{{"formats", nullptr}},
          json{{"formats", {{{"format_note", "storyboard"}}}}}, media({other_note, no_frags})})
        EXPECT_FALSE(read_storyboard(info)) << info.dump();
}

// A positive rate decides the interval as 1 / fps, even when the length is unusable: 4.0 gives
// 0.25. With a missing, zero or negative rate it is the length over the tile count, 100 / 50 =
// 2.0. If the length is then null, zero, negative or a string, there is no storyboard.
TEST(ReadStoryboard, IntervalFromFrameRateElseLengthOverTiles) {
    struct Case {
        std::optional<double> fps;
        json duration;
        std::optional<double> tile; // nullopt: no storyboard
    };
    // 2 sheets of 25 tiles.
    for (const auto& c :
         {Case{0.5, 100, 2.0}, Case{0.5, nullptr, 2.0}, Case{std::nullopt, 100, 2.0}, Case{0.0, 100, 2.0},
          Case{-1.0, 100, 2.0}, Case{std::nullopt, 0, std::nullopt},
          Case{std::nullopt, nullptr, std::nullopt}, Case{std::nullopt, "100", std::nullopt},
          Case{std::nullopt, -5, std::nullopt}, Case{0.0, 0, std::nullopt}, Case{4.0, 0, 0.25}}) {
        const auto sb = read_storyboard(media({board(160, 90, 5, 5, frags({"a", "b"}), c.fps)}, c.duration));
        // Asserted before the values are compared, so *c.tile is read only when it holds one. In
        // the failure message -99 means the case had no rate.
        ASSERT_EQ(sb.has_value(), c.tile.has_value()) << c.fps.value_or(-99) << " " << c.duration.dump();
        if (sb) {
            EXPECT_DOUBLE_EQ(sb->tile, *c.tile);
        }
    }
}

TEST(ReadStoryboard, ImplausibleSizesMeanNoStoryboard) {
    // A record claiming giant tiles would make every frame allocate gigabytes.
    // Slivers: covering the panel with a 1 x 4096 tile scaled it to 400 x 1638400 on every drag step.
    for (const auto& f : {board(100000, 90, 5, 5, frags({"a"})), board(160, 100000, 5, 5, frags({"a"})),
                          board(160, 90, 5000, 5, frags({"a"})), board(160, 90, 5, -5, frags({"a"})),
                          board(160, 90, 0, 5, frags({"a"})), board(1, 4096, 1, 1, frags({"a"})),
                          board(4096, 1, 1, 1, frags({"a"})), board(2001, 100, 5, 5, frags({"a"})),
                          board(100, 2001, 5, 5, frags({"a"}))})
        EXPECT_FALSE(read_storyboard(media({f}))) << f.dump();
    // These lie just inside the limits: sides may differ by a factor of exactly 20, where 2001 by
    // 100 above is refused, and a 4096 x 4096 tile in a 1000 x 1000 grid still passes.
    for (const auto& f : {board(2000, 100, 5, 5, frags({"a"})), board(100, 2000, 5, 5, frags({"a"})),
                          board(4096, 4096, 1000, 1000, frags({"a"}))})
        EXPECT_TRUE(read_storyboard(media({f}))) << f.dump();
    auto fractional = board(160, 90, 5, 5, frags({"a"}));
    // A fractional width is cut down, not rounded, so 160.7 reads as 160.
    fractional["width"] = 160.7;
    ASSERT_TRUE(read_storyboard(media({fractional})));
    EXPECT_EQ(read_storyboard(media({fractional}))->w, 160);
}

TEST(TileIndex, TimeToTileTruncatesAndClamps) {
    const Storyboard fps = make_sb(160, 90, 5, 5, 2, 2.0); // 'fps' 0.5
    const Storyboard part = make_sb(160, 90, 3, 4, 3, 1.5);
    struct Case {
        const Storyboard* sb;
        double seconds;
        long long want;
    };
    // The index is seconds / tile, truncated and held within 0 to count - 1: 7.9 / 2 = 3.95 gives
    // 3, and 100 / 2 = 50 gives 49. Infinity and 1e300 yield quotients that no long long can hold,
    // so the limit must apply before the conversion to an integer. NaN gives 0.
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& c :
         {Case{&fps, 7.9, 3}, Case{&fps, 8.0, 4}, Case{&fps, 0, 0}, Case{&fps, 1.999, 0}, Case{&fps, -3, 0},
          Case{&fps, 99.0, 49}, Case{&fps, 100.0, 49}, Case{&fps, 1e300, 49}, Case{&fps, inf, 49},
          Case{&fps, std::nan(""), 0}, Case{&part, 53.9, 35}, Case{&part, 17.9, 11}, Case{&part, 18.0, 12}})
        EXPECT_EQ(tile_index(*c.sb, c.seconds), c.want) << c.seconds;
    // The sheet is the index divided by the 12 tiles of a sheet, so 11 is the last tile of sheet 0
    // and 12 the first of sheet 1.
    EXPECT_EQ(sheet_of(part, 11), 0);
    EXPECT_EQ(sheet_of(part, 12), 1);
    EXPECT_EQ(sheet_of(part, 35), 2);
}

TEST(TileIndex, BoxesWalkRowsThenSheets) {
    const Storyboard sb = make_sb(160, 90, 3, 4, 3, 1.0);
    struct Case {
        long long i;
        QRect box;
    };
    // Boxes are relative to their own sheet, so tile 12 is back at the origin. Tile 17 is number 5
    // on its sheet, which is row 1, column 1, at (160, 90).
    for (const auto& c :
         {Case{0, {0, 0, 160, 90}}, Case{3, {480, 0, 160, 90}}, Case{4, {0, 90, 160, 90}},
          Case{11, {480, 180, 160, 90}}, Case{12, {0, 0, 160, 90}}, Case{17, {160, 90, 160, 90}}})
        EXPECT_EQ(tile_box(sb, c.i), c.box) << c.i;
}

TEST(CutTile, CutsTheTileAndBlacksOutWhatTheSheetLacks) {
    // A part-full last sheet: 2 columns x 2 rows advertised, but the image holds one row and a half.
    const Storyboard sb = make_sb(10, 8, 2, 2, 1, 1.0);
    QImage sheet(20, 12, QImage::Format_RGB888);
    sheet.fill(Qt::white);
    {
        // The block ends the painter before the image is read. Tiles 0 and 1 are filled whole,
        // tile 2 only in the 4 lines the sheet has, and tile 3 stays white.
        QPainter p(&sheet);
        p.fillRect(0, 0, 10, 8, QColor(255, 0, 0));
        p.fillRect(10, 0, 10, 8, QColor(0, 255, 0));
        p.fillRect(0, 8, 10, 4, QColor(0, 0, 255));
    }
    struct Case {
        long long i;
        QPoint at;
        QColor want;
    };
    for (const auto& c :
         {Case{0, {0, 0}, QColor(255, 0, 0)}, Case{0, {9, 7}, QColor(255, 0, 0)},
          Case{1, {0, 0}, QColor(0, 255, 0)}, Case{2, {5, 3}, QColor(0, 0, 255)}, Case{2, {5, 4}, Qt::black},
          Case{3, {0, 0}, Qt::white}, Case{3, {9, 3}, Qt::white}, Case{3, {9, 7}, Qt::black}}) {
        const QImage tile = cut_tile(sheet, sb, c.i);
        ASSERT_EQ(tile.size(), QSize(10, 8));
        EXPECT_EQ(tile.format(), QImage::Format_RGB888);
        EXPECT_EQ(tile.pixelColor(c.at), c.want) << c.i << " " << c.at.x() << "," << c.at.y();
    }
    // A tile wholly past a short sheet is black.
    const QImage gone = cut_tile(QImage(20, 4, QImage::Format_RGB888), make_sb(10, 8, 2, 2, 1, 1.0), 3);
    EXPECT_EQ(gone.pixelColor(5, 4), QColor(Qt::black));
}

TEST(SheetCache, SeventhSheetEvictsTheFirstInserted) {
    SheetCache cache;
    auto img = [](int v) {
        QImage im(2, 2, QImage::Format_RGB888);
        im.fill(QColor(v, v, v));
        return im;
    };
    for (long long s = 0; s < 6; ++s)
        cache.insert(s, img(static_cast<int>(s)));
    EXPECT_EQ(cache.keys(), (std::vector<long long>{0, 1, 2, 3, 4, 5}));
    // Using a sheet does not renew it.
    EXPECT_TRUE(cache.contains(0));
    EXPECT_FALSE(cache.find(0).isNull());
    // Eviction goes by insertion, so sheet 0 leaves despite the lookup just before; ordering by
    // last use would have dropped sheet 1. A lookup of an evicted sheet returns a null image.
    cache.insert(9, img(9));
    EXPECT_EQ(cache.keys(), (std::vector<long long>{1, 2, 3, 4, 5, 9}));
    EXPECT_TRUE(cache.find(0).isNull());
    // Storing an index again replaces it where it stands.
    cache.insert(3, img(33));
    EXPECT_EQ(cache.keys(), (std::vector<long long>{1, 2, 3, 4, 5, 9}));
    EXPECT_EQ(cache.find(3).pixelColor(0, 0), QColor(33, 33, 33));
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
}

TEST(SheetCache, LargeSheetsEvictTheFirstInsertedPastTheByteLimit) {
    // Room for two 10 x 10 RGB sheets of 32-byte rows (640 bytes), not three.
    SheetCache cache(700);
    const QImage sheet(10, 10, QImage::Format_RGB888);
    // Scan lines are padded to a multiple of 4 bytes, so 30 bytes of pixels take 32, times 10
    // rows. The evictions below depend on this size.
    ASSERT_EQ(sheet.sizeInBytes(), 320);
    cache.insert(0, sheet);
    cache.insert(1, sheet);
    EXPECT_EQ(cache.keys(), (std::vector<long long>{0, 1}));
    cache.insert(2, sheet);
    EXPECT_EQ(cache.keys(), (std::vector<long long>{1, 2}));
    // Replacing the oldest with a bigger image evicts the next oldest, never the one just stored.
    cache.insert(1, QImage(10, 15, QImage::Format_RGB888));
    // The replacement takes 32 x 15 = 480 bytes. With the 320 of sheet 2 that makes 800, over the
    // limit of 700, so sheet 2 goes.
    EXPECT_EQ(cache.keys(), (std::vector<long long>{1}));
    // A sheet larger than the whole limit still stays, alone.
    cache.insert(7, QImage(30, 30, QImage::Format_RGB888));
    EXPECT_EQ(cache.keys(), (std::vector<long long>{7}));
}
