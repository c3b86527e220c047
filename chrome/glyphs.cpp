#include "chrome/glyphs.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <tuple>

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>

#include "widgets/imageops.h"
#include "widgets/palette.h"
#include "widgets/shapes.h"

#include "base/numeric.h"

namespace vorn {

namespace {

using IconKey = std::tuple<std::string, int, std::string>;
std::map<IconKey, QImage>& icon_cache() {
    static std::map<IconKey, QImage> cache;
    return cache;
}

// A glyph's coverage at its size, whatever its ink: drawing and reducing the master is most of an icon's
// cost, and a theme fade asks for the same glyphs in a new ink on every step.
using CoverageKey = std::pair<std::string, int>;
std::map<CoverageKey, QImage>& coverage_cache() {
    static std::map<CoverageKey, QImage> cache;
    return cache;
}

// Geometry of one glyph drawing: an n x n square, centre c, one design unit u.
struct Grid {
    int n;
    double c;
    double u;
    int size;

    double px(double v) const { return c + (v - 12.0) * u; }
    int stroke(double units) const { return glyph_stroke(units, size); }
};

// Everything is drawn without antialiasing and without blending: the only softening is the reduction.
class Pen {
public:
    Pen(QImage& img, QColor ink) : p_(&img) {
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setCompositionMode(QPainter::CompositionMode_Source);
        p_.setPen(Qt::NoPen);
        p_.setBrush(ink);
    }

    void fill(const QPainterPath& path) { p_.drawPath(path); }

    // A circle (or rounded square) outline lying inside its box, `w` wide.
    void ring_circle(double cx, double cy, double r, double w) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addEllipse(QPointF(cx, cy), r, r);
        if (r > w)
            path.addEllipse(QPointF(cx, cy), r - w, r - w);
        fill(path);
    }
    void ring_square(double a, double b, double radius, double w) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        path.addRoundedRect(QRectF(a, a, b - a, b - a), radius, radius);
        if (b - a > 2 * w) {
            const double inner = std::max(0.0, radius - w);
            path.addRoundedRect(QRectF(a + w, a + w, b - a - 2 * w, b - a - 2 * w), inner, inner);
        }
        fill(path);
    }
    void disc(double cx, double cy, double r) {
        QPainterPath path;
        path.addEllipse(QPointF(cx, cy), r, r);
        fill(path);
    }
    // Flat ends: the band of width w along the segment.
    void line(double x1, double y1, double x2, double y2, double w) {
        const double len = std::hypot(x2 - x1, y2 - y1);
        if (len <= 0)
            return;
        const double nx = -(y2 - y1) / len * w / 2, ny = (x2 - x1) / len * w / 2;
        QPolygonF band{QPointF(x1 + nx, y1 + ny), QPointF(x2 + nx, y2 + ny), QPointF(x2 - nx, y2 - ny),
                       QPointF(x1 - nx, y1 - ny)};
        QPainterPath path;
        path.addPolygon(band);
        path.closeSubpath();
        fill(path);
    }
    // A path's outline w wide, with round caps and joins.
    void stroke(const QPainterPath& path, double w) {
        QPainterPathStroker s;
        s.setWidth(w);
        s.setCapStyle(Qt::RoundCap);
        s.setJoinStyle(Qt::RoundJoin);
        fill(s.createStroke(path));
    }
    // Round caps: a disc of diameter w on each end.
    void round_line(double x1, double y1, double x2, double y2, double w) {
        line(x1, y1, x2, y2, w);
        disc(x1, y1, w / 2);
        disc(x2, y2, w / 2);
    }

private:
    QPainter p_;
};

// A disc of whole-pixel coverage: a pixel belongs when its centre lies inside.
void grey_disc(QImage& g, double cx, double cy, double r, std::uint8_t v) {
    const int n = g.width();
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - r))),
              y1 = std::min(n - 1, static_cast<int>(std::ceil(cy + r)));
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - r))),
              x1 = std::min(n - 1, static_cast<int>(std::ceil(cx + r)));
    for (int y = y0; y <= y1; ++y) {
        uchar* row = g.scanLine(y);
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r)
                row[x] = v;
        }
    }
}

