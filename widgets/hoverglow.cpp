/*
 * Turns pointer events on the owner into tweens of lit_, each step asking the owner to repaint.
 * The event filter is installed only with the hover option; without it, the glow moves only
 * through calls to to().
 */
#include "widgets/hoverglow.h"

#include <QEvent>
#include <QMouseEvent>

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
    // The captured start keeps a reversal smooth: turning back at 0.4 towards 0 gives 0.2 at k =
    // 0.5.
    anim_.run(o_.ms, [this, start, target](double k) {
        lit_ = start + (target - start) * k;
        if (o_.redraw)
            owner_->redraw();
        else
            owner_->update();
    });
}

void HoverGlow::set_enabled(bool on) {
    enabled_ = on;
    // Stopped first, so that no later step overwrites the resting value.
    anim_.stop();
    if (!on)
        lit_ = 0.0;
}

bool HoverGlow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == owner_) {
        switch (e->type()) {
        case QEvent::Enter:
            inside_ = true;
            to(1.0);
            break;
        case QEvent::Leave:
            inside_ = false;
            to(0.0);
            break;
        case QEvent::MouseMove: {
            const auto* m = static_cast<QMouseEvent*>(e);
            const bool inside = owner_->rect().contains(m->position().toPoint());
            // Acts only when a drag crosses the edge, so further motion on the same side starts no
            // new tween.
            if (m->buttons() != Qt::NoButton && inside != inside_) {
                inside_ = inside;
                to(inside ? 1.0 : 0.0);
            }
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, e);
}

} // namespace vorn
