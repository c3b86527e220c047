#include "widgets/imageops.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <utility>

#include <QImageReader>

#include "base/numeric.h"

namespace vorn::img {

namespace {

int channels_of(const QImage& im) {
    switch (im.format()) {
    case QImage::Format_Grayscale8:
        return 1;
    case QImage::Format_RGB888:
        return 3;
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return 4;
    default:
        return 0;
    }
}

void require_grey(const QImage& im, const char* what) {
    if (im.format() != QImage::Format_Grayscale8)
        throw std::invalid_argument(std::string(what) + ": expected a grey image");
}

void require_same_size(const QImage& a, const QImage& b, const char* what) {
    if (a.size() != b.size())
        throw std::invalid_argument(std::string(what) + ": images differ in size");
}

// A separable filter: for each output index, the first source index and its normalised weights.
struct Taps {
    std::vector<int> first;
    std::vector<int> count;
    int width = 0; // weights per output index (the widest window)
    std::vector<float> weights;
};

double sinc(double x) {
    if (x == 0.0)
        return 1.0;
    x *= std::numbers::pi;
    return std::sin(x) / x;
}

double lanczos3(double x) {
    return (x > -3.0 && x < 3.0) ? sinc(x) * sinc(x / 3.0) : 0.0;
}

double triangle(double x) {
    x = std::abs(x);
    return x < 1.0 ? 1.0 - x : 0.0;
}

// The taps of output indices [i0, i1) of a resampling from `in` to `out`; entry k of `first`, `count` and
// the weights belongs to output index i0 + k. The windows before i0 are still walked, so a window reuses
// exactly the weights it would reuse in a full resampling and the result does not depend on the range.
Taps make_taps(int in, int out, double support, double (*kernel)(double), int i0, int i1) {
    const double scale = static_cast<double>(in) / out;
    // Shrinking widens the kernel so that every source pixel contributes.
    const double fscale = std::max(scale, 1.0);
    const double reach = support * fscale;
    Taps t;
    t.width = saturate_int(std::ceil(reach)) * 2 + 1;
    t.first.resize(static_cast<std::size_t>(i1 - i0));
    t.count.resize(static_cast<std::size_t>(i1 - i0));
    t.weights.assign(static_cast<std::size_t>(i1 - i0) * t.width, 0.0f);
    std::vector<double> w(t.width);
    // With a whole-number scale (every SS reduction) all windows away from the borders have the same
    // weights; the kernel's sines are by far the dearest part, so such a window reuses the last one's.
    double reuse_offset = std::numeric_limits<double>::quiet_NaN();
    int reuse_count = -1;
    std::vector<float> reuse(t.width, 0.0f);
    for (int i = 0; i < i1; ++i) {
        const double centre = (i + 0.5) * scale;
        const int lo_raw = saturate_int(std::floor(centre - reach + 0.5));
        const int hi_raw = saturate_int(std::floor(centre + reach + 0.5));
        int lo = std::max(lo_raw, 0);
        int hi = std::min(hi_raw, in); // exclusive
        hi = std::min(hi, lo + t.width);
        const bool whole = lo == lo_raw && hi == hi_raw;
        const bool kept = i >= i0;
        const std::size_t at = kept ? static_cast<std::size_t>(i - i0) : 0;
        if (whole && reuse_count >= 0 && lo - centre == reuse_offset && hi - lo == reuse_count) {
            if (kept) {
                t.first[at] = lo;
                t.count[at] = hi - lo;
                std::copy_n(reuse.begin(), t.width, &t.weights[at * t.width]);
            }
            continue;
        }
        // A window before the range matters only as the source of later reuse.
        if (!kept && !whole)
            continue;
        double sum = 0.0;
        int n = 0;
        for (int x = lo; x < hi; ++x, ++n) {
            w[n] = kernel((x - centre + 0.5) / fscale);
            sum += w[n];
        }
        // Taps beyond the border are dropped; the rest are renormalised so flat areas stay flat.
        if (sum == 0.0) {
            // Cannot happen for these kernels, but keep a flat copy of the nearest pixel if it did.
            lo = std::clamp(saturate_int(centre), 0, in - 1);
            n = 1;
            w[0] = sum = 1.0;
        }
        std::vector<float> normalised(t.width, 0.0f);
        for (int k = 0; k < n; ++k)
            normalised[k] = static_cast<float>(w[k] / sum);
        if (kept) {
            t.first[at] = lo;
            t.count[at] = n;
            std::copy_n(normalised.begin(), t.width, &t.weights[at * t.width]);
        }
        if (whole && n == hi - lo) {
            reuse = std::move(normalised);
            reuse_count = n;
            reuse_offset = lo - centre;
        }
    }
    return t;
}

std::uint8_t to_byte(float v) {
    v = std::floor(v + 0.5f);
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

// The source span [lo, hi) that output indices [i0, i1) read: the union of their windows, or the same
// indices when the size does not change.
std::pair<int, int> span_of(const std::optional<Taps>& t, int i0, int i1) {
    if (!t)
        return {i0, i1};
    int lo = std::numeric_limits<int>::max(), hi = std::numeric_limits<int>::min();
    for (std::size_t k = 0; k < t->first.size(); ++k) {
        lo = std::min(lo, t->first[k]);
        hi = std::max(hi, t->first[k] + t->count[k]);
    }
    return {lo, hi};
}

// Resamples the box of src (black outside src) to w x h and returns the part of the result inside win.
// Only the source rows and columns that reach win are read, and nothing of w x h is ever allocated.
QImage resample(const QImage& src, const QRect& box, int w, int h, const QRect& win, double support,
                double (*kernel)(double)) {
    const int nc = channels_of(src);
    if (nc == 0)
        throw std::invalid_argument("resize: expected a grey, RGB or RGBA image");
    if (w <= 0 || h <= 0 || src.isNull() || box.isEmpty() || win.isEmpty() ||
        !QRect(0, 0, w, h).contains(win))
        return {};
    const int bw = box.width(), bh = box.height();
    const int ow = win.width(), oh = win.height();
    const int ox = win.left(), oy = win.top();
    QImage out(ow, oh, src.format());
    if (out.isNull())
        return {};

    std::optional<Taps> tx, ty;
    if (w != bw)
        tx = make_taps(bw, w, support, kernel, ox, ox + ow);
    if (h != bh)
        ty = make_taps(bh, h, support, kernel, oy, oy + oh);
    // Plain variables, not structured bindings: lambdas below capture them, which clang 14 refuses.
    const auto cols = span_of(tx, ox, ox + ow);
    const auto rows = span_of(ty, oy, oy + oh);
    const int c0 = cols.first, c1 = cols.second, r0 = rows.first, r1 = rows.second;

    // The span of one source row, black where it lies outside src.
    const int span = c1 - c0;
    std::vector<uchar> line(static_cast<std::size_t>(span) * nc), last;
    const int sx0 = std::max(box.left() + c0, 0), sx1 = std::min(box.left() + c1, src.width());
    auto read_row = [&](int y) {
        std::fill(line.begin(), line.end(), uchar{0});
        const int sy = box.top() + y;
        if (sy < 0 || sy >= src.height() || sx0 >= sx1)
            return;
        std::memcpy(&line[static_cast<std::size_t>(sx0 - box.left() - c0) * nc],
                    src.constScanLine(sy) + static_cast<std::ptrdiff_t>(sx0) * nc,
                    static_cast<std::size_t>(sx1 - sx0) * nc);
    };

    // Rows first into a float buffer (no intermediate rounding), then columns.
    const int row = ow * nc;
    std::vector<float> mid(static_cast<std::size_t>(r1 - r0) * row);
    std::vector<int> run_end(nc == 1 ? span : 0);
    for (int y = r0; y < r1; ++y) {
        read_row(y);
        float* m = &mid[static_cast<std::size_t>(y - r0) * row];
        if (!tx) {
            for (int i = 0; i < row; ++i)
                m[i] = line[i];
            continue;
        }
        // Shapes drawn at SS times their size repeat the same row over most of their height.
        if (y > r0 && line == last) {
            std::memcpy(m, m - row, static_cast<std::size_t>(row) * sizeof(float));
            continue;
        }
        last = line;
        const uchar* s = line.data();
        if (nc == 1) {
            // Masks are long runs of one value: a window that lies inside one run needs no sum.
            run_end[span - 1] = span;
            for (int x = span - 2; x >= 0; --x)
                run_end[x] = s[x] == s[x + 1] ? run_end[x + 1] : x + 1;
        }
        for (int i = 0; i < ow; ++i) {
            const float* wt = &tx->weights[static_cast<std::size_t>(i) * tx->width];
            const int first = tx->first[i] - c0;
            const uchar* p = s + static_cast<std::ptrdiff_t>(first) * nc;
            const int n = tx->count[i];
            if (nc == 1) {
                if (run_end[first] >= first + n) {
                    m[i] = p[0];
                    continue;
                }
                float acc = 0;
                for (int k = 0; k < n; ++k)
                    acc += wt[k] * p[k];
                m[i] = acc;
            } else {
                float acc[4] = {0, 0, 0, 0};
                for (int k = 0; k < n; ++k)
                    for (int c = 0; c < nc; ++c)
                        acc[c] += wt[k] * p[k * nc + c];
                for (int c = 0; c < nc; ++c)
                    m[i * nc + c] = acc[c];
            }
        }
    }

    if (!ty) {
        for (int j = 0; j < oh; ++j) {
            uchar* d = out.scanLine(j);
            const float* m = &mid[static_cast<std::size_t>(j) * row];
            for (int i = 0; i < row; ++i)
                d[i] = to_byte(m[i]);
        }
        return out;
    }
    std::vector<float> acc(row);
    for (int j = 0; j < oh; ++j) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        const float* wt = &ty->weights[static_cast<std::size_t>(j) * ty->width];
        for (int k = 0; k < ty->count[j]; ++k) {
            const float* m = &mid[static_cast<std::size_t>(ty->first[j] + k - r0) * row];
            const float wk = wt[k];
            for (int i = 0; i < row; ++i)
                acc[i] += wk * m[i];
        }
        uchar* d = out.scanLine(j);
        for (int i = 0; i < row; ++i)
            d[i] = to_byte(acc[i]);
    }
    return out;
}

} // namespace

QImage grey(int w, int h, std::uint8_t v) {
    if (w <= 0 || h <= 0)
        return {};
    QImage im(w, h, QImage::Format_Grayscale8);
    if (im.isNull())
        return {};
    for (int y = 0; y < h; ++y)
        std::memset(im.scanLine(y), v, static_cast<std::size_t>(w));
    return im;
}

QImage rgba(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (w <= 0 || h <= 0)
        return {};
    QImage im(w, h, QImage::Format_RGBA8888);
    if (im.isNull())
        return {};
    // A 32-bit image is filled with the word as it lies in memory: the four bytes in this order.
    const std::uint8_t bytes[4] = {r, g, b, a};
    std::uint32_t word;
    std::memcpy(&word, bytes, 4);
    im.fill(word);
    return im;
}

QImage to_rgba(const QImage& src) {
    if (src.format() == QImage::Format_RGBA8888)
        return src;
    return src.convertToFormat(QImage::Format_RGBA8888);
}

namespace {

// The overlap of a w x h block placed at (x, y) with a dw x dh image, in the block's coordinates.
struct Clip {
    int x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Clip clip(int x, int y, int w, int h, int dw, int dh) {
    return {std::max(0, -x), std::max(0, -y), std::min(w, dw - x), std::min(h, dh - y)};
}

void require_rgba(const QImage& im, const char* what) {
    if (im.format() != QImage::Format_RGBA8888)
        throw std::invalid_argument(std::string(what) + ": expected an RGBA image");
}

} // namespace

void paste(QImage& dst, const QImage& src, int x, int y, const QImage& mask) {
    if (dst.isNull() || src.isNull())
        return;
    require_rgba(dst, "paste");
    require_rgba(src, "paste");
    require_grey(mask, "paste");
    require_same_size(src, mask, "paste");
    const Clip c = clip(x, y, src.width(), src.height(), dst.width(), dst.height());
    if (c.empty())
        return;
    for (int j = c.y0; j < c.y1; ++j) {
        uchar* d = dst.scanLine(y + j) + 4 * x;
        const uchar* s = src.constScanLine(j);
        const uchar* m = mask.constScanLine(j);
        for (int i = c.x0; i < c.x1; ++i) {
            const std::uint8_t a = m[i];
            if (a == 0)
                continue;
            if (a == 255) { // blend() at full coverage is the source itself
                std::memcpy(d + 4 * i, s + 4 * i, 4);
                continue;
            }
            for (int k = 0; k < 4; ++k)
                d[4 * i + k] = blend(d[4 * i + k], s[4 * i + k], a);
        }
    }
}

void paste(QImage& dst, std::array<std::uint8_t, 4> colour, int x, int y, const QImage& mask) {
    if (dst.isNull() || mask.isNull())
        return;
    require_rgba(dst, "paste");
    require_grey(mask, "paste");
    const Clip c = clip(x, y, mask.width(), mask.height(), dst.width(), dst.height());
    if (c.empty())
        return;
    std::uint32_t whole;
    std::memcpy(&whole, colour.data(), 4);
    for (int j = c.y0; j < c.y1; ++j) {
        uchar* d = dst.scanLine(y + j) + 4 * x;
        const uchar* m = mask.constScanLine(j);
        for (int i = c.x0; i < c.x1;) {
            const std::uint8_t a = m[i];
            if (a == 255) {
                // The inside of a shape is one long run at full coverage: filled as words, not pixel by
                // pixel, since a large control is mostly inside.
                int e = i + 1;
                // Eight mask bytes at a time while they are all full.
                for (std::uint64_t eight; e + 8 <= c.x1; e += 8) {
                    std::memcpy(&eight, m + e, 8);
                    if (eight != ~std::uint64_t{0})
                        break;
                }
                while (e < c.x1 && m[e] == 255)
                    ++e;
                auto* run = reinterpret_cast<std::uint32_t*>(d + 4 * i);
                std::fill(run, run + (e - i), whole);
                i = e;
                continue;
            }
            if (a != 0) {
                uchar* p = d + 4 * i;
                for (int k = 0; k < 4; ++k)
                    p[k] = blend(p[k], colour[k], a);
            }
            ++i;
        }
    }
}

QImage resize_lanczos(const QImage& src, int w, int h) {
    return resample(src, src.rect(), w, h, QRect(0, 0, w, h), 3.0, lanczos3);
}

QImage resize_bilinear(const QImage& src, int w, int h) {
    return resample(src, src.rect(), w, h, QRect(0, 0, w, h), 1.0, triangle);
}

QImage resize_lanczos_window(const QImage& src, const QRect& box, int w, int h, const QRect& win) {
    return resample(src, box, w, h, win, 3.0, lanczos3);
}

QImage crop(const QImage& src, int x0, int y0, int x1, int y1) {
    const int nc = channels_of(src);
    if (nc == 0)
        throw std::invalid_argument("crop: expected a grey, RGB or RGBA image");
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0)
        return {};
    QImage out(w, h, src.format());
    if (out.isNull())
        return {};
    out.fill(0);
    const Clip c = clip(-x0, -y0, src.width(), src.height(), w, h);
    if (c.empty())
        return out;
    // c is in source coordinates: rows c.y0..c.y1 and columns c.x0..c.x1 of src land at (-x0, -y0).
    for (int j = c.y0; j < c.y1; ++j)
        std::memcpy(out.scanLine(j - y0) + static_cast<std::ptrdiff_t>(c.x0 - x0) * nc,
                    src.constScanLine(j) + static_cast<std::ptrdiff_t>(c.x0) * nc,
                    static_cast<std::size_t>(c.x1 - c.x0) * nc);
    return out;
}

QImage point(const QImage& g, const std::array<std::uint8_t, 256>& table) {
    require_grey(g, "point");
    QImage out(g.size(), QImage::Format_Grayscale8);
    if (out.isNull())
        return {};
    for (int y = 0; y < g.height(); ++y) {
        const uchar* s = g.constScanLine(y);
        uchar* d = out.scanLine(y);
        for (int x = 0; x < g.width(); ++x)
            d[x] = table[s[x]];
    }
    return out;
}

QImage threshold(const QImage& g, int above) {
    std::array<std::uint8_t, 256> t{};
    for (int v = 0; v < 256; ++v)
        t[v] = v > above ? 255 : 0;
    return point(g, t);
}

namespace {

template <typename F> QImage combine(const QImage& a, const QImage& b, const char* what, F f) {
    require_grey(a, what);
    require_grey(b, what);
    require_same_size(a, b, what);
    QImage out(a.size(), QImage::Format_Grayscale8);
    if (out.isNull())
        return {};
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        uchar* d = out.scanLine(y);
        for (int x = 0; x < a.width(); ++x)
            d[x] = f(p[x], q[x]);
    }
    return out;
}

} // namespace

