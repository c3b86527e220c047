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

} // namespace vorn
