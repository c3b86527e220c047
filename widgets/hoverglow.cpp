#include "widgets/hoverglow.h"

#include <QEvent>

#include "widgets/themed.h"

namespace vorn {

HoverGlow::HoverGlow(Themed* owner, GlowOptions o) : owner_(owner), o_(o), anim_(owner) {
    if (o_.hover)
        owner->installEventFilter(this);
}

void HoverGlow::to(double target) {
    if (!enabled_ || (!o_.restart && lit_ == target))
        return;
    const double start = lit_;
    anim_.run(o_.ms, [this, start, target](double k) {
        lit_ = start + (target - start) * k;
        owner_->redraw();
    });
}

void HoverGlow::set_enabled(bool on) {
    enabled_ = on;
    anim_.stop();
    if (!on)
        lit_ = 0.0;
}

bool HoverGlow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == owner_) {
        if (e->type() == QEvent::Enter)
            to(1.0);
        else if (e->type() == QEvent::Leave)
            to(0.0);
    }
    return QObject::eventFilter(watched, e);
}

} // namespace vorn
