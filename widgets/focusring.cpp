#include "widgets/focusring.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

namespace vorn {

namespace {

constexpr double BAND = 2.0; // the accent band
constexpr double HALO = 1.0; // the line inside it

void stroke(QPainter& p, const QRectF& box, double radius, double inset, double width, QColor c) {
    const QRectF r = box.adjusted(inset, inset, -inset, -inset);
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const double rad = std::clamp(radius - inset, 0.0, std::min(r.width(), r.height()) / 2);
    p.setPen(QPen(c, width));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, rad, rad);
}

} // namespace

void draw_focus_ring(QPainter& p, const FocusShape& shape, const QColor& accent, const QColor& halo,
                     double lit) {
    if (lit <= 0.0 || shape.box.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor a = accent, h = halo;
    a.setAlphaF(float(std::min(lit, 1.0)));
    h.setAlphaF(float(std::min(lit, 1.0)));
    // Pens are centred on the path: each line is inset by half its width so it stays inside the box.
    stroke(p, shape.box, shape.radius, BAND + HALO / 2, HALO, h);
    stroke(p, shape.box, shape.radius, BAND / 2, BAND, a);
    p.restore();
}

} // namespace vorn