void draw_moon(QImage& img, const Grid& g, const std::array<int, 3>& rgb) {
    const double n = g.n;
    QImage crescent = img::grey(g.n, g.n, 0);
    grey_disc(crescent, g.c, g.c, 0.354 * n, 255);
    grey_disc(crescent, g.c + 0.1726 * n, g.c - 0.1726 * n, 0.309 * n, 0);
    // The band is as wide as the erosion passes: half the stroke, along the inner arc too.
    const int passes = std::max(1, g.stroke(2.2) / 2);
    QImage eroded = crescent;
    for (int i = 0; i < passes; ++i)
        eroded = img::min_filter3(eroded);
    const QImage band = img::subtract(crescent, eroded);
    img::paste(img,
               {static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                static_cast<std::uint8_t>(rgb[2]), 255},
               0, 0, band);
}

void draw_kind(QImage& img, std::string_view kind, const Grid& g, const std::array<int, 3>& rgb) {
    if (kind == "moon") {
        draw_moon(img, g, rgb);
        return;
    }
    Pen pen(img, QColor(rgb[0], rgb[1], rgb[2], 255));
    const double c = g.c, u = g.u;
    if (kind == "sun") {
        const int w = g.stroke(2.2);
        pen.ring_circle(c, c, 4.5 * u, w);
        for (int i = 0; i < 8; ++i) {
            const double a = i * std::numbers::pi / 4;
            const double dx = std::cos(a), dy = std::sin(a);
            pen.round_line(c + dx * 7.3 * u, c + dy * 7.3 * u, c + dx * 9.5 * u, c + dy * 9.5 * u, w);
        }
    } else if (kind == "max") {
        pen.ring_square(c - 7 * u, c + 7 * u, 1.5 * u, g.stroke(2));
    } else if (kind == "restore") {
        const int w = g.stroke(2);
        pen.ring_square(g.px(9), g.px(19), 1.5 * u, w);
        pen.round_line(g.px(5), g.px(15), g.px(5), g.px(6), w);
        pen.round_line(g.px(5), g.px(6), g.px(6), g.px(5), w);
        pen.round_line(g.px(6), g.px(5), g.px(15), g.px(5), w);
    } else if (kind == "info") {
        const int w = g.stroke(2.2);
        pen.ring_circle(c, c, 9 * u, w);
        pen.disc(c, c - 4.6 * u, 0.62 * w);
        pen.round_line(c, c - 1.4 * u, c, c + 4.8 * u, w);
    } else if (kind == "min") {
        pen.line(c - 4 * u, c, c + 4 * u, c, g.stroke(1.2));
    } else if (kind == "downloads") {
        const int w = g.stroke(2);
        QPainterPath arrow;
        arrow.moveTo(g.px(12), g.px(3.5));
        arrow.lineTo(g.px(12), g.px(14));
        arrow.moveTo(g.px(7.5), g.px(9.5));
        arrow.lineTo(g.px(12), g.px(14));
        arrow.lineTo(g.px(16.5), g.px(9.5));
        arrow.moveTo(g.px(4), g.px(14.5));
        arrow.lineTo(g.px(4), g.px(19.5));
        arrow.lineTo(g.px(20), g.px(19.5));
        arrow.lineTo(g.px(20), g.px(14.5));
        pen.stroke(arrow, w);
    } else if (kind == "pause") {
        const int w = g.stroke(3);
        pen.round_line(g.px(8.5), g.px(6), g.px(8.5), g.px(18), w);
        pen.round_line(g.px(15.5), g.px(6), g.px(15.5), g.px(18), w);
    } else if (kind == "play") {
        QPainterPath tri;
        tri.addPolygon(QPolygonF{QPointF(g.px(7.5), g.px(5)), QPointF(g.px(19), g.px(12)),
                                 QPointF(g.px(7.5), g.px(19))});
        tri.closeSubpath();
        pen.fill(tri);
        pen.stroke(tri, g.stroke(1.5));
    } else if (kind == "retry") {
        const int w = g.stroke(2.2);
        const QRectF box(g.px(4.5), g.px(4.5), 15 * u, 15 * u);
        QPainterPath arc;
        arc.arcMoveTo(box, 60);
        arc.arcTo(box, 60, 290);
        pen.stroke(arc, w);
        QPainterPath head;
        head.addPolygon(QPolygonF{QPointF(g.px(13.5), g.px(2)), QPointF(g.px(19.5), g.px(5.5)),
                                  QPointF(g.px(13.5), g.px(9.5))});
        head.closeSubpath();
        pen.fill(head);
    } else if (kind == "folder") {
        QPainterPath f;
        f.moveTo(g.px(3.5), g.px(6));
        f.lineTo(g.px(9.5), g.px(6));
        f.lineTo(g.px(11.5), g.px(8.5));
        f.lineTo(g.px(20.5), g.px(8.5));
        f.lineTo(g.px(20.5), g.px(18.5));
        f.lineTo(g.px(3.5), g.px(18.5));
        f.closeSubpath();
        pen.stroke(f, g.stroke(2));
    } else if (kind == "options") {
        // Three sliders, their knobs at different places.
        const int w = g.stroke(2);
        for (const auto& [y, knob] : {std::pair{6.0, 15.0}, std::pair{12.0, 8.5}, std::pair{18.0, 13.5}}) {
            pen.round_line(g.px(4), g.px(y), g.px(knob - 2.6), g.px(y), w);
            pen.round_line(g.px(knob + 2.6), g.px(y), g.px(20), g.px(y), w);
            pen.ring_circle(g.px(knob), g.px(y), 2.1 * u, w);
        }
    } else if (kind == "close") {
        const int w = g.stroke(1.9);
        pen.round_line(c - 6.6 * u, c - 6.3 * u, c + 6.6 * u, c + 6.3 * u, w);
        pen.round_line(c - 6.6 * u, c + 6.3 * u, c + 6.6 * u, c - 6.3 * u, w);
    }
}

