// Controls on screens at device pixel ratios 1.5 and 2: their pictures are drawn at device resolution,
// shown one image pixel per device pixel, and drawn again when the window moves to another ratio.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/scaled_screens.h"
#include "widgets/palette.h"
#include "widgets/shapes.h"
#include "widgets/surface.h"
#include "widgets/toggle.h"

using namespace vorn;
using vorn::test::put_on;

namespace {

const Palette& light() {
    return THEMES.at("light");
}

int alpha(const QImage& im, int x, int y) {
    return qAlpha(reinterpret_cast<const QRgb*>(im.constScanLine(y))[x]);
}

// A plain rounded control ('card' fill, 'border' outline) of w x h on the screen of that ratio.
struct Placed {
    Placed(double dpr, int w, int h, int radius = 12)
        : s(nullptr, {.radius = radius, .height = h, .width = w}) {
        put_on(&s, dpr);
        s.resize(w, h);
        s.theme(light());
    }
    Surface s;
};

class AtRatio : public ::testing::TestWithParam<double> {};

std::string ratio_name(const ::testing::TestParamInfo<double>& i) {
    return i.param == 1.5 ? "fractional" : "whole";
}

} // namespace

TEST_P(AtRatio, RoundedCornersAreAntialiasedInDevicePixelsWithoutStairs) {
    const double dpr = GetParam();
    Placed c(dpr, 130, 40);
    ASSERT_EQ(c.s.devicePixelRatio(), dpr);
    const QImage& photo = c.s.photo();
    ASSERT_EQ(photo.size(), QSize(device_px(130, dpr), device_px(40, dpr)));
    EXPECT_EQ(photo.devicePixelRatio(), dpr);

    // Down the upper half of the top-left corner the edge moves on every device row, with partly covered
    // pixels on each: a 1x picture stretched by the toolkit repeats rows in pairs and has no such steps.
    const int r = device_px(12, dpr);
    int last = -1;
    for (int y = 0; y < r / 2; ++y) {
        int covered = 0, partial = 0;
        for (int x = 0; x < r; ++x) {
            covered += alpha(photo, x, y);
            partial += alpha(photo, x, y) > 0 && alpha(photo, x, y) < 255;
        }
        EXPECT_GT(partial, 0) << "row " << y;
        EXPECT_GT(covered, last) << "row " << y;
        last = covered;
    }
}

TEST_P(AtRatio, TheShownControlIsItsPicturePixelForPixel) {
    const double dpr = GetParam();
    Placed c(dpr, 131, 41);
    const QImage shown = c.s.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage want(c.s.photo().size(), QImage::Format_RGB32);
    want.fill(light()[Role::bg]);
    QImage flat = c.s.photo();
    flat.setDevicePixelRatio(1.0);
    QPainter(&want).drawImage(0, 0, flat);
    ASSERT_EQ(shown.size(), want.size());
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            ASSERT_EQ(shown.pixel(x, y), want.pixel(x, y)) << x << "," << y;
}

TEST_P(AtRatio, AOnePixelOutlineIsWholeDevicePixelsAlikeOnEverySide) {
    const double dpr = GetParam();
    const QColor fill(255, 255, 255), line(0, 0, 0);
    // Sizes whose edges fall between device pixels at 1.5 as well as on them.
    for (const QSize size : {QSize(130, 40), QSize(131, 41), QSize(45, 33)}) {
        const QImage im = surface(size.width(), size.height(), 8, fill, line, 1, dpr);
        const int w = im.width(), h = im.height();
        // The band from each side inward to the fill, through the middle of that side.
        auto band = [&](int x, int y, int dx, int dy) {
            std::vector<QRgb> out;
            for (; x >= 0 && y >= 0 && x < w && y < h && im.pixel(x, y) != fill.rgba(); x += dx, y += dy)
                out.push_back(im.pixel(x, y));
            return out;
        };
        const std::vector<QRgb> top = band(w / 2, 0, 0, 1);
        // The reduction softens every edge a little (a few per cent on the next pixel); what counts is
        // how many device pixels carry the line.
        const auto inked = std::count_if(top.begin(), top.end(), [](QRgb px) { return qRed(px) < 128; });
        EXPECT_TRUE(inked == 1 || inked == 2) << size.width() << "x" << size.height() << ": " << inked;
        EXPECT_EQ(qRed(top.front()), 0) << "the outermost pixel is wholly the line";
        EXPECT_EQ(band(w / 2, h - 1, 0, -1), top) << "bottom";
        EXPECT_EQ(band(0, h / 2, 1, 0), top) << "left";
        EXPECT_EQ(band(w - 1, h / 2, -1, 0), top) << "right";
    }
}

INSTANTIATE_TEST_SUITE_P(Scaled, AtRatio,
                         ::testing::Values(vorn::test::FRACTIONAL_DPR, vorn::test::WHOLE_DPR), ratio_name);

TEST(AtRatio, ImagesAreCachedPerRatio) {
    clear_images();
    const Look look{ShapePart{0, 0, 30, 14, 7, QColor(0x11, 0x22, 0x33), QColor(0x44, 0x55, 0x66), 1}};
    const QImage one = layered(look), fractional = layered(look, 1.5), whole = layered(look, 2.0);
    EXPECT_EQ(one.size(), QSize(30, 14));
    EXPECT_EQ(fractional.size(), QSize(45, 21));
    EXPECT_EQ(whole.size(), QSize(60, 28));
    EXPECT_EQ(layered(look, 1.5).cacheKey(), fractional.cacheKey());
    EXPECT_EQ(images_cached(), 3u);
    // A look whose device pixels equal another ratio's is still another entry, labelled with its own.
    const Look twice{ShapePart{0, 0, 60, 28, 14, QColor(0x11, 0x22, 0x33), QColor(0x44, 0x55, 0x66), 2}};
    EXPECT_NE(layered(twice).cacheKey(), whole.cacheKey());
    EXPECT_EQ(layered(twice).devicePixelRatio(), 1.0);
    clear_images();
}

TEST(AtRatio, MovingTheWindowToAnotherRatioDrawsItAgainThere) {
    Toggle t(nullptr, QStringLiteral("Audio only"));
    put_on(&t, vorn::test::FRACTIONAL_DPR);
    t.resize(200, Toggle::H);
    t.theme(light());
    t.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&t));
    EXPECT_EQ(t.photo().devicePixelRatio(), vorn::test::FRACTIONAL_DPR);
    const QSize before = t.photo().size();

    put_on(&t, vorn::test::WHOLE_DPR);
    QTest::qWait(20);
    ASSERT_EQ(t.devicePixelRatio(), vorn::test::WHOLE_DPR);
    EXPECT_EQ(t.photo().devicePixelRatio(), vorn::test::WHOLE_DPR);
    EXPECT_EQ(t.photo().size(), QSize(device_px(Toggle::W, 2.0), device_px(Toggle::H, 2.0)));
    EXPECT_NE(t.photo().size(), before);
    // The logical size does not change with the screen.
    EXPECT_EQ(t.size(), QSize(200, Toggle::H));
}
