#pragma once
// Button: a rounded push button with three looks (at rest, hovered, held down) whose fill glides between
// them. Kinds "primary", "ghost" and "soft"; any other kind looks like "soft".
#include <functional>
#include <optional>
#include <string>

#include <QString>

#include "widgets/anim.h"
#include "widgets/fonts.h"
#include "widgets/surface.h"

namespace vorn {

// What configure() understands: state ("disabled" disables, any other value enables), the caption, and
// canvas options, which are passed on only when some are set.
struct ButtonConfig {
    std::optional<std::string> state{};
    std::optional<QString> text{};
    CanvasOptions canvas{};
};

class Button : public Surface {
    Q_OBJECT
    Q_PROPERTY(bool kitEnabled READ enabled)
public:
    Button(QWidget* parent, const QString& text = {}, std::function<void()> command = {},
           std::string kind = "soft", int radius = 12, int height = 40, int width = 10, Role on = Role::bg,
           const QFont& font = ui_font("Segoe UI", 10));

    void configure(const ButtonConfig& o);
    void config(const ButtonConfig& o) { configure(o); }
    // Stops the glow; disabling also drops the glow and a press in progress.
    void set_enabled(bool on);
    void set_command(std::function<void()> command) { cmd_ = std::move(command); }

    void restyle(const Palette& t) override;
    void relayout(int w, int h) override;

    bool enabled() const { return enabled_; }
    bool down() const { return down_; }
    double lit() const { return lit_; }
    const std::string& kind() const { return kind_; }
    const TextItem& label() const { return label_; }

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paint_items(QPainter& p) override;

private:
    void glow(double target);
    void set_lit(double v);
    void press();
    void release(QPointF at);

    std::function<void()> cmd_;
    std::string kind_;
    bool enabled_ = true;
    bool down_ = false;
    double lit_ = 0.0;
    Anim anim_{this};
    TextItem label_;
};

} // namespace vorn
