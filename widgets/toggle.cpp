#include "widgets/toggle.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "widgets/shapes.h"

#include "base/numeric.h"

namespace vorn {

Toggle::Toggle(QWidget* parent, const QString& text, const ToggleOptions& o)
    : Themed(parent, o.on), checked_(o.checked), p_(o.checked ? 1.0 : 0.0) {
    label_.text = text;
    label_.font = o.font;
    label_.anchor = Qt::AlignLeft | Qt::AlignVCenter;
    label_.pos = QPointF(W + 12, H / 2.0);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(text);
    resize(sizeHint());
}

QSize Toggle::sizeHint() const {
    return QSize(10, H);
}

QSize Toggle::minimumSizeHint() const {
    return QSize(0, H);
}

int Toggle::knob_at(double p) {
    return round_half_even(PAD + p * (W - H));
}

void Toggle::redraw() {
    const Palette* pt = themed();
    if (!pt)
        return;
    const Palette& t = *pt;
    const int knob = H - 2 * PAD;
    const double lit = glow_.lit();
    const QColor off = mix(t[Role::track], t[Role::accent], 0.18 * lit);
    // Track and knob in one image: a knob laid over the track separately would show the background
    // colour through its soft edge.
    photo_ = layered({
        ShapePart{0, 0, W, H, H / 2, mix(off, t[Role::accent], p_), {}, 0},
        ShapePart{knob_x(), PAD, knob, knob, knob / 2, t[Role::btntext], {}, 0},
    });
    label_.colour = mix(t[Role::dim], t[Role::text], std::max(p_, lit));
    update();
}

void Toggle::setChecked(bool on) {
    anim_.stop();
    checked_ = on;
    slide(on ? 1.0 : 0.0);
}

void Toggle::toggle() {
    checked_ = !checked_;
    const double start = p_;
    const double target = checked_ ? 1.0 : 0.0;
    anim_.run(240, [this, start, target](double k) { slide(start + (target - start) * k); });
    Q_EMIT toggled(checked_);
}

void Toggle::slide(double v) {
    p_ = v;
    redraw();
}

void Toggle::paintEvent(QPaintEvent*) {
    if (!themed())
        return;
    QPainter p(this);
    p.fillRect(rect(), background());
    if (!photo_.isNull())
        p.drawImage(0, 0, photo_);
    label_.draw(p);
}

void Toggle::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        toggle();
}

} // namespace vorn