// Lanczos overshoots next to dense strokes: alpha clips at 255 while the colour channels keep rising,
// which would leave pixels lighter than the ink. Every pixel of a glyph is the ink at its coverage.
void ink_by_coverage(QImage& glyph, const std::array<int, 3>& rgb) {
    for (int y = 0; y < glyph.height(); ++y) {
        uchar* px = glyph.scanLine(y);
        for (int x = 0; x < glyph.width(); ++x, px += 4)
            for (int ch = 0; ch < 3; ++ch)
                px[ch] = img::blend(0, static_cast<std::uint8_t>(rgb[ch]), px[3]);
    }
}

} // namespace

int glyph_stroke(double units, int size) {
    const double u = size * SS / 24.0;
    return std::max(1, round_half_even(units * u));
}

QImage glyph_master(std::string_view kind, int size, std::string_view colour) {
    if (size < 1)
        return {};
    const int n = size * SS;
    const Grid g{n, n / 2.0, n / 24.0, size};
    QImage img = img::rgba(n, n, 0, 0, 0, 0);
    draw_kind(img, kind, g, hex2rgb(colour));
    return img;
}

QImage icon(std::string_view kind, int size, std::string_view colour) {
    IconKey key{std::string(kind), size, std::string(colour)};
    auto& cache = icon_cache();
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    if (size < 1)
        return {};
    auto& coverage = coverage_cache();
    CoverageKey ck{std::string(kind), size};
    auto cov = coverage.find(ck);
    if (cov == coverage.end()) {
        if (coverage.size() > ICONS_LIMIT)
            coverage.clear();
        // Each channel is reduced on its own and the ink is put back from alpha below, so the master's
        // ink does not matter.
        cov = coverage.emplace(std::move(ck), img::resize_lanczos(glyph_master(kind, size, "#ffffff"), size, size))
                  .first;
    }
    QImage glyph = cov->second.copy();
    ink_by_coverage(glyph, hex2rgb(colour));
    if (cache.size() > ICONS_LIMIT)
        cache.clear();
    cache.emplace(std::move(key), glyph);
    return glyph;
}

std::size_t icons_cached() {
    return icon_cache().size();
}

void clear_icons() {
    icon_cache().clear();
    coverage_cache().clear();
}

} // namespace vorn
