#pragma once
// Button: a rounded push button with three looks (at rest, hovered, held down) whose fill glides between
// them. A click completes on a release inside the button, edges included; Space, Return or Enter press it
// from the keyboard.
#include <QString>

#include "widgets/fonts.h"
#include "widgets/hoverglow.h"
#include "widgets/surface.h"

namespace vorn {

enum class ButtonKind { primary, ghost, soft };

struct ButtonOptions {
    ButtonKind kind = ButtonKind::soft;
    int radius = 12;
    int height = 40;
    int width = 10;
    Role on = Role::bg;
    QFont font = ui_font("Segoe UI", 10);
};

class Button : public Surface {
    Q_OBJECT
    Q_PROPERTY(bool kitEnabled READ enabled)
public:
    using Kind = ButtonKind;
    using Options = ButtonOptions;

    explicit Button(QWidget* parent, const QString& text = {}, const ButtonOptions& o = {});

    // Disabling drops the glow and a press in progress; the button then ignores the pointer and the keys.
    // It keeps its place in the Tab order and the focus, so a keyboard user is not thrown elsewhere while
    // the work it started runs.
    void set_enabled(bool on);
    // A new caption, which is also the accessible name.
    void set_text(const QString& text);
    // A press from the keyboard or an assistive tool: emits clicked when enabled.
    void activate();

    void restyle(const Palette& t) override;
    void relayout(int w, int h) override;
    // At least the width asked for, and wide enough for the caption.
    QSize sizeHint() const override;

    // The caption is cut short of this much on each side, and asks for this much air on each side.
    static constexpr int CAPTION_INSET = 8;
    static constexpr int CAPTION_AIR = 16;

    bool enabled() const { return enabled_; }
    bool down() const { return down_; }
    double lit() const { return glow_.lit(); }
    Kind kind() const { return kind_; }
    const TextItem& label() const { return label_; }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paint_items(QPainter& p) override;

private:
    void press();
    void release(QPointF at);

    Kind kind_;
    bool enabled_ = true;
    bool down_ = false;
    HoverGlow glow_{this};
    TextItem label_;
};

} // namespace vorn
