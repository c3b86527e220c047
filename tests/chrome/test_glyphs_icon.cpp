/*
 * Checks the committed icon.ico and the writer that makes such files. The icon's directory is
 * parsed by hand, and its frames go through Qt's ICO reader to be compared with what
 * art::draw_icon produces now, so a changed drawing fails until the icon is redrawn. Other tests
 * measure pixels against the outline from art::v_mark: whatever is bright in a frame, or becomes
 * ink in icon_ink, must lie within a pixel of it. The writer is tested on synthetic frames through
 * the same reader.
 */
#include <cmath>
#include <cstdint>
#include <set>

#include <QBuffer>
#include <QImageReader>
#include <QLineF>

#include <gtest/gtest.h>

#include "chrome/brand.h"
#include "resources/iconart.h"
#include "tests/support/tempdir.h"

using namespace vorn;

namespace {

QByteArray committed_icon() {
    return QByteArray::fromStdString(test::read_file(test::source_dir() / "resources" / "icon.ico"));
}

// Every frame of an ICO by its width, decoded by the toolkit's own reader.
std::map<int, QImage> frames_of(const QByteArray& ico) {
    QBuffer buf;
    buf.setData(ico);
    buf.open(QIODevice::ReadOnly);
    QImageReader r(&buf, "ico");
    std::map<int, QImage> out;
    for (int i = 0; i < r.imageCount(); ++i) {
        EXPECT_TRUE(r.jumpToImage(i));
        const QImage im = r.read();
        EXPECT_FALSE(im.isNull()) << r.errorString().toStdString();
        // Keyed by width, so a second frame of the same width would replace the first.
        out[im.width()] = im.convertToFormat(QImage::Format_ARGB32);
    }
    return out;
}

// Reads four bytes as a little-endian number, highest byte first: 28 00 00 00 in hex gives 40. The
// cast keeps bytes above 127 from being sign-extended. The caller must ensure that at + 3 lies
// inside b.
std::uint32_t le32(const QByteArray& b, int at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

// Zero inside the polygon, otherwise the distance to the nearest edge. Clamping t keeps the
// nearest point on the edge: from (0,0) to (10,0), the point (12,0) gives t = 1.2, cut to 1, and a
// distance of 2.
double distance_to(const QPolygonF& poly, QPointF p) {
    if (poly.containsPoint(p, Qt::OddEvenFill))
        return 0;
    double best = 1e9;
    for (int i = 0; i < poly.size(); ++i) {
        const QPointF a = poly[i], b = poly[(i + 1) % poly.size()];
        const QPointF ab = b - a;
        const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
        best = std::min(best, QLineF(p, a + t * ab).length());
    }
    return best;
}

} // namespace

TEST(IconFile, HoldsFourFramesPngForTheLargest) {
    const QByteArray ico = committed_icon();
    ASSERT_GE(ico.size(), 6 + 4 * 16);
    // The length is explicit because the bytes contain zeros, which would end a plain C string.
    EXPECT_EQ(ico.left(6), QByteArray("\0\0\1\0\4\0", 6));
    std::set<int> widths;
    for (int i = 0; i < 4; ++i) {
        const int entry = 6 + 16 * i;
        // The directory stores a width in one byte, so 256 is written as 0.
        const int w =
            static_cast<std::uint8_t>(ico[entry]) == 0 ? 256 : static_cast<std::uint8_t>(ico[entry]);
        widths.insert(w);
        const auto size = le32(ico, entry + 8), offset = le32(ico, entry + 12);
        ASSERT_LE(offset + size, static_cast<std::uint32_t>(ico.size()));
        const QByteArray head = ico.mid(static_cast<int>(offset), 8);
        if (w == 256)
            EXPECT_EQ(head, QByteArray("\x89PNG\r\n\x1a\n", 8));
        else
            EXPECT_EQ(le32(head, 0), 40u) << w; // a DIB header
    }
    EXPECT_EQ(widths, (std::set<int>{16, 32, 48, 256}));
    const auto frames = frames_of(ico);
    for (int s : art::ICON_SIZES) {
        ASSERT_TRUE(frames.count(s)) << s;
        EXPECT_EQ(frames.at(s).size(), QSize(s, s));
    }
}

TEST(IconFile, IsWhatTheCommittedProgramDraws) {
    const auto frames = frames_of(committed_icon());
    for (int s : art::ICON_SIZES) {
        ASSERT_TRUE(frames.count(s)) << s;
        // Premultiplied, so colour hidden under a fully transparent pixel cannot count as a
        // difference.
        const QImage want = art::draw_icon(s).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage got = frames.at(s).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int worst = 0;
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) {
                const QRgb a = want.pixel(x, y), b = got.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        EXPECT_LE(worst, 2) << "frame " << s << " differs from the drawing: redraw resources/icon.ico";
    }
}

TEST(IconFile, TileStaysBelowTheInkThresholdAwayFromTheMark) {
    for (const auto& [s, im] : frames_of(committed_icon())) {
        const QPolygonF mark = art::v_mark(s);
        int white = 0;
        for (int y = 0; y < s; ++y)
            for (int x = 0; x < s; ++x) {
                const QColor c = im.pixelColor(x, y);
                if (c.alpha() == 0)
                    continue;
                if (c.red() > art::TILE_RED_MAX) {
                    EXPECT_LE(distance_to(mark, QPointF(x + 0.5, y + 0.5)), 1.0)
                        << s << ": " << x << "," << y;
                }
                white += c.red() == 255 && c.green() == 255 && c.blue() == 255 && c.alpha() == 255;
            }
        // Without this a frame with no mark would pass the loop above. At 16 pixels, 256 / 20 is
        // 12, so at least 13 opaque white pixels are needed.
        EXPECT_GT(white, s * s / 20) << s;
    }
}

TEST(IconFile, InkAtTitleBarSizeIsTheMark) {
    const std::filesystem::path ico = test::source_dir() / "resources" / "icon.ico";
    const QImage ink = icon_ink(20, ico);
    ASSERT_EQ(ink.size(), QSize(20, 20));
    const QPolygonF mark = art::v_mark(20);
    int inside = 0, inked_inside = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QPointF p(x + 0.5, y + 0.5);
            const bool ink_here = ink.constScanLine(y)[x] == 255;
            if (ink_here) {
                EXPECT_LE(distance_to(mark, p), 1.0) << x << "," << y;
            }
            // Counts only pixels whose centre and the points half a pixel to its left and right
            // are in the mark; those on its slanted edges may fall on either side of the ink
            // threshold.
            if (distance_to(mark, p) == 0 && mark.containsPoint(p + QPointF(0.5, 0), Qt::OddEvenFill) &&
                mark.containsPoint(p - QPointF(0.5, 0), Qt::OddEvenFill)) {
                ++inside;
                inked_inside += ink_here;
            }
        }
    ASSERT_GT(inside, 20);
    // Nine tenths in whole numbers: of 30 inner pixels, 27 must be inked.
    EXPECT_GE(inked_inside * 10, inside * 9);
}

