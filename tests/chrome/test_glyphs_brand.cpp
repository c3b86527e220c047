#include <optional>
#include <string>

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include "base/paths.h"
#include "chrome/brand.h"
#include "resources/iconart.h"
#include "tests/support/tempdir.h"
#include "widgets/palette.h"
#include "widgets/shapes.h"

using namespace vorn;

namespace {

QImage solid(int size, QColor c) {
    QImage im(size, size, QImage::Format_ARGB32);
    im.fill(c);
    return im;
}

void write_image(const std::filesystem::path& p, const QImage& im, const char* format) {
    ASSERT_TRUE(im.save(QString::fromStdString(p.string()), format));
}

void write_ico(const std::filesystem::path& p, const std::vector<QImage>& frames) {
    const QByteArray ico = art::write_ico(frames);
    ASSERT_FALSE(ico.isEmpty());
    test::write_file(p, ico.toStdString());
}

// Every pixel of a mask is 0 or 255; returns how many are 255.
int count_ink(const QImage& mask) {
    int n = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            const int v = mask.constScanLine(y)[x];
            EXPECT_TRUE(v == 0 || v == 255) << x << "," << y << " = " << v;
            n += v == 255;
        }
    return n;
}

// Each test gets its own icon path and an empty image cache; the program's paths come back afterwards.
class Brand : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = paths();
        AppPaths p = saved_;
        p.icon_path = dir_ / "icon.ico";
        set_paths(p);
        clear_images();
    }
    void TearDown() override {
        set_paths(saved_);
        clear_images();
    }
    std::filesystem::path icon() const { return dir_ / "icon.ico"; }

    test::TempDir dir_;
    AppPaths saved_;
};

const char* A = "#0284c7";
const char* B = "#075985";

} // namespace

TEST(BrandGradient, CornersAreExactlyTheTwoColours) {
    for (auto [a, b] : {std::pair{"#0284c7", "#075985"}, std::pair{"#8B5CF6", "#6D28D9"},
                        std::pair{"#000000", "#ffffff"}}) {
        const QImage g = brand_gradient(a, b);
        ASSERT_EQ(g.size(), QSize(24, 24));
        const auto ca = hex2rgb(a), cb = hex2rgb(b);
        EXPECT_EQ(g.pixelColor(0, 0), QColor(ca[0], ca[1], ca[2])) << a;
        EXPECT_EQ(g.pixelColor(23, 23), QColor(cb[0], cb[1], cb[2])) << b;
        EXPECT_EQ(g.pixel(1, 0), g.pixel(0, 1));
        EXPECT_EQ(g.pixel(20, 3), g.pixel(3, 20)); // constant along each anti-diagonal
    }
    // From 0 to 23 each step along x + y adds a half: halves go to the even neighbour.
    const QImage g = brand_gradient("#000000", "#170000");
    const int want[] = {0, 0, 1, 2, 2, 2, 3, 4, 4};
    for (int s = 0; s < 9; ++s)
        EXPECT_EQ(g.pixelColor(s, 0).red(), want[s]) << s;
}

TEST_F(Brand, TileIsTheGradientInsideARoundedSquare) {
    const QImage t = tile_rgba(20, A, B);
    ASSERT_EQ(t.size(), QSize(20, 20));
    // Outside the rounded corners only the reduction's faint tail remains.
    EXPECT_LT(qAlpha(t.pixel(0, 0)), 16);
    EXPECT_LT(qAlpha(t.pixel(19, 19)), 16);
    EXPECT_EQ(qAlpha(t.pixel(10, 0)), 255);
    const QColor mid = t.pixelColor(10, 10);
    EXPECT_EQ(mid.alpha(), 255);
    const auto m = hex2rgb(mix(A, B, 0.5));
    EXPECT_NEAR(mid.red(), m[0], 4);
    EXPECT_NEAR(mid.green(), m[1], 4);
    EXPECT_NEAR(mid.blue(), m[2], 4);
    // The top-left of the body is closer to a than the bottom-right is.
    EXPECT_GT(t.pixelColor(6, 6).green(), t.pixelColor(13, 13).green());
    // A soft corner pixel carries its coverage in its colour, like every flattened shape.
    const QColor soft = t.pixelColor(1, 1);
    EXPECT_GT(soft.alpha(), 0);
    EXPECT_LT(soft.alpha(), 255);
    EXPECT_LE(soft.green(), soft.alpha());

    EXPECT_TRUE(tile_rgba(0, A, B).isNull());
    EXPECT_EQ(tile_rgba(1, A, B).size(), QSize(1, 1));
    EXPECT_EQ(tile_rgba(2, "#ABCDEF", "#123456").size(), QSize(2, 2));
}

