#pragma once
// Themed: the base of every control that paints itself in the palette, and the one interface a window
// walks (findChildren<Themed*>) to recolour all of them at once.
//
// The protocol, with the names used here:
//   theme(t)     store the palette, take the background colour of role `on`, redraw
//   redraw()     the control's repaint for the stored palette and its state. Named so to keep it apart
//                from QWidget::repaint, which only schedules a paint. Does nothing before the first
//                theme(t); the base restyles and schedules a paint.
//   restyle(t)   choose the colours for palette t and the current state
//
// Pictures are drawn at the device pixel ratio of the window's screen (devicePixelRatio()); when the
// window moves to a screen with another ratio every control redraws at the new one.
#include <optional>

#include <QColor>
#include <QWidget>

#include "widgets/palette.h"

namespace vorn {

class Themed : public QWidget {
    Q_OBJECT
public:
    // on: the role of what lies behind the control, whose colour shows around its shape.
    explicit Themed(QWidget* parent = nullptr, Role on = Role::bg);

    virtual void theme(const Palette& t);
    virtual void redraw();
    virtual void restyle(const Palette& t);

    // The palette of the last theme(t); nullptr before the first.
    const Palette* themed() const { return t_ ? &*t_ : nullptr; }
    Role on() const { return on_; }
    // The colour behind the control (role `on`), invalid before the first theme(t).
    QColor background() const { return bg_; }

protected:
    bool event(QEvent* e) override;

private:
    Role on_;
    std::optional<Palette> t_;
    QColor bg_;
};

// The window colour of a plain Qt widget a themed part owns (a label, a frame), and its text colour when
// one is given.
void set_colours(QWidget* w, const QColor& window, const QColor& text = {});

} // namespace vorn
