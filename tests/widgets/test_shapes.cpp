#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "widgets/imageops.h"
#include "widgets/shapes.h"

using namespace vorn;

namespace {

std::array<int, 4> px(const QImage& im, int x, int y) {
    const uchar* p = im.constScanLine(y) + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

int at(const QImage& g, int x, int y) {
    return g.constScanLine(y)[x];
}

// The paste rule written out on its own: (dst * (255 - m) + src * m) / 255, rounded to nearest.
int blend_ref(int dst, int src, int m) {
    return static_cast<int>(std::lround((dst * (255.0 - m) + src * m) / 255.0));
}

class Shapes : public ::testing::Test {
protected:
    void SetUp() override {
        clear_masks();
        clear_images();
    }
    void TearDown() override {
        clear_masks();
        clear_images();
    }
};

} // namespace

TEST_F(Shapes, MaskClampingAndCacheKeys) {
    struct Case {
        const char* why;
        std::array<int, 4> asked, same_as;
    };
    const Case cases[] = {
        {"radius above half the smaller side is half of it", {40, 20, 100, 0}, {40, 20, 10, 0}},
        {"on a square, any large radius gives the circle", {40, 40, 200, 0}, {40, 40, 20, 0}},
        {"halves are rounded down", {41, 21, 100, 0}, {41, 21, 10, 0}},
        {"negative radius counts as 0", {40, 20, -5, 0}, {40, 20, 0, 0}},
        {"negative border counts as 0", {40, 20, 6, -3}, {40, 20, 6, 0}},
        {"border wider than the radius is narrowed to it", {40, 20, 4, 9}, {40, 20, 4, 4}},
        {"border follows the clamped radius", {40, 20, 100, 12}, {40, 20, 10, 10}},
        {"with radius 0 the border is narrowed to the height", {40, 20, 0, 30}, {40, 20, 0, 20}},
    };
    for (const auto& c : cases) {
        clear_masks();
        const Masks a = masks(c.asked[0], c.asked[1], c.asked[2], c.asked[3]);
        const Masks b = masks(c.same_as[0], c.same_as[1], c.same_as[2], c.same_as[3]);
        // The key is taken before clamping: two entries, equal pictures.
        EXPECT_EQ(masks_cached(), 2u) << c.why;
        EXPECT_EQ(a.body, b.body) << c.why;
        ASSERT_EQ(a.ring.has_value(), b.ring.has_value()) << c.why;
        if (a.ring) {
            EXPECT_EQ(*a.ring, *b.ring) << c.why;
        }
    }
    // Equal requests are one entry and the same pixels.
    clear_masks();
    const Masks m1 = masks(30, 12, 6, 1);
    const Masks m2 = masks(30, 12, 6, 1);
    EXPECT_EQ(masks_cached(), 1u);
    EXPECT_EQ(m1.body.cacheKey(), m2.body.cacheKey());
}

TEST_F(Shapes, BodyAndRingCoverage) {
    // A square shape on whole pixels is fully covered and has hard edges.
    const Masks sq = masks(9, 5, 0, 0);
    EXPECT_FALSE(sq.ring.has_value());
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(at(sq.body, x, y), 255);

    // A circle: empty corner, full centre, symmetric, soft edge.
    const Masks c = masks(20, 20, 10, 0);
    EXPECT_EQ(at(c.body, 0, 0), 0);
    EXPECT_EQ(at(c.body, 10, 10), 255);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(at(c.body, x, y), at(c.body, 19 - x, y));
            ASSERT_EQ(at(c.body, x, y), at(c.body, y, x));
        }
    bool soft = false;
    for (int x = 0; x < 20; ++x)
        soft |= at(c.body, x, 2) > 0 && at(c.body, x, 2) < 255;
    EXPECT_TRUE(soft);

    // The ring is the band inside the outer edge: strong at the edge, empty inside, never above body.
    const Masks r = masks(40, 20, 6, 2);
    ASSERT_TRUE(r.ring.has_value());
    EXPECT_GE(at(*r.ring, 20, 0), 250);
    EXPECT_GE(at(*r.ring, 0, 10), 250);
    EXPECT_EQ(at(*r.ring, 20, 10), 0);
    EXPECT_EQ(at(*r.ring, 20, 7), 0);
    EXPECT_LE(at(*r.ring, 20, 4), 2); // no more than the filter's faint ringing past the band
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_LE(at(*r.ring, x, y), at(r.body, x, y));

    // A border that leaves no hole makes the ring the whole shape.
    const Masks full = masks(10, 6, 3, 3);
    EXPECT_EQ(*full.ring, full.body);
}