QImage multiply(const QImage& a, const QImage& b) {
    return combine(a, b, "multiply", [](int p, int q) { return static_cast<uchar>((p * q + 127) / 255); });
}

QImage subtract(const QImage& a, const QImage& b) {
    return combine(a, b, "subtract", [](int p, int q) { return static_cast<uchar>(std::max(0, p - q)); });
}

QImage min_filter3(const QImage& g) {
    require_grey(g, "min_filter3");
    const int w = g.width(), h = g.height();
    if (g.isNull())
        return g;
    // Separable: the minimum over a 3 x 3 box is the column minimum of the row minima.
    QImage rows(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        const uchar* s = g.constScanLine(y);
        uchar* d = rows.scanLine(y);
        for (int x = 0; x < w; ++x) {
            uchar m = s[x];
            if (x > 0)
                m = std::min(m, s[x - 1]);
            if (x + 1 < w)
                m = std::min(m, s[x + 1]);
            d[x] = m;
        }
    }
    QImage out(w, h, QImage::Format_Grayscale8);
    if (out.isNull())
        return {};
    for (int y = 0; y < h; ++y) {
        const uchar* up = rows.constScanLine(y > 0 ? y - 1 : y);
        const uchar* mid = rows.constScanLine(y);
        const uchar* down = rows.constScanLine(y + 1 < h ? y + 1 : y);
        uchar* d = out.scanLine(y);
        for (int x = 0; x < w; ++x)
            d[x] = std::min({up[x], mid[x], down[x]});
    }
    return out;
}

