#pragma once
// Toggle: the pill switch with a round knob and a caption to its right. It holds its own on/off value:
// a press anywhere on it, or Space while it has the focus, flips the value, slides the knob and emits
// toggled; setChecked puts the knob at once and emits nothing.
#include <QImage>

#include "widgets/anim.h"
#include "widgets/fonts.h"
#include "widgets/hoverglow.h"
#include "widgets/surface.h"

namespace vorn {

struct ToggleOptions {
    bool checked = false;
    QFont font = ui_font("Segoe UI", 9);
    Role on = Role::bg; // the surface it sits on
};

class Toggle : public Themed {
    Q_OBJECT
    Q_PROPERTY(bool checked READ isChecked)
public:
    static constexpr int W = 46;   // pill width
    static constexpr int H = 26;   // pill height, also the widget's height
    static constexpr int PAD = 3;  // gap between the pill's edge and the knob
    static constexpr int GAP = 12; // between the pill and the caption

    using Options = ToggleOptions;

    Toggle(QWidget* parent, const QString& text, const ToggleOptions& o = {});

    bool isChecked() const { return checked_; }
    // Shows the value at once (a running slide stops); never emits toggled.
    void setChecked(bool on);
    // A user's flip: the value changes, the 240 ms slide starts (its first step drawn), then toggled.
    void toggle();

    // The pill image and the caption colour.
    void redraw() override;

    double p() const { return p_; }
    double lit() const { return glow_.lit(); }
    // The knob's left edge at knob position p: round(PAD + p * (W - H)), halves to even.
    static int knob_at(double p);
    int knob_x() const { return knob_at(p_); }
    const QImage& photo() const { return photo_; }
    const TextItem& label() const { return label_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void toggled(bool checked);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The ring goes round the pill, which is what a pointer presses too.
    FocusShape focus_shape() const override;

private:
    void slide(double v);
    void announce();

    bool checked_;
    double p_;
    QImage photo_;
    Anim anim_{this};
    // Restarts on every enter and leave, even when already at the target.
    HoverGlow glow_{this, {.restart = true}};
    TextItem label_;
};

} // namespace vorn
