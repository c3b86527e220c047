#include "preview/storyboard.h"

#include <algorithm>
#include <cmath>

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
    if (!w || !h || !rows || !cols || sb.frags.empty())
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
    if (im.isNull() || w <= 0 || h <= 0)
        return {};
    const QImage rgb = im.format() == QImage::Format_RGB888 ? im : im.convertToFormat(QImage::Format_RGB888);
    const double s = std::max(static_cast<double>(w) / rgb.width(), static_cast<double>(h) / rgb.height());
    const int nw = std::max(w, round_half_even(rgb.width() * s));
    const int nh = std::max(h, round_half_even(rgb.height() * s));
    const QImage big = nw == rgb.width() && nh == rgb.height() ? rgb : img::resize_lanczos(rgb, nw, nh);
    const int x = (nw - w) / 2;
    const int y = (nh - h) / 2;
    return img::crop(big, x, y, x + w, y + h);
}

} // namespace vorn
