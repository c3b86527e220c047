#pragma once
// HoverGlow: the eased 0..1 'lit' amount a control blends its colours by while the pointer is over it
// (or, for a text field, while it holds the focus). Each step redraws the owner; a new target starts from
// where the glow stands, so a quick in and out never jumps. The toolkit holds the leave back while a
// button is down, so a press dragged off the owner fades the glow on the motion that leaves it, and a
// drag back in lights it again.
#include <QObject>

#include "widgets/anim.h"

namespace vorn {

class Themed;

struct GlowOptions {
    int ms = 150;
    // A new target restarts the tween even when the glow already stands there.
    bool restart = false;
    // Follows the pointer entering and leaving the owner.
    bool hover = true;
    // Each step redraws the owner's picture; false only schedules a paint, for what is painted live.
    bool redraw = true;
};

class HoverGlow : public QObject {
    Q_OBJECT
public:
    explicit HoverGlow(Themed* owner, GlowOptions o = {});

    double lit() const { return lit_; }
    bool running() const { return anim_.running(); }
    // Glides towards target (0 or 1); ignored while disabled.
    void to(double target);
    // Disabling stops the glow and puts it at rest; enabling stops it where it stands.
    void set_enabled(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Themed* owner_;
    GlowOptions o_;
    bool enabled_ = true;
    bool inside_ = false;
    double lit_ = 0.0;
    Anim anim_;
};

} // namespace vorn
