#include "widgets/themed.h"

#include "widgets/accessible.h"

namespace vorn {

Themed::Themed(QWidget* parent, Role on) : QWidget(parent), on_(on) {
    setFocusPolicy(Qt::NoFocus);
    install_accessibility();
}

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

void set_colours(QWidget* w, const QColor& window, const QColor& text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, window);
    if (text.isValid())
        p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
}

} // namespace vorn