TEST(IconWriter, FramesRoundTripThroughTheToolkitsReader) {
    // Top and bottom rows differ so a flipped BMP shows, and one pixel is half transparent.
    auto frame = [](int s) {
        QImage im(s, s, QImage::Format_ARGB32);
        im.fill(QColor(10, 20, 30));
        for (int x = 0; x < s; ++x) {
            im.setPixelColor(x, 0, QColor(200, 0, 0));
            im.setPixelColor(x, s - 1, QColor(0, 0, 200));
        }
        im.setPixelColor(1, 1, QColor(0, 255, 0, 128));
        im.setPixelColor(2, 1, QColor(0, 0, 0, 0));
        return im;
    };
    // 33 makes row padding matter: a one-bit mask row of 33 pixels is padded to 64 bits.
    const std::vector<QImage> in{frame(16), frame(33), frame(256)};
    const auto out = frames_of(art::write_ico(in));
    ASSERT_EQ(out.size(), 3u);
    for (const QImage& f : in) {
        const QImage& got = out.at(f.width());
        EXPECT_EQ(got.pixel(0, 0), f.pixel(0, 0)) << f.width();
        EXPECT_EQ(got.pixel(0, f.height() - 1), f.pixel(0, f.height() - 1)) << f.width();
        EXPECT_EQ(got.pixel(1, 1), f.pixel(1, 1)) << f.width();
        // Only the alpha is compared, as a fully transparent pixel's colour need not survive.
        EXPECT_EQ(qAlpha(got.pixel(2, 1)), 0) << f.width();
        EXPECT_EQ(got.pixel(5, 5), f.pixel(5, 5)) << f.width();
    }
}

TEST(IconWriter, RefusesWhatAnIcoCannotHold) {
    EXPECT_TRUE(art::write_ico({}).isEmpty());
    EXPECT_TRUE(art::write_ico({QImage()}).isEmpty());
    // One frame beyond 256 pixels refuses the whole file, even beside a valid one.
    EXPECT_TRUE(art::write_ico({art::draw_icon(16), QImage(300, 300, QImage::Format_ARGB32)}).isEmpty());
}
