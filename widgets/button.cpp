/*
 * Implements a push button's input, colours and caption. The pointer goes through press and
 * release, while the keyboard and assistive tools go through activate; both routes end in clicked
 * and both check enabled_. restyle works out the colours from enabled_, down_ and the hover glow,
 * and relayout places the caption, so a change to those flags is followed by redraw().
 */
#include "widgets/button.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/fittext.h"

namespace vorn {

Button::Button(QWidget* parent, const QString& text, const ButtonOptions& o)
    : Surface(parent, {.radius = o.radius, .height = o.height, .width = o.width, .on = o.on}), kind_(o.kind) {
    label_.text = text;
    label_.font = o.font;
    label_.anchor = Qt::AlignCenter;
    label_.pos = QPointF(o.width / 2.0, o.height / 2.0);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(text);
    set_focusable(true);
}

void Button::set_enabled(bool on) {
    enabled_ = on;
    glow_.set_enabled(on);
    // Forgetting the press means that a release arriving later finds down_ false and emits no
    // click, even if the button has been enabled again by then.
    if (!on)
        down_ = false;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    redraw();
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        // This set names the flags that changed, not their new values, so disabled is true here
        // for enabling as well.
        changed.disabled = true;
        QAccessibleStateChangeEvent ev(this, changed);
        QAccessible::updateAccessibility(&ev);
    }
}

void Button::set_text(const QString& text) {
    if (label_.text == text)
        return;
    label_.text = text;
    setAccessibleName(text);
    // The size hint depends on the caption, so the layout has to ask for it again.
    updateGeometry();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent ev(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&ev);
    }
}

void Button::activate() {
    if (enabled_)
        Q_EMIT clicked();
}

void Button::restyle(const Palette& t) {
    const QColor& b = t[on()];
    const QColor& accent = t[Role::accent];
    const double lit = glow_.lit();
    outline_ = QColor();
    QColor caption;
    // Disabled comes before the kind: all three kinds then look the same, without an outline.
    if (!enabled_) {
        fill_ = t[Role::track];
        caption = t[Role::faint];
        label_.colour = caption;
        return;
    }
    // While the button is held, the fill uses a fixed weight and ignores lit. Only soft has an
    // outline, and its weight grows with the glow: 0.45 * 0.5 = 0.225 at half light.
    switch (kind_) {
    case Kind::primary:
        fill_ = down_ ? t[Role::accentdark] : mix(accent, mix(accent, t[Role::accent2], 0.6), lit);
        caption = t[Role::btntext];
        break;
    case Kind::ghost:
        fill_ = down_ ? mix(b, accent, 0.24) : mix(b, mix(b, accent, 0.14), lit);
        caption = mix(t[Role::dim], accent, lit);
        break;
    case Kind::soft: {
        const QColor& card = t[Role::card];
        fill_ = down_ ? mix(card, accent, 0.22) : mix(card, mix(card, accent, 0.12), lit);
        outline_ = mix(t[Role::border], accent, 0.45 * lit);
        caption = mix(t[Role::text], accent, lit);
        break;
    }
    }
    label_.colour = caption;
}

QSize Button::sizeHint() const {
    // Asks for room for its caption with air on both sides; a layout that gives less gets it cut.
    const int caption =
        static_cast<int>(std::ceil(QFontMetricsF(label_.font).horizontalAdvance(label_.text)));
    const QSize asked = Surface::sizeHint();
    // A caption 70.2 wide is rounded up to 71 and asks for 71 + 32 = 103. Painting allows 103 - 16
    // = 87, so it fits whole.
    return {std::max(asked.width(), caption + 2 * CAPTION_AIR), asked.height()};
}

void Button::relayout(int w, int h) {
    // A held button shows its caption one pixel lower.
    label_.pos = QPointF(w / 2.0, h / 2.0 + (down_ ? 1 : 0));
}

void Button::paint_items(QPainter& p) {
    fit_text(this, label_, width() - 2 * CAPTION_INSET).draw(p);
}

void Button::press() {
    if (!enabled_)
        return;
    down_ = true;
    redraw();
}

void Button::release(QPointF at) {
    if (!enabled_ || !down_)
        return;
    down_ = false;
    redraw();
    // The release reaches the button that took the press wherever the pointer is; only a release
    // inside, edges included, completes the click.
    const bool inside = at.x() >= 0 && at.x() <= width() && at.y() >= 0 && at.y() <= height();
    // The signal comes last, so a slot already finds the button up.
    if (inside)
        Q_EMIT clicked();
}

void Button::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        press();
}

void Button::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        release(e->position());
}

void Button::keyPressEvent(QKeyEvent* e) {
    // Keys that do not press the button go to the base class; a repeat of one that does is
    // swallowed here.
    if (!is_activation(e)) {
        Surface::keyPressEvent(e);
        return;
    }
    // A held key repeats; one press is one click.
    if (!e->isAutoRepeat())
        activate();
}

} // namespace vorn
