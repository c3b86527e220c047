#pragma once
// The keyboard focus ring every focusable control shows: an accent band along the inside of the
// control's outline with a thin 'card' line just inside it, so the ring still stands out where the
// control itself is filled with the accent (the primary button, a switch that is on). Stateless: the
// control base decides when, and how far the ring has faded in.
#include <QColor>
#include <QRectF>

class QPainter;

namespace vorn {

// A rounded rectangle in the control's coordinates; a circle when the box is square and the radius
// half its side.
struct FocusShape {
    QRectF box;
    double radius = 0;
};

// Draws the ring for shape at fade-in amount lit (0: nothing, 1: full): accent and halo at that opacity.
void draw_focus_ring(QPainter& p, const FocusShape& shape, const QColor& accent, const QColor& halo,
                     double lit);

} // namespace vorn
