#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "widgets/palette.h"
#include "chrome/glyphs.h"
#include "widgets/imageops.h"
#include "widgets/shapes.h"

using namespace vorn;

namespace {

bool inked(const QImage& im, int x, int y) {
    return im.pixelColor(x, y).alpha() > 0;
}

// Length of the run of ink along a row (dx = 1) or a column (dy = 1) that starts at the first ink pixel
// found from (x, y) onwards.
int ink_run(const QImage& im, int x, int y, int dx, int dy) {
    while (x < im.width() && y < im.height() && !inked(im, x, y)) {
        x += dx;
        y += dy;
    }
    int n = 0;
    while (x < im.width() && y < im.height() && inked(im, x, y)) {
        ++n;
        x += dx;
        y += dy;
    }
    return n;
}

} // namespace

TEST(Glyphs, StrokeRoundsHalfToEvenAndNeverBelowOne) {
    struct Case {
        double units;
        int size, want;
    };
    const Case cases[] = {
        {2.2, 15, 6},  // 5.5 -> 6: sun, moon, info
        {2.0, 15, 5},  // max, restore
        {1.2, 15, 3},  // min
        {1.9, 15, 5},  // close: 4.75
        {1.5, 18, 4},  // 4.5 -> 4
        {2.75, 12, 6}, // 5.5 -> 6
        {1.2, 1, 1},   // 0.2 would vanish
        {0.0, 15, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(glyph_stroke(c.units, c.size), c.want) << c.units << " units at " << c.size;
}

TEST(Glyphs, DrawnStrokesAt15PixelsHaveTheirWidths) {
    // Measured on the drawing at four times the size (60 x 60, centre 30, a unit is 2.5 px).
    const QImage sun = glyph_master("sun", 15, "#000000");
    ASSERT_EQ(sun.size(), QSize(60, 60));
    EXPECT_EQ(ink_run(sun, 16, 30, 1, 0), 6); // the ring, left of the centre (the ray ends before x 16)
    EXPECT_EQ(ink_run(glyph_master("max", 15, "#000000"), 30, 0, 0, 1), 5);
    EXPECT_EQ(ink_run(glyph_master("restore", 15, "#000000"), 42, 0, 0, 1), 5); // the front window's top
    EXPECT_EQ(ink_run(glyph_master("min", 15, "#000000"), 30, 0, 0, 1), 3);
    // The moon's band is as wide as its three erosion passes and runs along the inner arc too.
    const QImage moon = glyph_master("moon", 15, "#000000");
    EXPECT_EQ(ink_run(moon, 0, 30, 1, 0), 3);  // outer arc, left
    EXPECT_EQ(ink_run(moon, 30, 42, 0, 1), 3); // outer arc, bottom
    EXPECT_TRUE(inked(moon, 24, 30));          // just inside the inner arc
    EXPECT_FALSE(inked(moon, 18, 30));         // between the two arcs the crescent is hollow
    EXPECT_FALSE(inked(moon, 40, 20));         // the bite
}

TEST(Glyphs, UnknownKindsAreTransparent) {
    for (const char* kind : {"", "SUN", "star", "sun ", "icon"}) {
        const QImage g = icon(kind, 15, "#52708a");
        ASSERT_EQ(g.size(), QSize(15, 15)) << kind;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x)
                ASSERT_EQ(g.pixel(x, y), 0u) << kind << " at " << x << "," << y;
    }
}

TEST(Glyphs, EveryKindIsInkCarryingItsCoverage) {
    // The colour channels hold the ink scaled by the coverage, so the glyph composites without a dark
    // fringe, and no pixel is lighter than the ink where the reduction overshoots.
    for (const char* colour : {"#52708a", "#F5F4FB"}) {
        const auto ink = hex2rgb(colour);
        for (std::string_view kind : GLYPH_KINDS) {
            const QImage g = icon(kind, 15, colour);
            ASSERT_EQ(g.size(), QSize(15, 15)) << kind;
            ASSERT_EQ(g.format(), QImage::Format_RGBA8888) << kind;
            int covered = 0, solid = 0;
            for (int y = 0; y < 15; ++y) {
                const uchar* row = g.constScanLine(y);
                for (int x = 0; x < 15; ++x) {
                    const uchar* px = row + 4 * x;
                    const int a = px[3];
                    covered += a > 0;
                    solid += a == 255;
                    for (int ch = 0; ch < 3; ++ch)
                        EXPECT_EQ(px[ch], img::blend(0, static_cast<std::uint8_t>(ink[ch]),
                                                     static_cast<std::uint8_t>(a)))
                            << kind << " " << colour << " " << x << "," << y;
                }
            }
            EXPECT_GT(covered, 8) << kind;
            if (kind != "moon" && kind != "min") { // a thin band and a 3 px line never cover a whole pixel
                EXPECT_GT(solid, 0) << kind;
            }
        }
    }
}

TEST(Glyphs, CoverageIsTheSameWhateverTheInkItWasFirstDrawnIn) {
    // Icons of one kind and size share one reduced coverage; it must be what a drawing in this very ink
    // reduces to, at 1x and at the device sizes of 1.5x and 2x.
    for (int size : {15, 23, 30}) {
        for (std::string_view kind : GLYPH_KINDS) {
            clear_icons();
            (void)icon(kind, size, "#000000");
            for (const char* colour : {"#52708a", "#F5F4FB", "#ff0000"}) {
                const QImage got = icon(kind, size, colour);
                const QImage drawn = img::resize_lanczos(glyph_master(kind, size, colour), size, size);
                ASSERT_EQ(got.size(), drawn.size());
                int differ = 0;
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x)
                        differ += got.constScanLine(y)[4 * x + 3] != drawn.constScanLine(y)[4 * x + 3];
                EXPECT_EQ(differ, 0) << kind << " " << size << " " << colour;
            }
        }
    }
}