TEST_F(Shapes, TinyAndEmptySizesDoNotFail) {
    for (auto s :
         std::vector<std::array<int, 4>>{{1, 1, 5, 1}, {1, 30, 4, 2}, {0, 10, 3, 1}, {-4, 5, 2, 0}}) {
        const Masks m = masks(s[0], s[1], s[2], s[3]);
        if (s[0] > 0 && s[1] > 0)
            EXPECT_EQ(m.body.size(), QSize(s[0], s[1]));
        else
            EXPECT_TRUE(m.body.isNull());
    }
    EXPECT_TRUE(compose({}).isNull());
    EXPECT_TRUE(compose({ShapePart{0, 0, 0, 0, 3, "#ffffff", {}, 0}}).isNull());
    EXPECT_EQ(compose({ShapePart{0, 0, 1, 1, 3, "#ffffff", "#000000", 1}}).size(), QSize(1, 1));
}

TEST_F(Shapes, ComposeBlendsFillThenOutlineThenLaterParts) {
    const Look look{
        ShapePart{0, 0, 12, 12, 6, "#204080", {}, 0},
        ShapePart{0, 0, 12, 12, 6, {}, "#f0c020", 2},
    };
    const QImage out = compose(look);
    ASSERT_EQ(out.size(), QSize(12, 12));
    ASSERT_EQ(out.format(), QImage::Format_RGBA8888);
    const QImage body = masks(12, 12, 6, 0).body;
    const QImage ring = *masks(12, 12, 6, 2).ring;
    const std::array<int, 4> fill{0x20, 0x40, 0x80, 255}, line{0xf0, 0xc0, 0x20, 255};
    bool raised = false;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            std::array<int, 4> want{};
            for (int k = 0; k < 4; ++k)
                want[k] = blend_ref(blend_ref(0, fill[k], at(body, x, y)), line[k], at(ring, x, y));
            ASSERT_EQ(px(out, x, y), want) << x << "," << y;
            // An outline over a partly covered fill pixel raises that pixel's alpha.
            const int fill_alpha = blend_ref(0, 255, at(body, x, y));
            if (fill_alpha > 0 && fill_alpha < 255 && want[3] > fill_alpha)
                raised = true;
        }
    EXPECT_TRUE(raised);
    // Worked by hand at the centre: fill alone, fully covered, no ring.
    EXPECT_EQ(px(out, 6, 6), (std::array<int, 4>{0x20, 0x40, 0x80, 255}));
}

