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
//
// Keyboard focus lives here too. A control made focusable joins the Tab order only (a pointer press
// never moves the focus, so the text field a user types in keeps it while they click about), and shows
// the focus ring over its own picture while it holds the focus by keyboard: Tab, a shortcut or an
// assistive tool. A pointer press on the control hides the ring until the next key; a pop-up opening or
// closing changes nothing, because the focus has not really gone anywhere.
#include <memory>
#include <optional>

#include <QColor>
#include <QWidget>

#include "widgets/focusring.h"
#include "widgets/palette.h"

class QKeyEvent;
class QPainter;

namespace vorn {

class HoverGlow;

class Themed : public QWidget {
    Q_OBJECT
public:
    // on: the role of what lies behind the control, whose colour shows around its shape.
    explicit Themed(QWidget* parent = nullptr, Role on = Role::bg);
    ~Themed() override;

    virtual void theme(const Palette& t);
    virtual void redraw();
    virtual void restyle(const Palette& t);

    // The palette of the last theme(t); nullptr before the first.
    const Palette* themed() const { return t_ ? &*t_ : nullptr; }
    Role on() const { return on_; }
    // The colour behind the control (role `on`), invalid before the first theme(t).
    QColor background() const { return bg_; }

    // Takes the control into the Tab order, or out of it (dropping the focus if it has it).
    void set_focusable(bool on);
    // How far the focus ring has faded in, 0..1; 0 for a control that cannot take the focus.
    double ring() const;
    // Whether the ring is showing or fading in.
    bool ring_shown() const { return ring_on_; }

    // Space, Return or Enter with no modifier: the keys that press a button.
    static bool is_activation(const QKeyEvent* e);

protected:
    bool event(QEvent* e) override;
    // Where the ring goes; the base follows the whole widget with square corners.
    virtual FocusShape focus_shape() const;
    // Draws the ring as far as it has faded in; the last thing a control's paint does, so the ring lies
    // over everything it shows.
    void paint_ring(QPainter& p) const;
    // Shows or hides the ring by hand, for a control whose focus moves inside it (the slider's handles).
    void show_ring(bool on);
    // For a control whose paint starts with fill_background: the toolkit then paints nothing of the
    // parent behind it, which a theme fade would otherwise pay for a second time under every control.
    void set_opaque();
    // The whole rectangle in the colour behind the control; before the first theme, the inherited window
    // colour, so an opaque control never shows what was in the window's buffer.
    void fill_background(QPainter& p) const;

private:
    Role on_;
    std::optional<Palette> t_;
    QColor bg_;
    std::unique_ptr<HoverGlow> ring_;
    bool ring_on_ = false;
    // The focus came from the keyboard, so the ring comes back when the window is active again.
    bool by_keys_ = false;
};

// The window colour of a plain Qt widget a themed part owns (a label, a frame), and its text colour when
// one is given.
void set_colours(QWidget* w, const QColor& window, const QColor& text = {});

} // namespace vorn
