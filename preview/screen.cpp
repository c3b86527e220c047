#include "preview/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QPainter>

#include "widgets/fonts.h"
#include "widgets/imageops.h"
#include "widgets/shapes.h"

namespace vorn {

namespace {

// The picture laid on 'card' through the frame's mask, as img::paste would: only the pixels the mask
// does not wholly cover are merged, from `from` into `out` (which may be the same image), which at device
// resolution saves visiting every pixel of every step of a fade or a drag.
void round_corners(QImage& out, const QImage& from, const QColor& card, const std::vector<EdgePixel>& edges) {
    const auto r = static_cast<std::uint8_t>(card.red()), g = static_cast<std::uint8_t>(card.green()),
               b = static_cast<std::uint8_t>(card.blue());
    // Each channel is merged on its own: only the order of the card's channels follows the format.
    std::uint8_t c[4] = {r, g, b, 255};
    if (out.format() == QImage::Format_RGB32) {
        const QRgb px = qRgb(r, g, b);
        std::memcpy(c, &px, 4);
    }
    uchar* d = out.bits();
    const uchar* s = from.constBits();
    const qsizetype dl = out.bytesPerLine(), sl = from.bytesPerLine();
    for (const EdgePixel& e : edges) {
        uchar* dp = d + e.y * dl + 4 * e.x;
        const uchar* sp = s + e.y * sl + 4 * e.x;
        for (int k = 0; k < 4; ++k)
            dp[k] = img::blend(c[k], sp[k], e.m);
    }
}

} // namespace

Screen::Screen(QWidget* parent, int iw, int ih, int radius)
    : Surface(parent, {.radius = radius, .height = ih + 2 * PAD, .width = iw + 2 * PAD}), iw_(iw), ih_(ih) {
    setFixedSize(iw + 2 * PAD, ih + 2 * PAD);
    note_.font = ui_font("Segoe UI", 9);
    note_.anchor = Qt::AlignCenter;
    centre_ = QPointF(width() / 2.0, height() / 2.0);
    note_.pos = centre_;
    setAccessibleName(tr("Preview"));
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
    // The picture's rounded corners are merged with 'card' here rather than left transparent, and merged
    // again from src on every repaint so that each step of a theme fade recolours them.
    const double dpr = devicePixelRatio();
    const QSize device = device_frame_size();
    const int w = device.width(), h = device.height();
    const QImage mask = masks(w, h, device_px(FRAME_RADIUS, dpr), 0).body;
    if (mask.cacheKey() != edges_of_) {
        edges_.clear();
        for (int y = 0; y < mask.height(); ++y) {
            const uchar* m = mask.constScanLine(y);
            for (int x = 0; x < mask.width(); ++x)
                if (m[x] != 255)
                    edges_.push_back({y, x, m[x]});
        }
        edges_of_ = mask.cacheKey();
    }
    if (src_.size() == device && !src_.hasAlphaChannel()) {
        // Converted once per picture, into the toolkit's own opaque format: the window draws it with a
        // plain copy, where a picture in any other format is converted on every paint.
        if (src_.cacheKey() != plate_of_) {
            plate_ = src_.convertToFormat(QImage::Format_RGB32);
            plate_of_ = src_.cacheKey();
        }
        // A new card colour on the same picture touches the merged pixels alone.
        if (frame_of_ != plate_of_ || frame_.size() != device) {
            frame_ = plate_.copy();
            frame_of_ = plate_of_;
        }
        round_corners(frame_, plate_, (*t)[Role::card], edges_);
    } else {
        QImage frame = img::rgba(w, h, 0, 0, 0);
        frame.fill((*t)[Role::track]);
        if (!src_.isNull()) {
            QPainter p(&frame);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, src_);
        }
        round_corners(frame, frame, (*t)[Role::card], edges_);
        frame_ = frame;
        frame_of_ = 0;
    }
    frame_.setDevicePixelRatio(dpr);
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
    if (!note_.text.isEmpty()) {
        // A note longer than the frame (a longer language's) wraps inside it.
        note_.wrap = std::max(0, iw_ - 16);
        note_.draw(p);
    }
}

} // namespace vorn
