/*
 * Draws a rounded tile filled with a two-colour gradient, optionally with the icon file's bright
 * parts laid over it in white, and builds a window icon from the frames of an icon file. Sizes
 * come in as logical pixels and become device pixels on the way, and a finished picture carries
 * its pixel ratio. The tile functions look in the image store before drawing and put their result
 * there afterwards.
 */
#include "chrome/brand.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <system_error>

#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QString>

#include "base/paths.h"
#include "widgets/imageops.h"
#include "widgets/palette.h"
#include "widgets/shapes.h"

namespace vorn {

namespace {

// The gradient's divisor depends on this: the largest x + y is 2 * (24 - 1) = 46, so the two must
// change together.
constexpr int GRADIENT = 24;

// The tag keeps the plain tile and the one with the icon apart when size and colours agree. Size
// 32 gives "brand 32 a b" at ratio 1 and "brand 32@2 a b" at ratio 2.
std::string cache_key(std::string_view tag, int size, std::string_view a, std::string_view b, double dpr) {
    std::string k(tag);
    k += ' ';
    k += std::to_string(size);
    if (dpr != 1.0)
        k += '@' + QString::number(dpr).toStdString();
    k += ' ';
    k += a;
    k += ' ';
    k += b;
    return k;
}

// The frame with the greatest width. A reader that cannot list its frames (an ordinary image under the
// icon's name) or fails to move between them reads the one it opens by default.
void pick_largest_frame(QImageReader& r) {
    const int count = r.imageCount();
    if (count <= 1)
        return;
    // Starting at -1 lets any frame with a known width win; of equally wide frames the first is
    // kept.
    int best = 0, best_w = -1;
    for (int i = 0; i < count; ++i) {
        if (!r.jumpToImage(i)) {
            best = 0;
            break;
        }
        if (const int w = r.size().width(); w > best_w) {
            best_w = w;
            best = i;
        }
    }
    // The loop leaves the reader on the last frame it tried, so it has to be moved back.
    r.jumpToImage(best);
}

} // namespace

QImage brand_gradient(std::string_view a, std::string_view b) {
    const auto ca = hex2rgb(a), cb = hex2rgb(b);
    QImage g(GRADIENT, GRADIENT, QImage::Format_RGB888);
    for (int y = 0; y < GRADIENT; ++y) {
        uchar* row = g.scanLine(y);
        for (int x = 0; x < GRADIENT; ++x) {
            // Runs from 0 at the top left to 1 at the bottom right, so the corners get exactly a
            // and b.
            const double f = (x + y) / 46.0;
            for (int ch = 0; ch < 3; ++ch)
                row[3 * x + ch] = static_cast<uchar>(std::nearbyint(ca[ch] + (cb[ch] - ca[ch]) * f));
        }
    }
    return g;
}

QImage tile_rgba(int size, std::string_view a, std::string_view b, double dpr) {
    if (size < 1)
        return {};
    const int d = device_px(size, dpr);
    const QImage scaled = img::to_rgba(img::resize_bilinear(brand_gradient(a, b), d, d));
    // Starts fully transparent, so whatever the rounded mask leaves out stays see-through.
    QImage tile = img::rgba(d, d, 0, 0, 0, 0);
    img::paste(tile, scaled, 0, 0, masks(d, d, device_px(BRAND_RADIUS, dpr), 0).body);
    return tile;
}

QImage brand_mark(int size, std::string_view a, std::string_view b, double dpr) {
    const std::string key = cache_key("brand", size, a, b, dpr);
    if (auto hit = find_image(key))
        return *hit;
    QImage shown = to_toolkit(tile_rgba(size, a, b, dpr));
    shown.setDevicePixelRatio(dpr);
    store_image(key, shown);
    return shown;
}

QImage icon_ink(int size, const std::filesystem::path& file) {
    if (size < 1)
        return {};
    QImageReader reader(QString::fromStdU16String(file.u16string()));
    reader.setDecideFormatFromContent(true);
    pick_largest_frame(reader);
    const QImage frame = img::read_bounded(reader);
    if (frame.isNull())
        return {};
    const std::vector<QImage> ch = img::split(img::resize_lanczos(img::to_rgba(frame), size, size));
    if (ch.size() != 4)
        return {};
    // Thresholds after scaling, so the mask keeps hard two-level edges at the final size.
    return img::multiply(img::threshold(ch[0], 30), img::threshold(ch[3], 200));
}

QIcon window_icon(const std::filesystem::path& file) {
    QImageReader reader(QString::fromStdU16String(file.u16string()));
    reader.setDecideFormatFromContent(true);
    QIcon icon;
    // A format that cannot count its frames reports 0; one read is still tried, without a jump.
    const int count = std::max(reader.imageCount(), 1);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QImage frame = img::read_bounded(reader);
        if (!frame.isNull())
            icon.addPixmap(QPixmap::fromImage(frame));
    }
    return icon;
}

QImage icon_ink(int size) {
    return icon_ink(size, paths().icon_path);
}

std::optional<QImage> brand_image(int size, std::string_view a, std::string_view b, double dpr) {
    const std::string key = cache_key("brandicon", size, a, b, dpr);
    if (auto hit = find_image(key))
        return hit;
    // With an error code the file check returns false instead of throwing.
    std::error_code ec;
    const std::filesystem::path& file = paths().icon_path;
    if (size < 1 || file.empty() || !std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    const int d = device_px(size, dpr);
    // Made at device size so that it covers the tile pixel for pixel.
    const QImage ink = icon_ink(d, file);
    if (ink.isNull() || ink.size() != QSize(d, d))
        return std::nullopt;
    QImage tile = tile_rgba(size, a, b, dpr);
    img::paste(tile, {255, 255, 255, 255}, 0, 0, ink);
    QImage shown = to_toolkit(tile);
    // Failures return before the store, so a later call tries again.
    if (shown.isNull())
        return std::nullopt;
    shown.setDevicePixelRatio(dpr);
    store_image(key, shown);
    return shown;
}

} // namespace vorn
