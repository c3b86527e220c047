#include "widgets/surface.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>

#include "widgets/shapes.h"

namespace vorn {

namespace {

int text_flags(int wrap) {
    return Qt::AlignLeft | Qt::AlignTop | (wrap > 0 ? Qt::TextWordWrap : 0);
}

} // namespace

QRectF TextItem::bounds() const {
    const QFontMetricsF fm(font);
    const double wide = wrap > 0 ? wrap : 1e6;
    const QSizeF sz = text.isEmpty()
                          ? QSizeF(0, fm.height())
                          : fm.boundingRect(QRectF(0, 0, wide, 1e6), text_flags(wrap), text).size();
    double x = pos.x(), y = pos.y();
    if (anchor & Qt::AlignHCenter)
        x -= sz.width() / 2;
    else if (anchor & Qt::AlignRight)
        x -= sz.width();
    if (anchor & Qt::AlignVCenter)
        y -= sz.height() / 2;
    else if (anchor & Qt::AlignBottom)
        y -= sz.height();
    // Whole pixels: text placed on a half pixel comes out blurred.
    return QRectF(std::round(x), std::round(y), sz.width(), sz.height());
}

void TextItem::draw(QPainter& p) const {
    if (text.isEmpty())
        return;
    p.setFont(font);
    p.setPen(colour);
    const QRectF b = bounds();
    p.drawText(QRectF(b.topLeft(), QSizeF(wrap > 0 ? wrap : b.width() + 1, b.height())), text_flags(wrap),
               text);
}

Surface::Surface(QWidget* parent, const SurfaceShape& shape)
    : Themed(parent, shape.on), radius_(shape.radius), req_(shape.width, shape.height) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    set_opaque();
    resize(req_);
}

QSize Surface::sizeHint() const {
    return req_;
}

QSize Surface::minimumSizeHint() const {
    return QSize(0, req_.height());
}

void Surface::redraw() {
    const Palette* t = themed();
    if (!t)
        return;
    restyle(*t);
    const int w = width(), h = height();
    if (w > 1 && h > 1) {
        photo_ = surface(w, h, radius_, fill_, outline_, bw_, devicePixelRatio());
        relayout(w, h);
    }
    update();
}

void Surface::restyle(const Palette& t) {
    fill_ = t[Role::card];
    outline_ = t[Role::border];
}

void Surface::relayout(int, int) {}

void Surface::paint_items(QPainter&) {}

FocusShape Surface::focus_shape() const {
    return {QRectF(rect()), double(radius_)};
}

void Surface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    fill_background(p);
    if (!themed())
        return; // nothing more to show before the first palette
    if (!photo_.isNull())
        p.drawImage(0, 0, photo_);
    paint_items(p);
    paint_ring(p);
}

void Surface::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    redraw();
}

} // namespace vorn
