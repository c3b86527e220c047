#include "widgets/toggle.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>

#include "widgets/shapes.h"

#include "base/numeric.h"

namespace vorn {

Toggle::Toggle(QWidget* parent, const QString& text, std::shared_ptr<bool> variable,
               std::function<void()> command, const QFont& font)
    : QWidget(parent), var_(variable ? std::move(variable) : std::make_shared<bool>(false)),
      cmd_(std::move(command)), p_(*var_ ? 1.0 : 0.0) {
    label_.text = text;
    label_.font = font;
    label_.anchor = Qt::AlignLeft | Qt::AlignVCenter;
    label_.pos = QPointF(W + 12, H / 2.0);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(text);
    resize(sizeHint());
    install_kit_accessibility();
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

void Toggle::theme(const Palette& t) {
    t_ = t;
    bg_ = qcolour(t[Role::bg]);
    redraw();
}

void Toggle::redraw() {
    if (!t_)
        return;
    const Palette& t = *t_;
    const int knob = H - 2 * PAD;
    const std::string off = mix(t[Role::track], t[Role::accent], 0.18 * lit_);
    // Track and knob in one image: a knob laid over the track separately would show the background
    // colour through its soft edge.
    photo_ = layered({
        ShapePart{0, 0, W, H, H / 2, mix(off, t[Role::accent], p_), {}, 0},
        ShapePart{knob_x(), PAD, knob, knob, knob / 2, t[Role::btntext], {}, 0},
    });
    label_.colour = qcolour(mix(t[Role::dim], t[Role::text], std::max(p_, lit_)));
    update();
}

void Toggle::flip() {
    *var_ = !*var_;
    const double start = p_;
    const double target = *var_ ? 1.0 : 0.0;
    anim_.run(240, [this, start, target](double k) { slide(start + (target - start) * k); });
    if (cmd_)
        cmd_();
}

void Toggle::slide(double v) {
    p_ = v;
    redraw();
}

void Toggle::glow(double target) {
    // Always restarts, even when already at the target.
    const double start = lit_;
    glow_.run(150, [this, start, target](double k) { set_lit(start + (target - start) * k); });
}

void Toggle::set_lit(double v) {
    lit_ = v;
    redraw();
}

void Toggle::paintEvent(QPaintEvent*) {
    if (!t_)
        return;
    QPainter p(this);
    if (bg_.isValid())
        p.fillRect(rect(), bg_);
    if (!photo_.isNull())
        p.drawImage(0, 0, photo_);
    label_.draw(p);
}

void Toggle::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        flip();
}

void Toggle::enterEvent(QEnterEvent* e) {
    QWidget::enterEvent(e);
    glow(1.0);
}

void Toggle::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    glow(0.0);
}

} // namespace vorn