TEST_F(Brand, MarkIsCachedUnderItsOwnKey) {
    const QImage a = brand_mark(20, A, B);
    const QImage b = brand_mark(20, A, B);
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_EQ(images_cached(), 1u);
    EXPECT_TRUE(find_image(std::string("brand 20 ") + A + " " + B));
    EXPECT_NE(brand_mark(20, B, A).cacheKey(), a.cacheKey());
    EXPECT_EQ(images_cached(), 2u);
    // Ready to draw: the tile's pixels, as premultiplied data.
    const QImage tile = tile_rgba(20, A, B);
    EXPECT_EQ(a.pixelColor(10, 10), tile.pixelColor(10, 10));
}

TEST_F(Brand, WithoutAUsableIconThereIsNothingAndNothingIsStored) {
    struct Case {
        const char* what;
        std::optional<std::string> bytes; // nullopt: no file at all
    };
    const QByteArray good = art::write_ico({art::draw_icon(16), art::draw_icon(256)});
    // Decodable and a few kilobytes, but 36 million pixels: refused from its header.
    QImage huge(6000, 6000, QImage::Format_Mono);
    huge.fill(0);
    QByteArray huge_png;
    QBuffer buf(&huge_png);
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(huge.save(&buf, "PNG"));
    ASSERT_LT(huge_png.size(), 100'000);
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", std::string()},
        {"garbage", std::string("this is not an image at all\n", 28)},
        {"an ICO header and nothing else", good.left(6).toStdString()},
        {"an ICO cut off in its directory", good.left(20).toStdString()},
        {"an ICO cut off in its pixels", good.left(good.size() / 2).toStdString()},
        {"a picture over the pixel limit", huge_png.toStdString()},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(icon());
        if (c.bytes)
            test::write_file(icon(), *c.bytes);
        EXPECT_FALSE(brand_image(20, A, B)) << c.what;
        EXPECT_EQ(images_cached(), 0u) << c.what;
        EXPECT_FALSE(find_image(std::string("brandicon 20 ") + A + " " + B)) << c.what;
    }
    // A failure is not remembered: once the icon is there, the next call succeeds.
    write_ico(icon(), {art::draw_icon(48)});
    EXPECT_TRUE(brand_image(20, A, B));
    EXPECT_EQ(images_cached(), 1u);
}

TEST_F(Brand, ImageLaysTheIconsArtworkInWhiteOverTheTile) {
    std::filesystem::copy_file(test::source_dir() / "resources" / "icon.ico", icon());
    const std::optional<QImage> im = brand_image(20, A, B);
    ASSERT_TRUE(im);
    ASSERT_EQ(im->size(), QSize(20, 20));
    const QImage ink = icon_ink(20, icon());
    const QImage tile = to_toolkit(tile_rgba(20, A, B));
    const int inked = count_ink(ink);
    EXPECT_GT(inked, 40);
    EXPECT_LT(inked, 200);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QRgb want = ink.constScanLine(y)[x] == 255 ? 0xffffffffu : tile.pixel(x, y);
            EXPECT_EQ(im->pixel(x, y), want) << x << "," << y;
        }
    EXPECT_EQ(brand_image(20, A, B)->cacheKey(), im->cacheKey());
    EXPECT_EQ(images_cached(), 1u);
}

TEST_F(Brand, InkComesFromTheLargestFrame) {
    const QImage white = solid(16, Qt::white), blue = solid(48, QColor(5, 90, 200));
    for (auto frames : {std::vector{white, blue}, std::vector{blue, white}}) {
        write_ico(icon(), frames);
        EXPECT_EQ(count_ink(icon_ink(20, icon())), 0) << "blue is the largest frame";
    }
    write_ico(icon(), {solid(16, QColor(5, 90, 200)), solid(48, Qt::white), solid(32, QColor(5, 90, 200))});
    EXPECT_EQ(count_ink(icon_ink(20, icon())), 400);
}

TEST_F(Brand, InkThresholdsRedAndAlphaAfterScaling) {
    // An ordinary image under the icon's name still gives a mask.
    QImage im = solid(40, QColor(5, 90, 200));
    for (int y = 10; y < 30; ++y)
        for (int x = 0; x < 20; ++x)
            im.setPixelColor(x, y, Qt::white);
    for (int y = 10; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            im.setPixelColor(x, y, QColor(255, 255, 255, 150)); // white but too transparent
    write_image(icon(), im, "PNG");
    const QImage ink = icon_ink(20, icon());
    ASSERT_EQ(ink.size(), QSize(20, 20));
    ASSERT_EQ(ink.format(), QImage::Format_Grayscale8);
    const int n = count_ink(ink); // two levels only, even on the scaled edges
    EXPECT_GE(n, 80);
    EXPECT_LE(n, 110);
    EXPECT_EQ(ink.constScanLine(10)[4], 255);
    EXPECT_EQ(ink.constScanLine(10)[15], 0); // the translucent half
    EXPECT_EQ(ink.constScanLine(1)[4], 0);   // the blue tile
    EXPECT_TRUE(icon_ink(0, icon()).isNull());
}
