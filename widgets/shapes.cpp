#include "widgets/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "widgets/imageops.h"
#include "widgets/palette.h"

namespace vorn {

namespace {

void hash_combine(std::size_t& seed, std::size_t v) {
    seed ^= v + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// Fills, with 255, the pixels whose centres lie inside the rounded rectangle covering the pixels
// (x0, y0)..(x1, y1) inclusive with corner radius r. Hard-edged on purpose: the Lanczos reduction that
// follows does the antialiasing, and this rule gives the same picture on every machine.
void fill_rounded(QImage& g, int x0, int y0, int x1, int y1, int r) {
    if (x1 < x0 || y1 < y0)
        return;
    const double left = x0, right = x1 + 1.0, top = y0, bottom = y1 + 1.0;
    const double rad =
        std::min<double>({static_cast<double>(std::max(r, 0)), (right - left) / 2, (bottom - top) / 2});
    for (int py = std::max(y0, 0); py <= std::min(y1, g.height() - 1); ++py) {
        const double cy = py + 0.5;
        double a = left, b = right; // the row's span, for pixel centres
        double dy = 0.0;
        if (cy < top + rad)
            dy = top + rad - cy;
        else if (cy > bottom - rad)
            dy = cy - (bottom - rad);
        if (dy > 0.0) {
            if (dy > rad)
                continue;
            const double dx = std::sqrt(rad * rad - dy * dy);
            a = left + rad - dx;
            b = right - rad + dx;
        }
        const int first = std::max(static_cast<int>(std::ceil(a - 0.5)), std::max(x0, 0));
        const int last = std::min(static_cast<int>(std::floor(b - 0.5)), std::min(x1, g.width() - 1));
        if (last >= first)
            std::memset(g.scanLine(py) + first, 255, static_cast<std::size_t>(last - first + 1));
    }
}

struct MaskKeyHash {
    std::size_t operator()(const std::array<int, 4>& k) const noexcept {
        std::size_t s = 0;
        for (int v : k)
            hash_combine(s, std::hash<int>{}(v));
        return s;
    }
};

std::unordered_map<std::array<int, 4>, Masks, MaskKeyHash>& mask_cache() {
    static std::unordered_map<std::array<int, 4>, Masks, MaskKeyHash> c;
    return c;
}

// A look and ratio borrowed for a lookup, so a cached repaint copies nothing.
struct LookRef {
    const Look& parts;
    double dpr;
};

std::size_t look_hash(const Look& l, double dpr) {
    std::size_t s = hash_value(l);
    hash_combine(s, std::hash<double>{}(dpr));
    return s;
}

// Looks up by a look or a string without building an ImageKey first: a cached repaint is one lookup.
struct ImageKeyHash {
    using is_transparent = void;
    std::size_t operator()(const LookRef& l) const noexcept { return look_hash(l.parts, l.dpr); }
    std::size_t operator()(const ScaledLook& l) const noexcept { return look_hash(l.parts, l.dpr); }
    std::size_t operator()(const std::string& s) const noexcept {
        return std::hash<std::string>{}(s) ^ 0x5bd1e995ULL;
    }
    std::size_t operator()(const ImageKey& k) const noexcept {
        return std::visit([this](const auto& v) { return (*this)(v); }, k);
    }
};

struct ImageKeyEq {
    using is_transparent = void;
    bool operator()(const ImageKey& a, const ImageKey& b) const { return a == b; }
    bool operator()(const LookRef& a, const ImageKey& b) const {
        const ScaledLook* l = std::get_if<ScaledLook>(&b);
        return l && l->dpr == a.dpr && l->parts == a.parts;
    }
    bool operator()(const ImageKey& a, const LookRef& b) const { return (*this)(b, a); }
};

std::unordered_map<ImageKey, QImage, ImageKeyHash, ImageKeyEq>& image_cache() {
    static std::unordered_map<ImageKey, QImage, ImageKeyHash, ImageKeyEq> c;
    return c;
}

std::array<std::uint8_t, 4> solid(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue()), 255};
}

std::size_t colour_hash(const QColor& c) {
    return c.isValid() ? std::hash<QRgb>{}(c.rgb()) : 0x9e3779b9ULL;
}

} // namespace

std::size_t hash_value(const ShapePart& p) {
    std::size_t s = 0;
    for (int v : {p.x, p.y, p.w, p.h, p.radius, p.bw})
        hash_combine(s, std::hash<int>{}(v));
    hash_combine(s, colour_hash(p.fill));
    hash_combine(s, colour_hash(p.outline));
    return s;
}

std::size_t hash_value(const Look& look) {
    std::size_t s = look.size();
    for (const auto& p : look)
        hash_combine(s, hash_value(p));
    return s;
}

