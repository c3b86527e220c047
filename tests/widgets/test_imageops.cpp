/*
 * Checks the image operations on tiny images whose results can be worked out by hand, and the
 * Lanczos resampler also against a slow reference filter. Small helpers build one-row greyscale
 * images and read pixels back as plain integers, so an expectation is a list of numbers. The
 * helpers index raw scanline bytes and trust the caller to pass an image of the right pixel size.
 * No state is shared between the tests.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <QImage>

#include <gtest/gtest.h>

#include "widgets/imageops.h"

using namespace vorn;

namespace {

// One byte per pixel, so the index into the scanline is the x position. Values are meant to lie in
// 0..255; the cast would wrap anything larger, so 256 would become 0.
QImage grey_row(const std::vector<int>& v) {
    QImage im(static_cast<int>(v.size()), 1, QImage::Format_Grayscale8);
    for (std::size_t i = 0; i < v.size(); ++i)
        im.scanLine(0)[i] = static_cast<uchar>(v[i]);
    return im;
}

// Only for images with one byte per pixel. It walks the width rather than the line's byte count,
// so padding at the end of a scanline never reaches the result.
std::vector<int> row_of(const QImage& im, int y = 0) {
    std::vector<int> out;
    for (int x = 0; x < im.width(); ++x)
        out.push_back(im.constScanLine(y)[x]);
    return out;
}

// Returns the four bytes in memory order. The factor 4 assumes a four-byte format: on RGB888 it
// would read across pixel boundaries.
std::array<int, 4> rgba_at(const QImage& im, int x, int y) {
    const uchar* p = im.constScanLine(y) + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

// Every pixel of im has exactly the bytes of the first pixel of like.
bool all_like_first(const QImage& im, const QImage& like) {
    // The pixel size comes from like, not from im, so both must have the same format; the
    // resampling test asserts that before it calls this. Line padding is not compared.
    const int bpp = like.depth() / 8;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            for (int k = 0; k < bpp; ++k)
                if (im.constScanLine(y)[x * bpp + k] != like.constScanLine(0)[k])
                    return false;
    return true;
}

} // namespace

// The mask alone sets the mix: 0 keeps the destination, 255 replaces it, and 128 mixes alpha like
// any colour, (0*127 + 255*128) / 255 = 128. Green gives 147.9 and must become 148, which
// truncation would miss.
TEST(ImageOps, PasteBlendsAllFourChannelsRoundedToNearest) {
    QImage dst = img::rgba(3, 1, 10, 40, 20, 0);
    QImage mask = grey_row({0, 128, 255});
    img::paste(dst, {200, 255, 100, 255}, 0, 0, mask);
    // Worked by hand: (dst * (255 - m) + src * m) / 255, e.g. red (10*127 + 200*128) / 255 = 105.37.
    EXPECT_EQ(rgba_at(dst, 0, 0), (std::array<int, 4>{10, 40, 20, 0}));
    EXPECT_EQ(rgba_at(dst, 1, 0), (std::array<int, 4>{105, 148, 60, 128}));
    EXPECT_EQ(rgba_at(dst, 2, 0), (std::array<int, 4>{200, 255, 100, 255}));

    // The image form gives the same result as the solid form; alpha of the source counts too.
    QImage dst2 = img::rgba(3, 1, 10, 40, 20, 0);
    img::paste(dst2, img::rgba(3, 1, 200, 255, 100, 255), 0, 0, mask);
    EXPECT_EQ(dst2, dst);
    // Mask 51 is a fifth of 255, so alpha falls from 255 to 255 * 204 / 255 = 204.
    QImage dst3 = img::rgba(1, 1, 0, 0, 0, 255);
    img::paste(dst3, img::rgba(1, 1, 0, 0, 0, 0), 0, 0, grey_row({51}));
    EXPECT_EQ(rgba_at(dst3, 0, 0)[3], 204); // not source-over: a transparent source lowers alpha
}

// The offsets are the mask's top left corner in the destination. A 3x3 mask at -2 covers -2..0,
// and one at 3 covers 3..5, so each leaves a single pixel inside the 4x4 image.
TEST(ImageOps, PasteClipsAtEveryEdge) {
    QImage dst = img::rgba(4, 4, 0, 0, 0, 0);
    const QImage mask = img::grey(3, 3, 255);
    img::paste(dst, {9, 9, 9, 255}, -2, -2, mask); // only (0,0) lands
    img::paste(dst, {7, 7, 7, 255}, 3, 3, mask);   // only (3,3) lands
    img::paste(dst, {5, 5, 5, 255}, 10, 0, mask);  // nothing lands
    // Counting over the whole image catches stray writes, such as a clipped row wrapping onto the
    // next line, that the two corner checks would miss.
    int opaque = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            opaque += rgba_at(dst, x, y)[3] == 255;
    EXPECT_EQ(opaque, 2);
    EXPECT_EQ(rgba_at(dst, 0, 0)[0], 9);
    EXPECT_EQ(rgba_at(dst, 3, 3)[0], 7);
}

TEST(ImageOps, ResamplingHandComputedCases) {
    struct Case {
        const char* what;
        // Both resamplers share this signature, so one table can drive them. The output height
        // stays 1, which leaves the vertical pass nothing to mix.
        QImage (*fn)(const QImage&, int, int);
        std::vector<int> in;
        int out_w;
        std::vector<int> want;
    };
    const Case cases[] = {
        // Symmetric taps on two pixels: the mean.
        {"lanczos 2->1", img::resize_lanczos, {0, 200}, 1, {100}},
        // Weights L((x - c + 0.5) / 2) over the whole row, renormalised: 15.38 and 34.62.
        {"lanczos 4->2", img::resize_lanczos, {10, 20, 30, 40}, 2, {15, 35}},
        // Up: the overshoot below 0 is clamped; the far end overshoots to 235.1.
        {"lanczos 2->4", img::resize_lanczos, {0, 200}, 4, {0, 47, 153, 235}},
        {"bilinear 2->4", img::resize_bilinear, {0, 200}, 4, {0, 50, 150, 200}},
        // Shrinking widens the triangle to two source pixels each side: (75 + 25) / 1.75 = 57.1.
        {"bilinear 4->2", img::resize_bilinear, {0, 100, 100, 200}, 2, {57, 143}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(row_of(c.fn(grey_row(c.in), c.out_w, 1)), c.want) << c.what;
}

TEST(ImageOps, ResamplingKeepsFlatAreasFlatInEveryFormatAndDirection) {
    // Renormalised taps at the borders: a flat image stays exactly flat, including RGB rows whose
    // scanlines carry padding (width 3 x 3 bytes = 9, padded to 12).
    const QImage srcs[] = {
        img::grey(7, 5, 173), img::rgba(7, 5, 12, 130, 250, 77),
        img::to_rgba(img::rgba(3, 3, 12, 130, 250, 255)).convertToFormat(QImage::Format_RGB888)};
    // From 7x5, the size 2x9 shrinks one axis while growing the other, and for the 3x3 source the
    // last size is no change at all.
    for (const QImage& src : srcs)
        for (auto fn : {img::resize_lanczos, img::resize_bilinear})
            for (QSize sz : {QSize(1, 1), QSize(2, 9), QSize(28, 20), QSize(3, 3)}) {
                const QImage out = fn(src, sz.width(), sz.height());
                // Size and format must stop the test on failure, because all_like_first walks the
                // result using the source's bytes per pixel.
                ASSERT_EQ(out.size(), sz);
                ASSERT_EQ(out.format(), src.format());
                EXPECT_TRUE(all_like_first(out, src)) << src.format() << " " << sz.width();
            }
    // A target without area yields a null image.
    EXPECT_TRUE(img::resize_lanczos(img::grey(4, 4), 0, 3).isNull());
}

// The Lanczos-3 filter written out plainly, in double precision: the windows, the clipped and
// renormalised taps, rows then columns. The resampler's shortcuts (shared weights, constant runs,
// repeated rows) must give the same pixels.
static std::vector<std::vector<double>> lanczos_ref(const std::vector<std::vector<double>>& src, int ow,
                                                    int oh) {
    auto L = [](double x) {
        auto sinc = [](double v) {
            return v == 0 ? 1.0 : std::sin(std::numbers::pi * v) / (std::numbers::pi * v);
        };
        // The kernel is sinc(x) windowed by sinc(x / 3) and cut off at 3. The v == 0 case above
        // avoids 0 / 0 at the centre, where the limit is 1.
        return std::abs(x) < 3 ? sinc(x) * sinc(x / 3) : 0.0;
    };
    auto pass = [&](const std::vector<double>& in, int out) {
        const int n = static_cast<int>(in.size());
        // When shrinking, the kernel is stretched by the scale so that it covers all the source
        // pixels that merge; when enlarging, it keeps its own width. From 96 to 24 the scale is 4
        // and the reach is 12 source pixels each side; from 96 to 150 it stays at 3.
        const double scale = static_cast<double>(n) / out, fs = std::max(scale, 1.0);
        std::vector<double> res(out);
        for (int i = 0; i < out; ++i) {
            // Centre of output pixel i in source coordinates. For 4 to 2 the centres are 1 and 3,
            // while source pixel x has its centre at x + 0.5.
            const double c = (i + 0.5) * scale;
            double sum = 0, acc = 0;
            for (int x = 0; x < n; ++x) {
                const double w = L((x - c + 0.5) / fs); // zero outside the kernel's reach
                sum += w;
                acc += w * in[x];
            }
            // Dividing by the weights actually used makes up for taps cut off at the border;
            // without it, edges would change brightness.
            res[i] = acc / sum;
        }
        return res;
    };
    std::vector<std::vector<double>> rows;
    for (const auto& r : src)
        rows.push_back(pass(r, ow));
    std::vector<std::vector<double>> out(oh, std::vector<double>(ow));
    for (int x = 0; x < ow; ++x) {
        std::vector<double> col;
        for (const auto& r : rows)
            col.push_back(r[x]);
        const auto c = pass(col, oh);
        // Rounding and clamping happen once, after both passes. The rows pass keeps its fractions
        // and overshoot, since clipping them early would change the column sums.
        for (int y = 0; y < oh; ++y)
            out[y][x] = std::clamp(std::floor(c[y] + 0.5), 0.0, 255.0);
    }
    return out;
}

TEST(ImageOps, LanczosMatchesThePlainFilterOnShapesAndNoise) {
    // Hard-edged runs, rows that repeat (as shapes drawn at four times their size have), and noise.
    const int w = 96, h = 40;
    std::vector<std::vector<double>> src(h, std::vector<double>(w));
    unsigned seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Unsigned overflow wraps by definition, so the sequence is the same on every run. The
            // noise takes bits from 16 upwards because the low bits of such a generator repeat
            // quickly.
            seed = seed * 1103515245u + 12345u;
            if (y < 12)
                src[y][x] = (x > 10 && x < 70) ? 255 : 0;
            else if (y < 24)
                src[y][x] = (seed >> 16) % 256;
            else
                src[y][x] = x < 40 ? 0 : 255;
        }
    QImage im(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            im.scanLine(y)[x] = static_cast<uchar>(src[y][x]);
    // An exact 4:1 shrink, then one with an uneven vertical ratio (40 / 13), then an enlargement
    // on both axes.
    for (QSize out : {QSize(24, 10), QSize(32, 13), QSize(150, 55)}) {
        const QImage got = img::resize_lanczos(im, out.width(), out.height());
        const auto want = lanczos_ref(src, out.width(), out.height());
        int worst = 0;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                worst = std::max(worst, std::abs(got.constScanLine(y)[x] - static_cast<int>(want[y][x])));
        // Single-precision sums may land a rounding step away on a half.
        EXPECT_LE(worst, 1) << out.width() << "x" << out.height();
    }
}

// The flat channels must come through exactly, so any leak from red shows. The limits on red leave
// room for the kernel reaching across the step from 0 to 255.
TEST(ImageOps, ResamplingFiltersChannelsIndependently) {
    QImage src = img::rgba(8, 1, 0, 50, 100, 255);
    for (int x = 4; x < 8; ++x)
        src.scanLine(0)[4 * x] = 255; // red steps up half-way; the other channels are flat
    const QImage out = img::resize_lanczos(src, 2, 1);
    for (int x = 0; x < 2; ++x) {
        const auto p = rgba_at(out, x, 0);
        EXPECT_EQ(p[1], 50);
        EXPECT_EQ(p[2], 100);
        EXPECT_EQ(p[3], 255);
    }
    EXPECT_LT(rgba_at(out, 0, 0)[0], 40);
    EXPECT_GT(rgba_at(out, 1, 0)[0], 215);
}

// The box is left, top, right, bottom, with right and bottom exclusive: -1..3 by -1..2 gives 4x3.
// Pixels outside the source read as 0, alpha included.
TEST(ImageOps, CropIsBlackOutsideTheSource) {
    QImage g(3, 2, QImage::Format_Grayscale8);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            g.scanLine(y)[x] = static_cast<uchar>(10 * (y * 3 + x + 1));
    const QImage c = img::crop(g, -1, -1, 3, 2);
    ASSERT_EQ(c.size(), QSize(4, 3));
    EXPECT_EQ(row_of(c, 0), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(row_of(c, 1), (std::vector<int>{0, 10, 20, 30}));
    EXPECT_EQ(row_of(c, 2), (std::vector<int>{0, 40, 50, 60}));
    EXPECT_EQ(row_of(img::crop(g, 2, 1, 5, 2)), (std::vector<int>{60, 0, 0}));

    const QImage far = img::crop(img::rgba(2, 2, 255, 255, 255, 255), 5, 5, 7, 6);
    EXPECT_EQ(rgba_at(far, 1, 0), (std::array<int, 4>{0, 0, 0, 0}));
    // Left equals right, so the box is empty and the result is null.
    EXPECT_TRUE(img::crop(g, 2, 2, 2, 5).isNull());
}

// The threshold is strict: with 30, the value 30 becomes 0 and 31 becomes 255. Subtraction stops
// at 0 instead of wrapping, so 128 - 255 gives 0. Images of different sizes are refused with an
// exception.
TEST(ImageOps, ThresholdMultiplySubtract) {
    const QImage v = grey_row({0, 30, 31, 200, 201, 255});
    EXPECT_EQ(row_of(img::threshold(v, 30)), (std::vector<int>{0, 0, 255, 255, 255, 255}));
    EXPECT_EQ(row_of(img::threshold(v, 200)), (std::vector<int>{0, 0, 0, 0, 255, 255}));

    const QImage a = grey_row({255, 128, 128, 0, 100, 255});
    const QImage b = grey_row({255, 255, 128, 77, 200, 0});
    // 128*128/255 = 64.25, 100*200/255 = 78.4
    EXPECT_EQ(row_of(img::multiply(a, b)), (std::vector<int>{255, 128, 64, 0, 78, 0}));
    EXPECT_EQ(row_of(img::subtract(a, b)), (std::vector<int>{0, 0, 0, 0, 0, 255}));
    EXPECT_EQ(row_of(img::subtract(b, a)), (std::vector<int>{0, 127, 0, 77, 100, 0}));
    EXPECT_THROW(img::multiply(a, img::grey(2, 1)), std::invalid_argument);
}

// Each pixel takes the smallest value in its 3x3 neighbourhood. Neighbours beyond the border are
// left out rather than read as 0, so the white edges stay 255. Where the spread 0 and 9 overlap,
// at row 1, column 3, the 0 wins.
TEST(ImageOps, MinFilterErodesByOnePixelAndNotFromTheBorder) {
    QImage g = img::grey(5, 5, 255);
    g.scanLine(2)[2] = 0;
    g.scanLine(0)[4] = 9;
    const QImage m = img::min_filter3(g);
    const std::vector<std::vector<int>> want = {
        {255, 255, 255, 9, 9}, {255, 0, 0, 0, 9},         {255, 0, 0, 0, 255},
        {255, 0, 0, 0, 255},   {255, 255, 255, 255, 255},
    };
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(row_of(m, y), want[y]) << "row " << y;
}

TEST(ImageOps, SplitGivesTheChannelsInOrder) {
    QImage rgba = img::rgba(2, 1, 1, 2, 3, 4);
    // Byte 4 is the first channel of the second pixel, so the two pixels differ in channel 0 only.
    rgba.scanLine(0)[4] = 50;
    const auto ch = img::split(rgba);
    ASSERT_EQ(ch.size(), 4u);
    EXPECT_EQ(row_of(ch[0]), (std::vector<int>{1, 50}));
    EXPECT_EQ(row_of(ch[3]), (std::vector<int>{4, 4}));

    QImage rgb(3, 2, QImage::Format_RGB888); // 9 bytes of pixels per 12-byte line
    rgb.fill(QColor(7, 8, 9));
    const auto c3 = img::split(rgb);
    ASSERT_EQ(c3.size(), 3u);
    // Reading the second row shows that split steps by the line length: stepping by 9 bytes
    // instead of 12 would start in the padding.
    EXPECT_EQ(row_of(c3[2], 1), (std::vector<int>{9, 9, 9}));
}
