#pragma once
// Surface: the base of the rounded controls. A themed widget whose picture is one flattened image (its
// background shape, from surface() in shapes.h) drawn over the colour of what lies behind it (role `on`),
// with the control's own items (text, embedded fields) above it.
//
// On top of the Themed protocol:
//   restyle(t)      also chooses fill and outline
//   relayout(w, h)  places the control's items for size w x h
// redraw() restyles, then (when laid out) builds the image and relayouts; every size change calls it.
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "widgets/themed.h"

class QPainter;

namespace vorn {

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

// The shape and requested size of a surface.
struct SurfaceShape {
    int radius = 12;
    int height = 40; // fixed
    int width = 10;  // requested; the layout may stretch it
    Role on = Role::bg;
};

class Surface : public Themed {
    Q_OBJECT
public:
    explicit Surface(QWidget* parent = nullptr, const SurfaceShape& shape = {});

    void redraw() override;
    void restyle(const Palette& t) override;
    virtual void relayout(int w, int h);

    int radius() const { return radius_; }
    const QColor& fill() const { return fill_; }
    // Invalid for none.
    const QColor& outline() const { return outline_; }
    int bw() const { return bw_; }
    // The image shown; null until the first redraw() at a size above 1 x 1.
    const QImage& photo() const { return photo_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Draws the control's own items over the image; the base draws nothing.
    virtual void paint_items(QPainter& p);
    // The ring follows the rounded shape.
    FocusShape focus_shape() const override;

    QColor fill_ = QColor(0xff, 0xff, 0xff);
    QColor outline_;
    int bw_ = 1;

private:
    // What the photo's coverage depends on: never the colours, so a fade keeps the same see-through parts.
    struct Coverage {
        QSize size;
        int radius = 0;
        bool fill = false;
        bool outline = false;
        int bw = 0;
        double dpr = 0;
        bool operator==(const Coverage&) const = default;
    };
    // The logical rectangles that hold every pixel the photo does not wholly cover (a little more is
    // harmless): the background is filled there alone, since the photo replaces every other pixel.
    void find_see_through();

    int radius_;
    QImage photo_;
    QSize req_;
    Coverage coverage_;
    std::vector<QRect> see_through_; // empty: fill everything
};

} // namespace vorn
