#include "widgets/themed.h"

#include <QEvent>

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

bool Themed::event(QEvent* e) {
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
    if (text.isValid())
        p.setColor(QPalette::WindowText, text);
    w->setPalette(p);
}

} // namespace vorn
