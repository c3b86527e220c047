#pragma once
// Toggle: the pill switch with a round knob and a caption to its right. Its value is a bool shared with
// the owner through a std::shared_ptr<bool>: the switch reads it when built and flips it on a press;
// the owner reads it whenever it likes. A change made elsewhere is not drawn until the next flip.
#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QWidget>

#include "widgets/palette.h"
#include "widgets/anim.h"
#include "widgets/fonts.h"
#include "widgets/surface.h"

namespace vorn {

class Toggle : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool checked READ value)
public:
    static constexpr int W = 46;  // pill width
    static constexpr int H = 26;  // pill height, also the widget's height
    static constexpr int PAD = 3; // gap between the pill's edge and the knob

    // A null variable gets a fresh one (false).
    Toggle(QWidget* parent, const QString& text, std::shared_ptr<bool> variable,
           std::function<void()> command = {}, const QFont& font = ui_font("Segoe UI", 9));

    void theme(const Palette& t);
    // The switch's repaint: the pill image and the caption colour. Nothing before the first theme(t).
    void redraw();
    // Flips the variable, starts the 240 ms slide (its first step drawn), then runs the command.
    void flip();

    bool value() const { return *var_; }
    const std::shared_ptr<bool>& variable() const { return var_; }
    double p() const { return p_; }
    double lit() const { return lit_; }
    // The knob's left edge at knob position p: round(PAD + p * (W - H)), halves to even.
    static int knob_at(double p);
    int knob_x() const { return knob_at(p_); }
    const QImage& photo() const { return photo_; }
    const TextItem& label() const { return label_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void slide(double v);
    void glow(double target);
    void set_lit(double v);

    std::shared_ptr<bool> var_;
    std::function<void()> cmd_;
    std::optional<Palette> t_;
    double p_;
    double lit_ = 0.0;
    QImage photo_;
    QColor bg_;
    Anim anim_{this};
    Anim glow_{this};
    TextItem label_;
};

} // namespace vorn