Masks masks(int w, int h, int r, int bw) {
    auto& cache = mask_cache();
    // The key is the request as given: clamping happens below, so two requests that clamp alike are
    // two entries with equal masks.
    const std::array<int, 4> key{w, h, r, bw};
    if (auto it = cache.find(key); it != cache.end())
        return it->second;

    Masks m;
    if (w > 0 && h > 0) {
        const int rc = std::max(0, std::min({r, w / 2, h / 2}));
        const int bc = std::clamp(bw, 0, rc > 0 ? rc : h);
        QImage big = img::grey(w * SS, h * SS);
        fill_rounded(big, 0, 0, w * SS - 1, h * SS - 1, rc * SS);
        m.body = img::resize_lanczos(big, w, h);
        if (bc > 0) {
            QImage hole = img::grey(w * SS, h * SS);
            fill_rounded(hole, bc * SS, bc * SS, w * SS - 1 - bc * SS, h * SS - 1 - bc * SS,
                         std::max(0, rc - bc) * SS);
            m.ring = img::subtract(m.body, img::resize_lanczos(hole, w, h));
        }
    }
    if (cache.size() > MASKS_LIMIT)
        cache.clear();
    cache.emplace(key, m);
    return m;
}

namespace {

// The channel order compose() writes: its own RGBA, or the toolkit's premultiplied ARGB32 as it lies in
// memory (B, G, R, A on a little-endian machine).
enum class Order { rgba, toolkit };

std::array<std::uint8_t, 4> in_order(const QColor& c, Order o) {
    const auto rgba = solid(c);
    if (o == Order::rgba)
        return rgba;
    return {rgba[2], rgba[1], rgba[0], rgba[3]};
}

QImage compose_in(const Look& parts, Order order) {
    int w = 0, h = 0;
    for (const auto& p : parts) {
        w = std::max(w, p.x + p.w);
        h = std::max(h, p.y + p.h);
    }
    QImage out = img::rgba(w, h, 0, 0, 0, 0);
    if (out.isNull())
        return out;
    for (const auto& p : parts) {
        // Fill-only parts ask with border 0, so they share one mask entry per size and radius.
        const Masks m = masks(p.w, p.h, p.radius, p.outline.isValid() ? p.bw : 0);
        if (p.fill.isValid())
            img::paste(out, in_order(p.fill, order), p.x, p.y, m.body);
        if (p.outline.isValid() && m.ring)
            img::paste(out, in_order(p.outline, order), p.x, p.y, *m.ring);
    }
    return out;
}

} // namespace

QImage compose(const Look& parts) {
    return compose_in(parts, Order::rgba);
}

QImage to_toolkit(const QImage& composed) {
    if (composed.isNull())
        return {};
    QImage t = img::to_rgba(composed).copy();
    // The blend on a transparent start leaves colour * coverage with alpha coverage: premultiplied
    // data. Shown as such, an edge mixes with the background exactly by its coverage.
    t.reinterpretAsFormat(QImage::Format_RGBA8888_Premultiplied);
    return t.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

int device_px(double logical, double dpr) {
    return static_cast<int>(std::lround(logical * dpr));
}

Look device_look(const Look& parts, double dpr) {
    if (dpr == 1.0)
        return parts;
    Look out = parts;
    for (ShapePart& p : out) {
        const int x0 = device_px(p.x, dpr), y0 = device_px(p.y, dpr);
        p.w = device_px(p.x + p.w, dpr) - x0;
        p.h = device_px(p.y + p.h, dpr) - y0;
        p.x = x0;
        p.y = y0;
        p.radius = device_px(p.radius, dpr);
        // A hairline must not vanish below 1x, nor turn soft at a fractional ratio: whole device pixels.
        if (p.bw > 0)
            p.bw = std::max(1, device_px(p.bw, dpr));
    }
    return out;
}

QImage shown(const Look& parts, double dpr) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // Every channel is blended on its own, so composing with the colours in the toolkit's byte order gives
    // to_toolkit()'s very bytes, without the copy and the pass that reorders them: a theme fade composes
    // every control on each step.
    QImage im = compose_in(device_look(parts, dpr), Order::toolkit);
    if (!im.isNull())
        im.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
#else
    QImage im = to_toolkit(compose(device_look(parts, dpr)));
#endif
    im.setDevicePixelRatio(dpr);
    return im;
}

QImage layered(const Look& parts, double dpr) {
    auto& cache = image_cache();
    if (auto it = cache.find(LookRef{parts, dpr}); it != cache.end())
        return it->second;
    QImage im = shown(parts, dpr);
    store_image(ScaledLook{parts, dpr}, im);
    return im;
}

QImage surface(int w, int h, int r, const QColor& fill, const QColor& outline, int bw, double dpr) {
    return layered(Look{ShapePart{0, 0, w, h, r, fill, outline, bw}}, dpr);
}

std::optional<QImage> find_image(const ImageKey& key) {
    auto& cache = image_cache();
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    return std::nullopt;
}

void store_image(const ImageKey& key, const QImage& image) {
    auto& cache = image_cache();
    if (cache.size() > IMAGES_LIMIT)
        cache.clear();
    cache.insert_or_assign(key, image);
}

std::size_t masks_cached() {
    return mask_cache().size();
}

std::size_t images_cached() {
    return image_cache().size();
}

void clear_masks() {
    mask_cache().clear();
}

void clear_images() {
    image_cache().clear();
}

} // namespace vorn
