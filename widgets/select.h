#pragma once
// Select: the rounded drop-down chooser. It shows the current value and a chevron; a press drops down a
// Menu with one row per value, unavailable values greyed with their reason.
//
// Keys, while it has the focus: Space, Return, Enter or Alt+Down drop the menu down; Up and Down change
// the value without it, skipping unavailable values, and Home and End go to the first and last available
// one. The open menu takes no keys itself: they reach the focused select, where Up and Down move the
// highlight and Return, Enter or Space choose the highlighted row (Escape closes the menu from anywhere).
#include <array>
#include <map>
#include <string>
#include <vector>

#include <QFont>
#include <QPointF>
#include <QPointer>

#include "widgets/anim.h"
#include "widgets/fonts.h"
#include "widgets/hoverglow.h"
#include "widgets/surface.h"

namespace vorn {

class Menu;

// The chevron of a w x h select at turn 0.0 (a V pointing down) to 1.0 (pointing up). It flips through a
// flat line half-way rather than rotating.
std::array<QPointF, 3> chevron_points(double w, double h, double turn);

// Value -> reason, for the values that cannot be chosen at the moment.
using Notes = std::map<std::string, std::string>;

struct SelectOptions {
    int radius = 12;
    int height = 40;
    int width = 10;
    QFont font = ui_font("Segoe UI", 10);
    Role on = Role::bg; // the surface it sits on
    // When set, the values are shown (label, menu, screen reader) translated in this context; they stay as
    // they are everywhere else, so a file that keeps them keeps the English source text.
    const char* context = nullptr;
};

class Select : public Surface {
    Q_OBJECT
public:
    using Options = SelectOptions;

    Select(QWidget* parent, std::vector<std::string> values, const SelectOptions& o = {});
    ~Select() override;

    const std::string& get() const { return value_; }
    // Makes value current when it is one of the values, else keeps the current one; the label shows the
    // current value either way. Never emits valueChanged: this is how saved choices come back.
    void set(const std::string& value);
    // Replaces the unavailable values. The current value stays, even when it is now unavailable. Takes
    // effect the next time the menu opens; nothing is repainted.
    void set_notes(const Notes& notes = {});
    // Drops the menu down, unless one is open for this select or the select has no palette yet.
    void open();
    // Turns the chevron towards open (up) or closed (down) over 180 ms.
    void set_open(bool opened);
    // A user's step to the next (dir > 0) or previous available value, or to the first or last available
    // one; emits valueChanged when the value changes. Nothing happens at the ends.
    void step(int dir);
    void to_end(bool last);
    // A user's choice of value, as from the menu; false (and nothing changes) for a value that is not one
    // of the list or is unavailable.
    bool pick(const std::string& value);

    void restyle(const Palette& t) override;
    void relayout(int w, int h) override;

    const std::vector<std::string>& values() const { return values_; }
    // How value is shown, and the value shown as text (empty when none is).
    QString shown(const std::string& value) const;
    std::string value_of(const QString& text) const;
    const Notes& notes() const { return notes_; }
    const QFont& font() const { return font_; }
    double lit() const { return glow_.lit(); }
    double turn() const { return turn_; }
    // The menu open for this select, if any.
    Menu* menu() const;
    const TextItem& label() const { return label_; }
    // At least the width asked for, and wide enough to show its longest value whole.
    QSize sizeHint() const override;
    // The chevron's three points and colour.
    const std::array<QPointF, 3>& arrow() const { return arrow_; }
    const QColor& arrow_colour() const { return arrow_colour_; }

Q_SIGNALS:
    // A user chose a value other than the current one from the menu.
    void valueChanged(const QString& value);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paint_items(QPainter& p) override;

private:
    friend class Menu;
    void set_turn(double v);
    void chose(const std::string& value);
    bool available(std::size_t i) const;
    // Keys for the open menu; false for keys it leaves alone.
    bool menu_key(QKeyEvent* e);

    std::vector<std::string> values_;
    QFont font_;
    const char* context_ = nullptr;
    std::string value_;
    double turn_ = 0.0;
    QPointer<Menu> menu_;
    Notes notes_;
    HoverGlow glow_{this};
    Anim spin_;
    TextItem label_;
    std::array<QPointF, 3> arrow_{};
    QColor arrow_colour_;
};

} // namespace vorn
