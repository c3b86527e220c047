#include "widgets/button.h"

#include <QMouseEvent>
#include <QPainter>

namespace vorn {

Button::Button(QWidget* parent, const QString& text, std::function<void()> command, std::string kind,
               int radius, int height, int width, Role on, const QFont& font)
    : Surface(parent, radius, height, width, on), cmd_(std::move(command)), kind_(std::move(kind)) {
    label_.text = text;
    label_.font = font;
    label_.anchor = Qt::AlignCenter;
    label_.pos = QPointF(width / 2.0, height / 2.0);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(text);
}

void Button::configure(const ButtonConfig& o) {
    if (o.state)
        set_enabled(*o.state != "disabled");
    if (o.text) {
        // A caption change needs no new background: the text item alone changes.
        label_.text = *o.text;
        setAccessibleName(*o.text);
        update();
    }
    if (o.canvas.width || o.canvas.height || o.canvas.cursor)
        Surface::configure(o.canvas);
}

void Button::set_enabled(bool on) {
    enabled_ = on;
    anim_.stop();
    if (!on) {
        lit_ = 0.0;
        down_ = false;
    }
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
    redraw();
}

void Button::restyle(const Palette& t) {
    const std::string& b = t[on()];
    const std::string& accent = t[Role::accent];
    outline_.clear();
    std::string caption;
    if (!enabled_) {
        fill_ = t[Role::track];
        caption = t[Role::faint];
    } else if (kind_ == "primary") {
        fill_ = down_ ? t[Role::accentdark] : mix(accent, mix(accent, t[Role::accent2], 0.6), lit_);
        caption = t[Role::btntext];
    } else if (kind_ == "ghost") {
        fill_ = down_ ? mix(b, accent, 0.24) : mix(b, mix(b, accent, 0.14), lit_);
        caption = mix(t[Role::dim], accent, lit_);
    } else {
        const std::string& card = t[Role::card];
        fill_ = down_ ? mix(card, accent, 0.22) : mix(card, mix(card, accent, 0.12), lit_);
        outline_ = mix(t[Role::border], accent, 0.45 * lit_);
        caption = mix(t[Role::text], accent, lit_);
    }
    label_.colour = qcolour(caption);
}

void Button::relayout(int w, int h) {
    label_.pos = QPointF(w / 2.0, h / 2.0 + (down_ ? 1 : 0));
}

void Button::paint_items(QPainter& p) {
    label_.draw(p);
}

void Button::glow(double target) {
    if (!enabled_ || lit_ == target)
        return;
    const double start = lit_;
    anim_.run(150, [this, start, target](double k) { set_lit(start + (target - start) * k); });
}

void Button::set_lit(double v) {
    lit_ = v;
    redraw();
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
    if (inside && cmd_)
        cmd_();
}

void Button::enterEvent(QEnterEvent* e) {
    Surface::enterEvent(e);
    glow(1.0);
}

void Button::leaveEvent(QEvent* e) {
    Surface::leaveEvent(e);
    glow(0.0);
}

void Button::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        press();
}

void Button::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        release(e->position());
}

} // namespace vorn
