#pragma once
// TitleButton: one of the title bar's five square buttons (info, theme, minimise, maximise, close). A glyph
// drawn by code on a flat background that tints on hover; the close button tints red. A click completes
// on a release inside the button after a press on it; Space, Return or Enter press it from the keyboard.
#include <utility>

#include <QColor>
#include <QImage>

#include "chrome/glyphs.h"
#include "widgets/hoverglow.h"
#include "widgets/themed.h"

namespace vorn {

// The close button's hover background.
inline const QColor CLOSE_HOT = QColor(0xe4, 0x37, 0x4f);

struct TitleButtonOptions {
    bool danger = false; // tints red on hover (the close button)
};

class TitleButton : public Themed {
    Q_OBJECT
public:
    static constexpr int W = 44;
    static constexpr int H = 40;
    static constexpr int GLYPH = 15;

    // Nothing is drawn before theme().
    TitleButton(QWidget* parent, Glyph glyph, const TitleButtonOptions& o = {});

    void set_glyph(Glyph glyph);
    // A count drawn on the glyph's corner (the downloads under way); 0 shows none.
    void set_badge(int count);
    int badge() const { return badge_; }
    // Emits clicked as a completed click does (the accessible press action).
    void activate();
    // Also gives the widget's own palette the 'panel' window colour, shown before the first picture.
    void theme(const Palette& t) override;
    // Draws the button for its palette, glyph and hover amount.
    void redraw() override;

    Glyph glyph() const { return glyph_; }
    bool danger() const { return danger_; }
    double lit() const { return glow_.lit(); }
    // The picture shown; null before the first theme().
    const QImage& photo() const { return photo_; }
    // Background and ink for palette t at hover amount lit.
    static std::pair<QColor, QColor> colours(const Palette& t, bool danger, double lit);
    // What the button does, in words, for its glyph.
    static QString action_name(Glyph glyph);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // Inside the square, clear of the neighbours it touches.
    FocusShape focus_shape() const override;

private:
    void click(QPointF at);

    Glyph glyph_;
    bool danger_;
    HoverGlow glow_{this};
    QImage photo_;
    bool pressed_ = false;
    int badge_ = 0;
};

} // namespace vorn
