#pragma once
// TitleButton: one of the title bar's five square buttons (info, theme, minimise, maximise, close). A glyph
// drawn by code on a flat background that tints on hover; the close button tints red.
#include <functional>
#include <optional>
#include <string>

#include <QImage>
#include <QWidget>

#include "widgets/palette.h"
#include "widgets/anim.h"

namespace vorn {

// The close button's hover background.
inline constexpr const char* CLOSE_HOT = "#e4374f";

class TitleButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int W = 44;
    static constexpr int H = 40;
    static constexpr int GLYPH = 15;

    // kind: 'sun', 'moon', 'max', 'restore', 'info', 'min' or 'close'. Nothing is drawn before theme().
    TitleButton(QWidget* parent, std::string kind, std::function<void()> command = {}, bool danger = false);

    void set_kind(std::string kind);
    void set_command(std::function<void()> command) { cmd_ = std::move(command); }
    // Runs the command as a completed click does (the accessible press action).
    void activate();
    // The themed-element operation: keeps the palette, takes 'panel' as its background, redraws.
    void theme(const Palette& t);
    // Draws the button for its palette, kind and hover amount. Named so to keep it apart from
    // QWidget::repaint.
    void redraw();

    const std::string& kind() const { return kind_; }
    bool danger() const { return danger_; }
    double lit() const { return lit_; }
    const Palette* themed() const { return t_ ? &*t_ : nullptr; }
    // The picture shown; null before the first theme().
    const QImage& photo() const { return photo_; }
    // Background and ink for palette t at hover amount lit.
    static std::pair<std::string, std::string> colours(const Palette& t, bool danger, double lit);
    // What the button does, in words, for its kind.
    static QString action_name(const std::string& kind);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void glow(double target);
    void set_lit(double v);
    void click(QPointF at);

    std::string kind_;
    std::function<void()> cmd_;
    bool danger_;
    std::optional<Palette> t_;
    double lit_ = 0.0;
    QImage photo_;
    Anim anim_;
    bool pressed_ = false;
};

} // namespace vorn
