/*
 * Keeps the whole label text and cuts it only while painting, so a new text needs no more than a
 * repaint.
 */
#include "widgets/chip.h"

#include <QPainter>

#include "widgets/fittext.h"

namespace vorn {

Chip::Chip(QWidget* parent, const ChipOptions& o)
    : Surface(parent, {.radius = o.radius, .height = o.height, .width = o.width}) {
    label_.font = o.font;
    label_.anchor = Qt::AlignLeft | Qt::AlignVCenter;
    // paint_items takes both margins from this inset: a chip 100 wide leaves 70 for the text.
    label_.pos = QPointF(15, o.height / 2.0);
}

void Chip::set_text(const QString& text) {
    label_.text = text;
    setAccessibleName(text);
    update();
}

void Chip::restyle(const Palette& t) {
    fill_ = mix(t[Role::card], t[Role::accent], 0.1);
    outline_ = mix(t[Role::border], t[Role::accent], 0.35);
    label_.colour = t[Role::accent];
}

void Chip::relayout(int, int h) {
    label_.pos = QPointF(15, h / 2.0);
}

void Chip::paint_items(QPainter& p) {
    // The same inset on the right as on the left.
    fit_text(this, label_, width() - 2 * label_.pos.x()).draw(p);
}

} // namespace vorn
