#pragma once
// HoverGlow: the eased 0..1 'lit' amount a control blends its colours by while the pointer is over it
// (or, for a text field, while it holds the focus). Each step redraws the owner; a new target starts from
// where the glow stands, so a quick in and out never jumps.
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
    double lit_ = 0.0;
    Anim anim_;
};

} // namespace vorn
