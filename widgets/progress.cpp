/*
 * Draws a pill-shaped bar from a percentage. set() either jumps or starts an animation, and both
 * go through to(), which stores the value and renders the bar into an image that paintEvent only
 * copies.
 */
#include "widgets/progress.h"

#include <QPainter>

#include "widgets/shapes.h"

#include "base/numeric.h"

namespace vorn {

Progress::Progress(QWidget* parent, int height) : Themed(parent), req_h_(height) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(sizeHint());
}

QSize Progress::sizeHint() const {
    return QSize(10, req_h_);
}

QSize Progress::minimumSizeHint() const {
    return QSize(0, req_h_);
}

int Progress::fill_width(int w, double pct) {
    // For w = 200 and pct = 33.3 the product 66.6 rounds to 67 and is cut to 66.
    const int rounded = round_half_even(w * pct / 100.0);
    return rounded / 2 * 2;
}

void Progress::set(double pct) {
    pct = to_percent(pct);
    if (pct <= shown_) {
        // A rise still running would otherwise overwrite the lower value at its next step.
        anim_.stop();
        to(pct);
        return;
    }
    const double start = shown_;
    anim_.run(260, [this, start, pct](double k) { to(start + (pct - start) * k); });
}

void Progress::to(double v) {
    // Stored even when redraw() gives up for want of a theme or width, so a later redraw shows it.
    shown_ = v;
    redraw();
}

void Progress::redraw() {
    const int w = width(), h = height();
    const Palette* pt = themed();
    if (!pt || w <= 1)
        return;
    const Palette& t = *pt;
    Look look{ShapePart{0, 0, w, h, h / 2, t[Role::track], {}, 0}};
    const int fw = fill_width(w, shown_);
    // Below the bar's height the fill could not be a whole pill, so it is not drawn at all.
    if (fw >= h)
        look.push_back(ShapePart{0, 0, fw, h, h / 2, t[Role::accent], {}, 0});
    photo_ = layered(look, devicePixelRatio());
    update();
}

void Progress::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (background().isValid())
        p.fillRect(rect(), background());
    if (!photo_.isNull())
        p.drawImage(0, 0, photo_);
}

void Progress::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The image is rendered for one size, so a new size needs a new image.
    redraw();
}

} // namespace vorn
