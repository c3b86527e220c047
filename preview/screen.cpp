#include "preview/screen.h"

#include <cmath>

#include <QPainter>

#include "widgets/fonts.h"
#include "widgets/imageops.h"
#include "widgets/shapes.h"

namespace vorn {

Screen::Screen(QWidget* parent, int iw, int ih, int radius)
    : Surface(parent, {.radius = radius, .height = ih + 2 * PAD, .width = iw + 2 * PAD}), iw_(iw), ih_(ih) {
    setFixedSize(iw + 2 * PAD, ih + 2 * PAD);
    note_.font = ui_font("Segoe UI", 9);
    note_.anchor = Qt::AlignCenter;
    centre_ = QPointF(width() / 2.0, height() / 2.0);
    note_.pos = centre_;
    setAccessibleName(QStringLiteral("Preview"));
}

void Screen::show(const QImage& src, const QString& note) {
    src_ = src;
    note_.text = note;
    setAccessibleDescription(note);
    redraw();
}

void Screen::set_frame_size(QSize frame) {
    if (frame == QSize(iw_, ih_))
        return;
    iw_ = frame.width();
    ih_ = frame.height();
    setFixedSize(iw_ + 2 * PAD, ih_ + 2 * PAD);
    updateGeometry();
    redraw();
}

QSize Screen::sizeHint() const {
    return {iw_ + 2 * PAD, ih_ + 2 * PAD};
}

QSize Screen::device_frame_size() const {
    const double dpr = devicePixelRatio();
    return {device_px(iw_, dpr), device_px(ih_, dpr)};
}

QPoint Screen::frame_origin() const {
    // The frame is anchored at its centre; the toolkit puts the odd pixel of a half on the near side.
    return {static_cast<int>(std::floor(centre_.x() - iw_ / 2.0)),
            static_cast<int>(std::floor(centre_.y() - ih_ / 2.0))};
}

void Screen::redraw() {
    Surface::redraw();
    const Palette* t = themed();
    if (!t)
        return;
    // The picture's rounded corners are merged with 'card' here rather than left transparent, and built
    // again from src on every repaint so that each step of a theme fade recolours them.
    const double dpr = devicePixelRatio();
    const QSize device = device_frame_size();
    const int w = device.width(), h = device.height();
    QImage plate = img::rgba(w, h, 0, 0, 0);
    plate.fill((*t)[Role::track]);
    if (!src_.isNull()) {
        QPainter p(&plate);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, src_);
    }
    const QColor& card = (*t)[Role::card];
    QImage frame = img::rgba(w, h, card.red(), card.green(), card.blue(), 255);
    img::paste(frame, plate, 0, 0, masks(w, h, device_px(FRAME_RADIUS, dpr), 0).body);
    frame.setDevicePixelRatio(dpr);
    frame_ = frame;
    note_.colour = (*t)[Role::faint];
    update();
    if (device != drawn_for_) {
        drawn_for_ = device;
        Q_EMIT frameSizeChanged(device);
    }
}

void Screen::relayout(int w, int h) {
    centre_ = QPointF(w / 2.0, h / 2.0);
    note_.pos = centre_;
}

void Screen::paint_items(QPainter& p) {
    if (!frame_.isNull())
        p.drawImage(frame_origin(), frame_);
    if (!note_.text.isEmpty())
        note_.draw(p);
}

} // namespace vorn