TEST(Glyphs, ShapesSitWhereTheirKindSays) {
    // At 15 px: the minimise line lies in the middle rows only; the maximise square is hollow.
    const QImage min = icon("min", 15, "#000000");
    for (int y : {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14})
        for (int x = 0; x < 15; ++x)
            EXPECT_LT(min.pixelColor(x, y).alpha(), 8) << x << "," << y;
    EXPECT_GT(min.pixelColor(7, 7).alpha(), 100);
    const QImage max = icon("max", 15, "#000000");
    EXPECT_LT(max.pixelColor(7, 7).alpha(), 8);
    EXPECT_GT(max.pixelColor(7, 3).alpha() + max.pixelColor(7, 4).alpha(), 255);
    // The cross is symmetric left to right.
    const QImage close = icon("close", 15, "#000000");
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            EXPECT_EQ(close.pixelColor(x, y).alpha(), close.pixelColor(14 - x, y).alpha()) << x << "," << y;
}

TEST(Glyphs, CacheKeepsOneImagePerRequestAndEmptiesPastItsLimit) {
    clear_icons();
    const QImage a = icon("sun", 15, "#52708a");
    const QImage b = icon("sun", 15, "#52708a");
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    // The colour text is part of the key exactly as passed.
    const QImage upper = icon("sun", 15, "#52708A");
    EXPECT_NE(upper.cacheKey(), a.cacheKey());
    EXPECT_EQ(upper, a);
    EXPECT_EQ(icons_cached(), 2u);

    clear_icons();
    for (int i = 0; i <= static_cast<int>(ICONS_LIMIT); ++i)
        icon("min", 15, rgb2hex(i, 0, 0));
    EXPECT_EQ(icons_cached(), ICONS_LIMIT + 1);
    icon("min", 15, rgb2hex(0, 0, 0)); // a hit stores nothing
    EXPECT_EQ(icons_cached(), ICONS_LIMIT + 1);
    icon("min", 15, "#00ff00");
    EXPECT_EQ(icons_cached(), 1u);
}

TEST(Glyphs, TinyAndInvalidSizes) {
    EXPECT_TRUE(icon("sun", 0, "#000000").isNull());
    EXPECT_TRUE(icon("sun", -4, "#000000").isNull());
    for (std::string_view kind : GLYPH_KINDS) {
        EXPECT_EQ(icon(kind, 1, "#000000").size(), QSize(1, 1)) << kind;
        EXPECT_EQ(icon(kind, 2, "#000000").size(), QSize(2, 2)) << kind;
    }
}