TEST_F(Shapes, ComposeExtentsOrderAndEmptyParts) {
    // Parts that do not reach the origin still start the image at (0, 0), transparent up to them.
    const QImage off = compose({ShapePart{5, 3, 10, 4, 0, "#ff0000", {}, 0}});
    ASSERT_EQ(off.size(), QSize(15, 7));
    EXPECT_EQ(px(off, 0, 0), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(px(off, 4, 5), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(px(off, 5, 3), (std::array<int, 4>{255, 0, 0, 255}));

    // A later part lies over an earlier one.
    const QImage over =
        compose({ShapePart{0, 0, 8, 8, 0, "#ff0000", {}, 0}, ShapePart{2, 2, 4, 4, 0, "#0000ff", {}, 0}});
    EXPECT_EQ(px(over, 3, 3), (std::array<int, 4>{0, 0, 255, 255}));
    EXPECT_EQ(px(over, 1, 1), (std::array<int, 4>{255, 0, 0, 255}));

    // An outline with border width 0 paints nothing; neither fill nor outline leaves its area clear.
    EXPECT_EQ(compose({ShapePart{0, 0, 10, 6, 3, "#336699", "#ff0000", 0}}),
              compose({ShapePart{0, 0, 10, 6, 3, "#336699", {}, 0}}));
    const QImage clear =
        compose({ShapePart{0, 0, 4, 4, 0, {}, {}, 1}, ShapePart{4, 0, 4, 4, 0, "#00ff00", {}, 0}});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            ASSERT_EQ(px(clear, x, y), (std::array<int, 4>{0, 0, 0, 0}));
    // Upper-case colours read as the same colour.
    EXPECT_EQ(compose({ShapePart{0, 0, 6, 6, 2, "#A0B0C0", {}, 0}}),
              compose({ShapePart{0, 0, 6, 6, 2, "#a0b0c0", {}, 0}}));
}

TEST_F(Shapes, LayeredReturnsTheSameImageForTheSameLook) {
    const ShapePart base{1, 2, 30, 14, 7, "#112233", "#445566", 1};
    const QImage first = layered({base});
    EXPECT_EQ(layered({base}).cacheKey(), first.cacheKey());
    EXPECT_EQ(surface(30, 14, 7, "#112233", "#445566", 1).cacheKey(),
              layered({ShapePart{0, 0, 30, 14, 7, "#112233", "#445566", 1}}).cacheKey());
    EXPECT_EQ(images_cached(), 2u);

    // Any one field of any part makes a new entry.
    std::vector<ShapePart> variants(8, base);
    variants[0].x = 2;
    variants[1].y = 3;
    variants[2].w = 31;
    variants[3].h = 15;
    variants[4].radius = 6;
    variants[5].fill = "#112234";
    variants[6].outline = "#445567";
    variants[7].bw = 2;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        const std::size_t before = images_cached();
        EXPECT_NE(layered({variants[i]}).cacheKey(), first.cacheKey()) << "field " << i;
        EXPECT_EQ(images_cached(), before + 1) << "field " << i;
    }
    // Order matters: the same parts the other way round are another look.
    const ShapePart other{0, 0, 5, 5, 2, "#ffffff", {}, 0};
    EXPECT_NE(layered({base, other}).cacheKey(), layered({other, base}).cacheKey());
}

TEST_F(Shapes, CachesEmptyWholesaleAboveTheirLimits) {
    for (int i = 0; i < 301; ++i)
        masks(2 + i, 3, 1, 0);
    EXPECT_EQ(masks_cached(), 301u);
    masks(2, 3, 1, 0); // a hit stores nothing
    EXPECT_EQ(masks_cached(), 301u);
    masks(2, 4, 1, 0);
    EXPECT_EQ(masks_cached(), 1u);

    for (int i = 0; i < 400; ++i)
        layered({ShapePart{0, 0, 4, 4, 1, "#000000", {}, i}});
    store_image(std::string("brand 20 #000000 #ffffff"), QImage(2, 2, QImage::Format_ARGB32_Premultiplied));
    EXPECT_EQ(images_cached(), 401u);
    const QImage kept = layered({ShapePart{0, 0, 4, 4, 1, "#000000", {}, 3}});
    EXPECT_EQ(images_cached(), 401u);
    layered({ShapePart{0, 0, 5, 4, 1, "#000000", {}, 0}});
    EXPECT_EQ(images_cached(), 1u);
    EXPECT_FALSE(find_image(std::string("brand 20 #000000 #ffffff")).has_value());
    // An image a control still holds stays valid after the cache let go of it.
    EXPECT_EQ(kept.size(), QSize(4, 4));
    EXPECT_EQ(kept.pixelColor(2, 2), QColor(0, 0, 0));
}

TEST_F(Shapes, ShownImagesMixEdgesWithTheBackgroundByCoverage) {
    // Over a background of its own colour a shape's soft edge disappears: no dark or light fringe.
    // Over black, each pixel shows the colour scaled by the shape's coverage.
    const QImage shape = surface(30, 16, 8, "#ffffff", {}, 1);
    const QImage cover = masks(30, 16, 8, 0).body;
    for (const QColor bg : {QColor(255, 255, 255), QColor(0, 0, 0)}) {
        QImage canvas(30, 16, QImage::Format_RGB32);
        canvas.fill(bg);
        QPainter(&canvas).drawImage(0, 0, shape);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 30; ++x) {
                const int want = bg == Qt::white ? 255 : at(cover, x, y);
                ASSERT_NEAR(canvas.pixelColor(x, y).red(), want, 1) << x << "," << y;
            }
    }
}

TEST_F(Shapes, ShownIsComposeInTheToolkitsFormatByteForByte) {
    // shown() composes straight in the toolkit's channel order; it must give what converting compose()'s
    // image gives, for parts that overlap, outlines, partial coverage and fractional ratios.
    const Look look = {ShapePart{0, 0, 61, 23, 9, QColor("#f5f4fb"), QColor("#7b61ff"), 1},
                       ShapePart{4, 3, 20, 17, 8, QColor("#2a1f5c"), QColor("#e8e4f7"), 2},
                       ShapePart{30, 5, 25, 9, 4, QColor(200, 17, 90), {}, 0}};
    for (double dpr : {1.0, 1.25, 1.5, 2.0}) {
        const QImage got = shown(look, dpr);
        const QImage want = to_toolkit(compose(device_look(look, dpr)));
        ASSERT_EQ(got.format(), want.format()) << dpr;
        ASSERT_EQ(got.size(), want.size()) << dpr;
        EXPECT_EQ(got.devicePixelRatio(), dpr);
        for (int y = 0; y < want.height(); ++y)
            ASSERT_EQ(std::memcmp(got.constScanLine(y), want.constScanLine(y), 4 * std::size_t(want.width())), 0)
                << "row " << y << " at " << dpr;
    }
}