std::vector<QImage> split(const QImage& src) {
    if (src.isNull())
        return {};
    if (src.format() == QImage::Format_Grayscale8)
        return {src};
    const QImage im = channels_of(src) >= 3 ? src : to_rgba(src);
    const int nc = channels_of(im);
    std::vector<QImage> out;
    for (int c = 0; c < nc; ++c)
        out.emplace_back(im.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < im.height(); ++y) {
        const uchar* s = im.constScanLine(y);
        for (int c = 0; c < nc; ++c) {
            uchar* d = out[c].scanLine(y);
            for (int x = 0; x < im.width(); ++x)
                d[x] = s[x * nc + c];
        }
    }
    return out;
}

bool within_pixel_limit(QSize size) {
    return size.width() > 0 && size.height() > 0 &&
           static_cast<long long>(size.width()) * size.height() <= IMAGE_PIXEL_LIMIT;
}

QImage read_bounded(QImageReader& reader) {
    // Most formats state their size in the header; those that cannot are held by the toolkit's own
    // allocation limit while decoding and checked afterwards.
    const QSize stated = reader.size();
    if (stated.isValid() && !within_pixel_limit(stated))
        return {};
    QImage im = reader.read();
    if (im.isNull() || !within_pixel_limit(im.size()))
        return {};
    return im;
}

} // namespace vorn::img
