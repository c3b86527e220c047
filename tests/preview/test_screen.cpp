#include <cmath>
#include <cstdlib>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "preview/screen.h"
#include "preview/storyboard.h"
#include "widgets/imageops.h"
#include "widgets/palette.h"
#include "widgets/surface.h"

using namespace vorn;

namespace {

QImage solid(int w, int h, QColor c, QImage::Format f = QImage::Format_RGB888) {
    QImage im(w, h, f);
    im.fill(c);
    return im;
}

QImage grab_rgb(Screen& s) {
    return s.grab().toImage().convertToFormat(QImage::Format_RGB888);
}

int distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

QColor role(const Palette& t, Role r) {
    return QColor(t[r]);
}

} // namespace

TEST(Fit, CoversTheAreaAndKeepsTheMiddle) {
    struct Case {
        int iw, ih, w, h;
        int nw, nh; // the size it is scaled to before the centre crop
    };
    QImage pattern(1, 1, QImage::Format_RGB888);
    for (const auto& c : {Case{320, 180, 400, 225, 400, 225}, Case{800, 300, 400, 225, 600, 225},
                          Case{100, 100, 400, 225, 400, 400}, Case{160, 90, 400, 225, 400, 225},
                          Case{48, 27, 400, 225, 400, 225},
                          // 13 x 2.5 = 32.5 rounds to the even 32, not 33
                          Case{13, 2, 10, 5, 32, 5}, Case{400, 225, 400, 225, 400, 225},
                          // only the kept part is scaled now: a shrink, and the tallest allowed sliver
                          Case{1024, 500, 400, 225, 461, 225}, Case{30, 600, 400, 225, 400, 8000},
                          Case{600, 30, 400, 225, 4500, 225}}) {
        QImage im(c.iw, c.ih, QImage::Format_RGB888);
        for (int y = 0; y < c.ih; ++y)
            for (int x = 0; x < c.iw; ++x)
                im.setPixelColor(x, y, QColor((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
        const QImage out = fit(im, c.w, c.h);
        ASSERT_EQ(out.size(), QSize(c.w, c.h)) << c.iw << "x" << c.ih;
        EXPECT_EQ(out.format(), QImage::Format_RGB888);
        const QImage big = c.nw == c.iw && c.nh == c.ih ? im : img::resize_lanczos(im, c.nw, c.nh);
        const int x = (c.nw - c.w) / 2, y = (c.nh - c.h) / 2;
        EXPECT_EQ(out, img::crop(big, x, y, x + c.w, y + c.h)) << c.iw << "x" << c.ih;
    }
    // Halves stay apart where expected: 800 x 300 keeps columns 100 to 499 of its 600-wide scaling.
    QImage halves = solid(800, 300, QColor(200, 30, 30));
    QPainter(&halves).fillRect(400, 0, 400, 300, QColor(30, 200, 30));
    const QImage out = fit(halves, 400, 225);
    EXPECT_EQ(out.pixelColor(150, 100), QColor(200, 30, 30));
    EXPECT_EQ(out.pixelColor(250, 100), QColor(30, 200, 30));
}

TEST(Fit, SliversAreRefusedLikeBrokenImages) {
    // A 119-byte 1 x 20000 PNG once asked for a 400 x 8000000 intermediate.
    struct Case {
        const char* what;
        int w, h;
        bool fitted;
    };
    for (const Case& c : {Case{"1 x 20000", 1, 20000, false}, Case{"20000 x 1", 20000, 1, false},
                          Case{"21 x 1", 21, 1, false}, Case{"1 x 21", 1, 21, false},
                          Case{"20 x 1", 20, 1, true}, Case{"1 x 20", 1, 20, true}}) {
        const QImage out = fit(solid(c.w, c.h, Qt::red), 400, 225);
        EXPECT_EQ(!out.isNull(), c.fitted) << c.what;
        if (c.fitted) {
            EXPECT_EQ(out.size(), QSize(400, 225)) << c.what;
            EXPECT_EQ(out.pixelColor(200, 112), QColor(Qt::red)) << c.what;
        }
    }
}

TEST(FitTile, SamePixelsAsCuttingTheTileOutFirst) {
    // A 3 x 2 grid of 50 x 40 tiles on a sheet that lacks the right half of its last column and its whole
    // second row past the first tile; a third row lies wholly outside.
    QImage sheet(125, 50, QImage::Format_RGB888);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            sheet.setPixelColor(x, y, QColor((x * 29) % 256, (y * 71) % 256, (x + y) % 256));
    Storyboard sb;
    sb.w = 50;
    sb.h = 40;
    sb.cols = 3;
    sb.per = 9;
    sb.count = 9;
    sb.tile = 1;
    sb.frags = {"s"};
    for (const QSize target : {QSize(400, 225), QSize(30, 30), QSize(20, 40)})
        for (long long i : {0, 2, 3, 4, 8}) {
            const QImage out = fit_tile(sheet, sb, i, target.width(), target.height());
            ASSERT_EQ(out.size(), target) << i;
            EXPECT_EQ(out, fit(cut_tile(sheet, sb, i), target.width(), target.height()))
                << "tile " << i << " to " << target.width() << "x" << target.height();
        }
    // Tiles no smaller than the target are fitted all at once into a grid of target-sized tiles.
    ASSERT_TRUE(shrinks_to(sb, 30, 30));
    ASSERT_FALSE(shrinks_to(sb, 400, 225));
    const QImage all = fit_sheet(sheet, sb, 30, 30);
    EXPECT_EQ(all.size(), QSize(90, 60)); // the rows and columns the sheet reaches
    for (long long i = 0; i < 9; ++i)
        EXPECT_EQ(cut_tile(all, fitted(sb, 30, 30), i), fit_tile(sheet, sb, i, 30, 30)) << "tile " << i;
}

TEST(Fit, AnyFormatComesOutRgbAndNothingGivesNothing) {
    const QImage out = fit(solid(40, 30, QColor(10, 20, 30, 128), QImage::Format_ARGB32), 16, 9);
    EXPECT_EQ(out.format(), QImage::Format_RGB888);
    EXPECT_EQ(out.size(), QSize(16, 9));
    EXPECT_TRUE(fit(QImage(), 400, 225).isNull());
    EXPECT_TRUE(fit(solid(4, 4, Qt::red), 0, 225).isNull());
}

TEST(Screen, PanelOfTheFrameAreaPlusPad) {
    Screen s;
    EXPECT_EQ(s.size(), QSize(422, 247));
    EXPECT_EQ(s.frame_size(), QSize(400, 225));
    EXPECT_EQ(s.radius(), 18);
    Screen small(nullptr, 100, 60, 9);
    EXPECT_EQ(small.size(), QSize(122, 82));
    // Nothing is painted before a palette is known.
    s.show(solid(400, 225, Qt::red), "x");
    EXPECT_TRUE(s.frame_image().isNull());
    EXPECT_TRUE(s.photo().isNull());
}

TEST(Screen, EmptyPanelShowsTrackWithRoundedCardCornersAndTheNote) {
    for (const char* name : {"light", "dark"}) {
        const Palette& t = THEMES.at(name);
        Screen s;
        s.theme(t);
        s.show(QImage(), "Load a video to trim it");
        s.show();
        EXPECT_EQ(s.frame_origin(), QPoint(11, 11)) << name;
        const QImage g = grab_rgb(s);
        ASSERT_EQ(g.size(), QSize(422, 247));
        // Behind the panel's rounded corner lies 'bg'; the panel is 'card'; the frame area is 'track' with
        // its own corners merged into 'card'.
        EXPECT_EQ(g.pixelColor(0, 0), role(t, Role::bg)) << name;
        EXPECT_EQ(g.pixelColor(5, 123), role(t, Role::card)) << name;
        EXPECT_EQ(g.pixelColor(11, 11), role(t, Role::card)) << name;
        EXPECT_EQ(g.pixelColor(410, 235), role(t, Role::card)) << name;
        EXPECT_EQ(g.pixelColor(11 + 20, 11 + 112), role(t, Role::track)) << name;
        EXPECT_EQ(g.pixelColor(11 + 399, 11 + 112), role(t, Role::track)) << name;
        EXPECT_LT(distance(g.pixelColor(211, 0), role(t, Role::border)), 40) << name;

        // The note is drawn in 'faint', centred: some pixel near the middle comes close to it, and the text
        // stays within the middle of the frame area.
        int nearest = 1000, left = 422, right = 0;
        for (int y = 100; y < 147; ++y)
            for (int x = 11; x < 411; ++x) {
                const QColor c = g.pixelColor(x, y);
                if (c == role(t, Role::track))
                    continue;
                nearest = std::min(nearest, distance(c, role(t, Role::faint)));
                left = std::min(left, x);
                right = std::max(right, x);
            }
        EXPECT_LT(nearest, 30) << name;
        EXPECT_NEAR((left + right) / 2.0, 211, 3) << name;
        EXPECT_EQ(s.note(), "Load a video to trim it");
        EXPECT_EQ(s.accessibleDescription(), "Load a video to trim it");
    }
}

TEST(Screen, PictureFillsTheFrameAreaAndThemeChangesRecolourItsCorners) {
    Screen s;
    s.theme(THEMES.at("light"));
    s.show();
    const QColor pic(10, 200, 90);
    s.show(solid(400, 225, pic));
    EXPECT_EQ(s.note(), "");
    for (const char* name : {"light", "dark"}) {
        const Palette& t = THEMES.at(name);
        s.theme(t);
        const QImage g = grab_rgb(s);
        EXPECT_EQ(g.pixelColor(11 + 200, 11 + 112), pic) << name;
        EXPECT_EQ(g.pixelColor(11 + 5, 11 + 5), pic) << name;                     // inside the rounded corner
        EXPECT_EQ(g.pixelColor(11 + 399, 11 + 224), role(t, Role::card)) << name; // its outermost pixel
        EXPECT_EQ(g.pixelColor(11, 11 + 112), pic) << name;
        const QImage& f = s.frame_image();
        EXPECT_EQ(f.pixelColor(0, 0), role(t, Role::card)) << name;
        EXPECT_EQ(f.pixelColor(399, 0), role(t, Role::card)) << name;
        // The corner's antialiased edge blends the two.
        int blended = 0;
        for (int k = 0; k < 11; ++k) {
            const QColor c = f.pixelColor(k, k);
            blended += c != pic && c != role(t, Role::card);
        }
        EXPECT_GT(blended, 0) << name;
    }
    // A blended palette (a step of a fade) reaches the corners too.
    const Palette half = mix(THEMES.at("light"), THEMES.at("dark"), 0.5);
    s.theme(half);
    EXPECT_EQ(s.frame_image().pixelColor(0, 224), role(half, Role::card));
    EXPECT_EQ(s.frame_image().pixelColor(200, 112), pic);
}

TEST(Screen, APictureOfAnotherSizeIsPastedAtTheCornerOnTrack) {
    const Palette& t = THEMES.at("dark");
    Screen s;
    s.theme(t);
    s.show(solid(100, 50, Qt::red), "");
    const QImage& f = s.frame_image();
    ASSERT_EQ(f.size(), QSize(400, 225));
    EXPECT_EQ(f.pixelColor(50, 25), QColor(Qt::red));
    EXPECT_EQ(f.pixelColor(150, 25), role(t, Role::track));
    EXPECT_EQ(f.pixelColor(50, 100), role(t, Role::track));
    s.show(solid(600, 300, Qt::blue), "");
    EXPECT_EQ(s.frame_image().pixelColor(200, 112), QColor(Qt::blue));
    EXPECT_EQ(s.frame_image().size(), QSize(400, 225));
    // Back to none: the note over an empty 'track' area.
    s.show(QImage(), "no preview frames for this one");
    EXPECT_EQ(s.frame_image().pixelColor(50, 25), role(t, Role::track));
    EXPECT_EQ(s.note(), "no preview frames for this one");
}
