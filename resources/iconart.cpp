/*
 * Draws the icon with QPainter and encodes images in memory as ICO or SVG. The outline from v_mark
 * and the tile constants feed both draw_icon and icon_svg, so a change to them alters both
 * outputs. write_ico encodes each frame through png_frame or bmp_frame before it lays out the
 * directory, because the directory records byte sizes and offsets. An empty array signals failure
 * from png_frame up through write_ico.
 */
#include "resources/iconart.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vorn::art {

namespace {

// Little-endian whatever the host's byte order; bits above the low 16 are dropped. 0x1234 becomes
// 34 12.
void put16(QByteArray& out, int v) {
    out.append(static_cast<char>(v & 0xff));
    out.append(static_cast<char>((v >> 8) & 0xff));
}

void put32(QByteArray& out, quint32 v) {
    put16(out, static_cast<int>(v & 0xffff));
    put16(out, static_cast<int>(v >> 16));
}

// A DIB as ICO stores it: the header says twice the height (colour rows, then the AND mask), rows bottom
// up, 32-bit BGRA, and a 1-bit mask padded to whole 32-bit words that marks transparent pixels.
QByteArray bmp_frame(const QImage& src) {
    // The QRgb casts below need 32-bit pixels, and the stored colours must not be premultiplied.
    const QImage im = src.convertToFormat(QImage::Format_ARGB32);
    const int w = im.width(), h = im.height();
    // Bytes per mask row: a width of 16 gives 4, a width of 48 gives 8.
    const int mask_stride = ((w + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, static_cast<quint32>(w));
    put32(out, static_cast<quint32>(2 * h));
    put16(out, 1);  // planes
    put16(out, 32); // bits per pixel
    put32(out, 0);  // no compression
    // Colour bytes plus mask bytes: a 16 x 16 frame gives 1024 + 64 = 1088.
    put32(out, static_cast<quint32>(w * h * 4 + mask_stride * h));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(im.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.append(static_cast<char>(qBlue(row[x])));
            out.append(static_cast<char>(qGreen(row[x])));
            out.append(static_cast<char>(qRed(row[x])));
            out.append(static_cast<char>(qAlpha(row[x])));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(im.constScanLine(y));
        // Starting from zeros keeps the padding bits clear. The leftmost pixel is the highest bit,
        // so x = 10 sets 0x20 in byte 1; only alpha 0 is marked, not partial transparency.
        QByteArray bits(mask_stride, '\0');
        for (int x = 0; x < w; ++x)
            if (qAlpha(row[x]) == 0)
                bits[x / 8] = static_cast<char>(bits[x / 8] | (0x80 >> (x % 8)));
        out.append(bits);
    }
    return out;
}

QByteArray png_frame(const QImage& im) {
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    if (!im.convertToFormat(QImage::Format_ARGB32).save(&buf, "PNG"))
        return {};
    return out;
}

// The tile's vertical gradient and corner radius (a share of the frame), shared by the raster and SVG
// forms so the two cannot drift apart.
const QColor TILE_TOP(8, 142, 236);
const QColor TILE_BOTTOM(4, 76, 188);
constexpr double TILE_RADIUS = 0.21;

} // namespace

// Scales fixed fractions of the frame, with y growing downwards: at 256 the inner notch (0.5, 0.6)
// lands on (128, 153.6).
QPolygonF v_mark(double size) {
    // Arms a sixth of the frame wide, meeting in a flat foot: bold enough to read at 16 pixels.
    static const std::array<QPointF, 7> unit = {
        QPointF(0.185, 0.235), QPointF(0.365, 0.235), QPointF(0.500, 0.600), QPointF(0.635, 0.235),
        QPointF(0.815, 0.235), QPointF(0.590, 0.790), QPointF(0.410, 0.790)};
    QPolygonF poly;
    for (const QPointF& p : unit)
        poly << p * size;
    return poly;
}

QImage draw_icon(int size) {
    QImage im(size, size, QImage::Format_ARGB32_Premultiplied);
    im.fill(Qt::transparent);
    {
        // The inner block ends the painter before im is converted below.
        QPainter p(&im);
        p.setRenderHint(QPainter::Antialiasing, true);
        QLinearGradient tile(0, 0, 0, size);
        tile.setColorAt(0.0, TILE_TOP);
        tile.setColorAt(1.0, TILE_BOTTOM);
        p.setPen(Qt::NoPen);
        p.setBrush(tile);
        const double r = size * TILE_RADIUS;
        p.drawRoundedRect(QRectF(0, 0, size, size), r, r);
        p.setBrush(Qt::white);
        p.drawPolygon(v_mark(size));
    }
    return im.convertToFormat(QImage::Format_ARGB32);
}

QByteArray write_ico(const std::vector<QImage>& frames) {
    if (frames.empty() || frames.size() > 0xffff)
        return {};
    std::vector<QByteArray> data;
    for (const QImage& f : frames) {
        if (f.isNull() || f.width() > 256 || f.height() > 256)
            return {};
        // Encoding comes first, since every directory entry needs its frame's final size.
        data.push_back(f.width() == 256 ? png_frame(f) : bmp_frame(f));
        if (data.back().isEmpty())
            return {};
    }
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // icon
    put16(out, static_cast<int>(frames.size()));
    // The first image follows the 6-byte header and one 16-byte entry per frame: four frames start
    // at 70.
    quint32 offset = 6 + 16 * static_cast<quint32>(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // 256 is written as 0: the field is one byte.
        out.append(static_cast<char>(frames[i].width() & 0xff));
        out.append(static_cast<char>(frames[i].height() & 0xff));
        out.append('\0'); // no palette
        out.append('\0');
        put16(out, 1);
        put16(out, 32);
        put32(out, static_cast<quint32>(data[i].size()));
        put32(out, offset);
        offset += static_cast<quint32>(data[i].size());
    }
    // Same order as the entries, or the accumulated offsets would point at the wrong frames.
    for (const QByteArray& d : data)
        out.append(d);
    return out;
}

QByteArray icon_svg() {
    // Must match the 256 written out in the SVG's width, height, viewBox and rect.
    constexpr double size = 256;
    QByteArray points;
    // QByteArray::number ignores the locale, so the decimal mark stays a dot and the comma only
    // separates x from y, as in 128.00,153.60.
    for (const QPointF& p : v_mark(size))
        points += QByteArray::number(p.x(), 'f', 2) + ',' + QByteArray::number(p.y(), 'f', 2) + ' ';
    points.chop(1);
    const QByteArray r = QByteArray::number(size * TILE_RADIUS, 'f', 2);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
           "  <defs>\n"
           "    <linearGradient id=\"tile\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
           "      <stop offset=\"0\" stop-color=\"" +
           TILE_TOP.name().toLatin1() +
           "\"/>\n"
           "      <stop offset=\"1\" stop-color=\"" +
           TILE_BOTTOM.name().toLatin1() +
           "\"/>\n"
           "    </linearGradient>\n"
           "  </defs>\n"
           "  <rect width=\"256\" height=\"256\" rx=\"" +
           r + "\" ry=\"" + r +
           "\" fill=\"url(#tile)\"/>\n"
           "  <polygon fill=\"#ffffff\" points=\"" +
           points + "\"/>\n</svg>\n";
}

} // namespace vorn::art
