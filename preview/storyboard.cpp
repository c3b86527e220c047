#include "preview/storyboard.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/fields.h"
#include "widgets/imageops.h"

#include "base/numeric.h"

namespace vorn {

namespace {

using nlohmann::json;

// A pixel size or grid count: its integer part when within (0, limit], else nothing.
std::optional<int> count_field(const json& fmt, const char* key, int limit) {
    const double v = std::trunc(num_field(fmt, key));
    if (v < 1 || v > limit)
        return std::nullopt;
    return static_cast<int>(v);
}

bool degenerate(long long w, long long h) {
    return w > MAX_ASPECT * h || h > MAX_ASPECT * w;
}

QImage as_rgb(const QImage& im) {
    return im.format() == QImage::Format_RGB888 ? im : im.convertToFormat(QImage::Format_RGB888);
}

// The cover fit of the box of rgb (black outside it). Scaling the whole box and cropping afterwards would
// hold the box scaled up in full; the windowed resampling gives the same pixels from the part kept.
QImage fit_box(const QImage& rgb, const QRect& box, int w, int h) {
    if (rgb.isNull() || box.isEmpty() || w <= 0 || h <= 0 || degenerate(box.width(), box.height()))
        return {};
    const double s = std::max(static_cast<double>(w) / box.width(), static_cast<double>(h) / box.height());
    const int nw = std::max(w, round_half_even(box.width() * s));
    const int nh = std::max(h, round_half_even(box.height() * s));
    const int x = (nw - w) / 2;
    const int y = (nh - h) / 2;
    if (nw == box.width() && nh == box.height())
        return img::crop(rgb, box.left() + x, box.top() + y, box.left() + x + w, box.top() + y + h);
    return img::resize_lanczos_window(rgb, box, nw, nh, QRect(x, y, w, h));
}

bool has_fragments(const json& fmt) {
    const auto it = fmt.find("fragments");
    return it != fmt.end() && it->is_array() && !it->empty();
}

} // namespace

std::optional<Storyboard> read_storyboard(const json& info) {
    if (!info.is_object())
        return std::nullopt;
    const auto formats = info.find("formats");
    if (formats == info.end() || !formats->is_array())
        return std::nullopt;

    // Chosen first, checked for completeness afterwards: an incomplete widest storyboard means none at
    // all, never a fall-back to a narrower one.
    const json* best = nullptr;
    double best_w = 0;
    for (const auto& f : *formats) {
        if (!f.is_object() || text_field(f, "format_note") != "storyboard" || !has_fragments(f))
            continue;
        const double w = num_field(f, "width");
        if (best == nullptr || w > best_w) {
            best = &f;
            best_w = w;
        }
    }
    if (best == nullptr)
        return std::nullopt;

    const auto w = count_field(*best, "width", MAX_TILE_SIDE);
    // A width without a height cannot be cut into tiles; it is treated like a missing width.
    const auto h = count_field(*best, "height", MAX_TILE_SIDE);
    const auto rows = count_field(*best, "rows", MAX_GRID_SIDE);
    const auto cols = count_field(*best, "columns", MAX_GRID_SIDE);
    Storyboard sb;
    for (const auto& frag : (*best)["fragments"]) {
        std::string url = text_field(frag, "url");
        if (!url.empty())
            sb.frags.push_back(std::move(url));
    }
    if (!w || !h || !rows || !cols || sb.frags.empty() || degenerate(*w, *h))
        return std::nullopt;

    sb.w = *w;
    sb.h = *h;
    sb.cols = *cols;
    sb.per = static_cast<long long>(*rows) * *cols;
    sb.count = sb.per * static_cast<long long>(sb.frags.size());
    // The stated frame rate is exact; dividing the length by the tile count would include the empty tail
    // of the last sheet and make frames drift ahead of the requested time.
    const double fps = num_field(*best, "fps");
    sb.tile = fps > 0 ? 1.0 / fps : num_field(info, "duration") / static_cast<double>(sb.count);
    if (!(sb.tile > 0) || !std::isfinite(sb.tile))
        return std::nullopt;
    return sb;
}

long long tile_index(const Storyboard& sb, double seconds) {
    const double q = seconds / sb.tile;
    // Clamped as a double first: a huge quotient must not overflow the conversion.
    if (!(q >= 1))
        return 0;
    if (q >= static_cast<double>(sb.count))
        return sb.count - 1;
    return static_cast<long long>(q);
}

QRect tile_box(const Storyboard& sb, long long i) {
    const long long k = i % sb.per;
    const int row = static_cast<int>(k / sb.cols);
    const int col = static_cast<int>(k % sb.cols);
    return {col * sb.w, row * sb.h, sb.w, sb.h};
}

QImage cut_tile(const QImage& sheet, const Storyboard& sb, long long i) {
    const QRect box = tile_box(sb, i);
    const QImage rgb =
        sheet.format() == QImage::Format_RGB888 ? sheet : sheet.convertToFormat(QImage::Format_RGB888);
    return img::crop(rgb, box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
}

QImage fit(const QImage& im, int w, int h) {
    if (im.isNull() || degenerate(im.width(), im.height()))
        return {};
    return fit_box(as_rgb(im), im.rect(), w, h);
}

QImage fit_tile(const QImage& sheet, const Storyboard& sb, long long i, int w, int h) {
    if (sheet.isNull())
        return {};
    return fit_box(as_rgb(sheet), tile_box(sb, i), w, h);
}

bool shrinks_to(const Storyboard& sb, int w, int h) {
    return sb.w >= w && sb.h >= h;
}

Storyboard fitted(const Storyboard& sb, int w, int h) {
    Storyboard out = sb;
    out.w = w;
    out.h = h;
    return out;
}

QImage fit_sheet(const QImage& sheet, const Storyboard& sb, int w, int h) {
    if (sheet.isNull() || w <= 0 || h <= 0 || sb.w <= 0 || sb.h <= 0 || sb.cols <= 0)
        return {};
    const QImage rgb = as_rgb(sheet);
    const long long rows = (sb.per + sb.cols - 1) / sb.cols;
    const int cols_in = static_cast<int>(std::min<long long>(sb.cols, (rgb.width() + sb.w - 1) / sb.w));
    const int rows_in = static_cast<int>(std::min<long long>(rows, (rgb.height() + sb.h - 1) / sb.h));
    // With tiles no smaller than w x h the result is at most the sheet and a rim of part tiles.
    if (static_cast<long long>(cols_in) * w * rows_in * h > 2 * img::IMAGE_PIXEL_LIMIT)
        return {};
    QImage out(cols_in * w, rows_in * h, QImage::Format_RGB888);
    if (out.isNull())
        return {};
    out.fill(0);
    for (int row = 0; row < rows_in; ++row)
        for (int col = 0; col < cols_in; ++col) {
            const QImage tile = fit_tile(rgb, sb, static_cast<long long>(row) * sb.cols + col, w, h);
            if (tile.isNull())
                return {};
            for (int y = 0; y < h; ++y)
                std::memcpy(out.scanLine(row * h + y) + static_cast<std::ptrdiff_t>(col) * w * 3,
                            tile.constScanLine(y), static_cast<std::size_t>(w) * 3);
        }
    return out;
}

} // namespace vorn
