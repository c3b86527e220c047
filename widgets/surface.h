#pragma once
// Surface: the base of the rounded controls. A widget whose picture is one flattened image (its
// background shape, from surface() in shapes.h) drawn over the colour of what lies behind it (role
// `on`), with the control's own items (text, embedded fields) above it.
//
// The themed-element protocol, with the names used here:
//   theme(t)        store the palette, take the background colour of role `on`, redraw
//   redraw()        the control's repaint: restyle, then (when laid out) the image, then relayout.
//                   Named so to keep it apart from QWidget::repaint, which only schedules a paint.
//   restyle(t)      choose fill/outline and item colours for palette t and the current state
//   relayout(w, h)  place the control's items for size w x h
// redraw() does nothing before the first theme(t); every size change calls it.
#include <optional>
#include <string>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "widgets/palette.h"

class QPainter;

namespace vorn {

// A palette colour ("#rrggbb") as a QColor.
QColor qcolour(std::string_view hex);

// A text item of a canvas: drawn at pos by its anchor. anchor uses Qt's alignment flags as the anchor
// point of the text's box: Qt::AlignCenter = centre, Qt::AlignLeft | Qt::AlignVCenter = left middle,
// Qt::AlignRight | Qt::AlignVCenter = right middle, Qt::AlignLeft | Qt::AlignTop = top left, and so on.
// With wrap > 0 the text wraps at that width; otherwise it is one line.
struct TextItem {
    QString text;
    QFont font;
    QColor colour;
    QPointF pos;
    Qt::Alignment anchor = Qt::AlignCenter;
    int wrap = 0;

    // The box the text occupies, measured with its font.
    QRectF bounds() const;
    void draw(QPainter& p) const;
};

// Options every canvas understands; configure() applies those that are set. Meant for designated
// initialisers: configure({.cursor = Qt::PointingHandCursor}).
struct CanvasOptions {
    std::optional<int> width{};  // requested width (the layout may stretch it)
    std::optional<int> height{}; // requested height (fixed)
    std::optional<Qt::CursorShape> cursor{};
};

class Surface : public QWidget {
    Q_OBJECT
public:
    // A widget with a requested size of width x height (the height fixed, the width stretchable), no
    // focus, that repaints on every size change.
    explicit Surface(QWidget* parent = nullptr, int radius = 12, int height = 40, int width = 10,
                     Role on = Role::bg);

    virtual void theme(const Palette& t);
    virtual void redraw();
    virtual void restyle(const Palette& t);
    virtual void relayout(int w, int h);

    void configure(const CanvasOptions& o);

    // The palette of the last theme(t); nullptr before the first.
    const Palette* themed() const { return t_ ? &*t_ : nullptr; }
    int radius() const { return radius_; }
    Role on() const { return on_; }
    const std::string& fill() const { return fill_; }
    const std::string& outline() const { return outline_; }
    int bw() const { return bw_; }
    // The image shown; null until the first redraw() at a size above 1 x 1.
    const QImage& photo() const { return photo_; }
    // The colour behind the control (role `on`), invalid before the first theme(t).
    QColor background() const { return bg_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Draws the control's own items over the image; the base draws nothing.
    virtual void paint_items(QPainter& p);

    std::string fill_ = "#ffffff";
    std::string outline_;
    int bw_ = 1;

private:
    int radius_;
    Role on_;
    std::optional<Palette> t_;
    QColor bg_;
    QImage photo_;
    QSize req_;
};

// Gives the kit's controls their accessible roles (button, check box, progress bar, label). Controls
// call it themselves; calling it again does nothing.
void install_kit_accessibility();

} // namespace vorn
