/*
 * Holds the palette, background colour and keyboard focus ring that a derived control paints with.
 * A palette enters through theme, which stores it and calls the virtual redraw; until then the
 * base redraw returns early and paint_ring draws nothing. Focus, mouse and key events are examined
 * in event before QWidget dispatches them, and two flags carry the result: ring_on_ for the ring
 * wanted now, by_keys_ for whether it returns with the window.
 */
#include "widgets/themed.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include "widgets/accessible.h"
#include "widgets/hoverglow.h"

namespace vorn {

Themed::Themed(QWidget* parent, Role on) : QWidget(parent), on_(on) {
    setFocusPolicy(Qt::NoFocus);
    install_accessibility();
}

Themed::~Themed() = default;

void Themed::theme(const Palette& t) {
    t_ = t;
    bg_ = t[on_];
    redraw();
}

void Themed::redraw() {
    if (!t_)
        return;
    restyle(*t_);
    update();
}

void Themed::restyle(const Palette&) {}

void Themed::set_focusable(bool on) {
    // Built on the first call that enables focus and kept afterwards, so disabling and enabling
    // again reuses it; until then ring() reads 0.
    if (on && !ring_)
        ring_ = std::make_unique<HoverGlow>(this, GlowOptions{.hover = false, .redraw = false});
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    // Changing the policy does not take away focus already held, so it is dropped here.
    if (!on && hasFocus())
        clearFocus();
}

double Themed::ring() const {
    return ring_ ? ring_->lit() : 0.0;
}

void Themed::show_ring(bool on) {
    ring_on_ = on;
    if (ring_)
        ring_->to(on ? 1.0 : 0.0);
}

bool Themed::is_activation(const QKeyEvent* e) {
    const int k = e->key();
    // Enter on the numeric keypad carries KeypadModifier, so that bit is masked out before testing
    // for no modifiers.
    return (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
           (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter);
}

void Themed::paint_ring(QPainter& p) const {
    if (t_ && ring() > 0.0)
        draw_focus_ring(p, focus_shape(), (*t_)[Role::accent], (*t_)[Role::card], ring());
}

FocusShape Themed::focus_shape() const {
    return {QRectF(rect()), 0};
}

bool Themed::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::PopupFocusReason)
            break;
        // Window activation leaves by_keys_ alone: a control reached by Tab gets its ring back
        // when the user returns to the window, one focused by mouse does not.
        if (why == Qt::MouseFocusReason)
            by_keys_ = false;
        else if (why != Qt::ActiveWindowFocusReason)
            by_keys_ = true;
        show_ring(by_keys_);
        break;
    }
    case QEvent::FocusOut: {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::PopupFocusReason)
            break;
        if (why != Qt::ActiveWindowFocusReason)
            by_keys_ = false;
        show_ring(false);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (ring_on_) {
            by_keys_ = false;
            show_ring(false);
        }
        break;
    case QEvent::KeyPress:
        if (hasFocus() && !ring_on_) {
            by_keys_ = true;
            show_ring(true);
        }
        break;
    default:
        break;
    }
    const bool moved = e->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
                       || e->type() == QEvent::DevicePixelRatioChange
#endif
        ;
    const bool handled = QWidget::event(e);
    // The pictures were made for the old screen's ratio; a screen of the same ratio finds them cached.
    if (moved)
        redraw();
    return handled;
}

void set_colours(QWidget* w, const QColor& window, const QColor& text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, window);
    // The default text is an invalid colour, which leaves the widget's own text colour in place.
    if (text.isValid())
        p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
}

void Themed::set_opaque() {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Themed::fill_background(QPainter& p) const {
    p.fillRect(rect(), bg_.isValid() ? bg_ : palette().window().color());
}

} // namespace vorn
