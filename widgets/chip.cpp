#include "widgets/chip.h"

#include <QPainter>

namespace vorn {

Chip::Chip(QWidget* parent, int radius, int height, int width, const QFont& font)
    : Surface(parent, radius, height, width) {
    label_.font = font;
    label_.anchor = Qt::AlignLeft | Qt::AlignVCenter;
    label_.pos = QPointF(15, height / 2.0);
}

void Chip::set_text(const QString& text) {
    label_.text = text;
    setAccessibleName(text);
    update();
}

void Chip::restyle(const Palette& t) {
    fill_ = mix(t[Role::card], t[Role::accent], 0.1);
    outline_ = mix(t[Role::border], t[Role::accent], 0.35);
    label_.colour = qcolour(t[Role::accent]);
}

void Chip::relayout(int, int h) {
    label_.pos = QPointF(15, h / 2.0);
}

void Chip::paint_items(QPainter& p) {
    label_.draw(p);
}

} // namespace vorn
