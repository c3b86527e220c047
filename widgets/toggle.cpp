/*
 * Paints and drives a two-state switch. checked_ is the value and changes at once, while p_, 0 for
 * off and 1 for on, is where the knob is drawn and may lag behind. A left press or Space goes
 * through toggle, which animates p_; each step calls slide, which rebuilds the cached image in
 * redraw, and paintEvent draws that image, the caption and the focus ring.
 */
#include "widgets/toggle.h"

#include <cmath>

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/fittext.h"
#include "widgets/shapes.h"

#include "base/numeric.h"

namespace vorn {

Toggle::Toggle(QWidget* parent, const QString& text, const ToggleOptions& o)
    : Themed(parent, o.on), checked_(o.checked), p_(o.checked ? 1.0 : 0.0) {
    label_.text = text;
    label_.font = o.font;
    label_.anchor = Qt::AlignLeft | Qt::AlignVCenter;
    label_.pos = QPointF(W + GAP, H / 2.0);
    setCursor(Qt::PointingHandCursor);
    set_opaque();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(text);
    set_focusable(true);
    resize(sizeHint());
}

QSize Toggle::sizeHint() const {
    return QSize(10, H);
}

QSize Toggle::minimumSizeHint() const {
    return QSize(0, H);
}

int Toggle::knob_at(double p) {
    // With these sizes p = 0 gives 3, p = 1 gives 23 and p = 0.375 gives 10.5, rounded to 10. The
    // knob is 20 wide, so at 23 it ends 3 short of the pill's right edge.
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
    photo_ = layered(
        {
            ShapePart{0, 0, W, H, H / 2, mix(off, t[Role::accent], p_), {}, 0},
            ShapePart{knob_x(), PAD, knob, knob, knob / 2, t[Role::btntext], {}, 0},
        },
        devicePixelRatio());
    label_.colour = mix(t[Role::dim], t[Role::text], std::max(p_, lit));
    update();
}

void Toggle::setChecked(bool on) {
    // A slide still running would overwrite p_ at its next step, so it stops first.
    anim_.stop();
    const bool changed = on != checked_;
    checked_ = on;
    slide(on ? 1.0 : 0.0);
    if (changed)
        announce();
}

void Toggle::toggle() {
    checked_ = !checked_;
    // Starts from the drawn position, not the opposite end: flipped off at p_ = 0.4, the knob is
    // at 0.2 when k is 0.5.
    const double start = p_;
    const double target = checked_ ? 1.0 : 0.0;
    anim_.run(240, [this, start, target](double k) { slide(start + (target - start) * k); });
    announce();
    Q_EMIT toggled(checked_);
}

void Toggle::announce() {
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    // Marks which state bit changed, not its new value.
    changed.checked = true;
    QAccessibleStateChangeEvent ev(this, changed);
    QAccessible::updateAccessibility(&ev);
}

void Toggle::slide(double v) {
    p_ = v;
    redraw();
}

void Toggle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    fill_background(p);
    if (!themed())
        return;
    if (!photo_.isNull())
        p.drawImage(0, 0, photo_);
    fit_text(this, label_, width() - label_.pos.x()).draw(p);
    paint_ring(p);
}

void Toggle::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        toggle();
}

void Toggle::keyPressEvent(QKeyEvent* e) {
    if (e->key() != Qt::Key_Space || e->modifiers() != Qt::NoModifier) {
        Themed::keyPressEvent(e);
        return;
    }
    // Holding Space flips once; the repeats are swallowed here.
    if (!e->isAutoRepeat())
        toggle();
}

FocusShape Toggle::focus_shape() const {
    return {QRectF(0, 0, W, H), H / 2.0};
}

} // namespace vorn
