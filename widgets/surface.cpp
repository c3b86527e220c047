/*
 * Turns a rounded shape and a palette into one picture and paints it while filling as little
 * background as it can. redraw() is the hub: it restyles, fetches the picture for the current
 * size, finds which rectangles of it let the background show, then has the subclass place its
 * items. Painting only reads what redraw() left behind, so a new size or colour shows once that
 * has run.
 */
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
    // Empty text still gets a box, zero wide and one line high.
    const QSizeF sz = text.isEmpty()
                          ? QSizeF(0, fm.height())
                          : fm.boundingRect(QRectF(0, 0, wide, 1e6), text_flags(wrap), text).size();
    double x = pos.x(), y = pos.y();
    // With neither horizontal flag pos is the left edge. A box 41 wide centred on x = 50 starts at
    // 29.5, rounded to 30 below.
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
    // Wrapped text gets the full wrap width that bounds() measured with, so its lines break at the
    // same places; the narrower measured width could break them elsewhere.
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
    // At a smaller size the previous photo, rectangles and item places stay.
    if (w > 1 && h > 1) {
        photo_ = surface(w, h, radius_, fill_, outline_, bw_, devicePixelRatio());
        find_see_through();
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

void Surface::find_see_through() {
    const double dpr = photo_.devicePixelRatio();
    const Coverage now{photo_.size(), radius_, fill_.isValid(), outline_.isValid(), bw_, dpr};
    if (now == coverage_)
        return;
    coverage_ = now;
    // Emptied first, so each early return below means fill everything.
    see_through_.clear();
    const int w = photo_.width(), h = photo_.height();
    if (photo_.format() != QImage::Format_ARGB32_Premultiplied || w < 3 || h < 3)
        return;
    const auto opaque = [this](int x, int y) {
        return qAlpha(reinterpret_cast<const QRgb*>(photo_.constScanLine(y))[x]) == 255;
    };
    // The side bands from the middle row, then the rows at top and bottom that see through between them.
    int left = 0, right = 0;
    // A middle row with no opaque pixel takes left to w, and the left band then covers the whole
    // photo.
    while (left < w && !opaque(left, h / 2))
        ++left;
    while (right < w - left && !opaque(w - 1 - right, h / 2))
        ++right;
    const auto clear_between = [&](int y) {
        for (int x = left; x < w - right; ++x)
            if (!opaque(x, y))
                return false;
        return true;
    };
    int top = 0, bottom = 0;
    // For a filled 100 x 40 shape of radius 12, left and right are 0 and top counts the roughly 12
    // rows the corners cut. If no row is clear, top reaches h and its band covers everything.
    while (top < h && !clear_between(top))
        ++top;
    while (bottom < h - top && !clear_between(h - 1 - bottom))
        ++bottom;
    // A shape that sees through anywhere else (no fill, a hole) is filled everywhere.
    for (int y = top; y < h - bottom; ++y)
        if (!clear_between(y))
            return;
    // One device pixel more on every side, and outward to whole logical pixels.
    const auto logical = [dpr](int x0, int y0, int x1, int y1) {
        // At ratio 1.5 a top band of 12 rows runs from -0.67 to 8.67, widened to -1 to 9.
        return QRectF(QPointF((x0 - 1) / dpr, (y0 - 1) / dpr), QPointF((x1 + 1) / dpr, (y1 + 1) / dpr))
            .toAlignedRect();
    };
    // The margin keeps even a band of zero thickness from being empty, so the list stays non-empty
    // for a fully opaque photo.
    see_through_ = {logical(0, 0, w, top), logical(0, h - bottom, w, h), logical(0, 0, left, h),
                    logical(w - right, 0, w, h)};
}

void Surface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The rectangles belong to the photo, so they serve only while it matches the widget's size.
    if (themed() && !see_through_.empty() && photo_.deviceIndependentSize().toSize() == size()) {
        for (const QRect& r : see_through_)
            p.fillRect(r, background());
    } else {
        fill_background(p);
    }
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
