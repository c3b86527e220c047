/*
 * Draws a two-handled trim slider and turns mouse, keyboard and focus input into a start and an
 * end time. Track holds the geometry and the limits on the handles, in seconds and pixels; the
 * widget adds drag, hover and focus state. Changes to that state end in redraw(), which rebuilds a
 * cached strip image and the four labels, and paintEvent() just puts these on the canvas. A drag
 * runs press(), move(), release() and emits scrubbed along the way and released at its end, while
 * put() emits both for a single step.
 */
#include "preview/rangeslider.h"

#include <algorithm>
#include <cmath>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "base/cutrange.h"
#include "base/numeric.h"
#include "base/text.h"
#include "base/timefmt.h"
#include "preview/slider_accessible.h"
#include "widgets/accessible.h"
#include "widgets/fonts.h"

namespace vorn {

int RangeSlider::Track::span() const {
    // At least 1, because sec_of() divides by it and a canvas may be narrower than its two
    // paddings.
    return std::max(1, width - 2 * PAD);
}

double RangeSlider::Track::x_of(double sec) const {
    // Without a length there is nothing to divide by, so any time lands at the left end.
    const double f = duration != 0 ? sec / duration : 0.0;
    return PAD + f * span();
}

double RangeSlider::Track::sec_of(double x) const {
    // The inverse of x_of(), with positions beyond the track held to its ends. With a span of 200
    // and a duration of 60, x = PAD + 50 gives 0.25 * 60 = 15 seconds.
    return std::clamp((x - PAD) / span(), 0.0, 1.0) * duration;
}

int RangeSlider::Track::nearest(double x) const {
    // A tie goes to the start handle.
    return std::abs(x - x_of(start)) <= std::abs(x - x_of(end)) ? 0 : 1;
}

void RangeSlider::Track::move_to(int which, double x) {
    set(which, sec_of(x));
}

void RangeSlider::Track::set(int which, double sec) {
    // Too short to keep MIN_GAP between the handles, so both are pinned to the ends whatever was
    // asked.
    if (duration <= MIN_GAP) {
        start = 0.0;
        end = duration;
    } else if (which == 0) {
        // A handle stops MIN_GAP short of the other instead of pushing it: with the end at 30,
        // asking for 50 leaves the start at 30 - MIN_GAP.
        start = std::max(std::min(sec, end - MIN_GAP), 0.0);
    } else {
        end = std::min(std::max(sec, start + MIN_GAP), duration);
    }
}

std::optional<int> RangeSlider::Track::reach(double x) const {
    const int i = nearest(x);
    if (std::abs(x - x_of(i == 0 ? start : end)) <= REACH)
        return i;
    return std::nullopt;
}

double RangeSlider::Track::label_x(double sec) const {
    // Not std::clamp, which needs its low bound below the high one; on a canvas narrower than two
    // insets the right-hand limit wins here.
    return std::min(std::max(x_of(sec), double(LABEL_INSET)), double(width - LABEL_INSET));
}

// Takes label centres and widths and returns centres that don't overlap. Labels too close are
// spread evenly about their midpoint, then shifted to stay on the canvas. With need 50, widths of
// 40, a canvas of 200 and centres 100 and 110, the midpoint 105 gives 80 and 130.
std::array<double, 2> RangeSlider::Track::labels_apart(double x0, double w0, double x1, double w1) const {
    const double need = (w0 + w1) / 2 + LABEL_GAP;
    if (x1 - x0 >= need)
        return {x0, x1};
    const double lo = w0 / 2, hi = width - w1 / 2;
    // The left limit is applied last, so when the canvas can't hold both labels the start label
    // stays whole and the end label runs over the right edge.
    const double left = std::max(std::min((x0 + x1) / 2 - need / 2, hi - need), lo);
    return {left, left + need};
}

Look RangeSlider::Track::strip(const Palette& t, const std::array<double, 2>& grow) const {
    const int y = (STRIP - TRACK) / 2;
    Look parts{ShapePart{0, y, width, TRACK, TRACK / 2, t[Role::track], {}, 0}};
    if (!live())
        return parts;
    const int xs = round_half_even(x_of(start)), xe = round_half_even(x_of(end));
    // A shorter stretch could not hold its two rounded ends of radius TRACK / 2, so it is left
    // out.
    if (xe - xs >= TRACK)
        parts.push_back(ShapePart{xs, y, xe - xs, TRACK, TRACK / 2, t[Role::accent], {}, 0});
    const std::array<int, 2> at{xs, xe};
    for (int i = 0; i < 2; ++i) {
        // grow runs from 0 for a resting handle to 1 for a lit one, taking the diameter from KNOB
        // to GROWN.
        const int d = round_half_even(KNOB + (GROWN - KNOB) * grow[i]);
        // Never negative, so a canvas narrower than a handle still draws from the origin.
        const int x = std::max(0, std::min(at[i] - d / 2, width - d));
        parts.push_back(ShapePart{x, (STRIP - d) / 2, d, d, d / 2, t[Role::card], t[Role::accent], 3});
    }
    return parts;
}

RangeSlider::RangeSlider(QWidget* parent, Format fmt)
    : Themed(parent), fmt_(fmt ? std::move(fmt) : Format([](double s) { return fmt_time(s); })) {
    add_accessible(staticMetaObject, slider_accessible);
    setFixedHeight(HEIGHT);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    set_opaque();
    const QFont big = ui_font("Segoe UI Semibold", 9), small = ui_font("Segoe UI", 8);
    labels_[START_LABEL] = TextItem{{}, big, {}, QPointF(0, 10), Qt::AlignCenter};
    labels_[END_LABEL] = TextItem{{}, big, {}, QPointF(0, 10), Qt::AlignCenter};
    labels_[LEFT_LABEL] = TextItem{{}, small, {}, QPointF(0, 55), Qt::AlignLeft | Qt::AlignVCenter};
    labels_[RIGHT_LABEL] = TextItem{{}, small, {}, QPointF(0, 55), Qt::AlignRight | Qt::AlignVCenter};
    track_.width = width();
}

QSize RangeSlider::sizeHint() const {
    return QSize(10, HEIGHT);
}

QSize RangeSlider::minimumSizeHint() const {
    return QSize(0, HEIGHT);
}

void RangeSlider::set_video(double duration) {
    // A length that is infinite, not a number or not positive becomes 0, so the geometry never
    // works with such values.
    track_.duration = std::isfinite(duration) && duration > 0 ? duration : 0.0;
    track_.start = 0.0;
    track_.end = track_.duration;
    set_focusable(track_.live());
    redraw();
}

void RangeSlider::put(int which, double sec) {
    // A step from the keyboard or another caller is ignored while the mouse holds a handle, so the
    // two can't pull against each other.
    if (!track_.live() || drag_)
        return;
    track_.set(which, sec);
    redraw();
    announce_handle(this, which, QAccessible::ValueChanged);
    // Listeners see the same signals as for a drag that ended at once.
    Q_EMIT scrubbed(which);
    Q_EMIT released();
}

void RangeSlider::nudge(int which, double by) {
    put(which, (which == 0 ? track_.start : track_.end) + by);
}

void RangeSlider::focus_handle(int which) {
    if (!track_.live())
        return;
    focus_ = which;
    // With focus already here no focus event will come, so the redraw and the announcement are
    // done directly. Otherwise setFocus() leads to focusInEvent(), which does both and keeps
    // focus_ because the reason is not a Tab.
    if (hasFocus()) {
        redraw();
        announce_handle(this, which, QAccessible::Focus);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

// Unlike put(), this emits no signal; a caller that needs to react must do so itself.
void RangeSlider::whole() {
    track_.start = 0.0;
    track_.end = track_.duration;
    redraw();
}

std::array<double, 2> RangeSlider::seconds() const {
    // The labels show these times, so they follow the section cut_seconds() yields; when it yields
    // nothing, the raw handle positions stand in.
    if (const auto secs = cut_seconds(track_.duration, track_.start, track_.end))
        return {secs->first, secs->second};
    return {track_.start, track_.end};
}

void RangeSlider::redraw() {
    // Refreshed before the early return, since the mouse handling relies on the width even when
    // nothing can be drawn yet.
    track_.width = width();
    const Palette* pt = themed();
    if (!pt || track_.width <= 1)
        return;
    const Palette& t = *pt;
    strip_ = shown(track_.strip(t, {grows_[0]->lit(), grows_[1]->lit()}), devicePixelRatio());
    const bool live = track_.live();
    const std::array<double, 2> at{track_.start, track_.end};
    const std::array<double, 2> secs = seconds();
    for (int i = 0; i < 2; ++i) {
        // During a drag the held handle alone is lit, whatever the pointer or the focus ring is
        // on.
        const bool lit = drag_ ? *drag_ == i : hot_ == i || (ring_shown() && focus_ == i);
        TextItem& l = labels_[i];
        l.pos = QPointF(track_.label_x(at[i]), 10);
        l.text = live ? qstr(fmt_(secs[i])) : QString();
        l.colour = lit ? t[Role::accent] : t[Role::text];
    }
    if (live) {
        // Handles close together would draw their times over each other.
        TextItem &a = labels_[START_LABEL], &b = labels_[END_LABEL];
        // Needs the new texts and positions set above, as the widths are measured from them.
        const auto apart = track_.labels_apart(a.pos.x(), a.bounds().width(), b.pos.x(), b.bounds().width());
        a.pos.setX(apart[0]);
        b.pos.setX(apart[1]);
    }
    labels_[RIGHT_LABEL].pos = QPointF(track_.width, 55);
    labels_[LEFT_LABEL].text = live ? qstr(fmt_(0.0)) : QString();
    labels_[RIGHT_LABEL].text = live ? qstr(fmt_(track_.duration)) : QString();
    labels_[LEFT_LABEL].colour = labels_[RIGHT_LABEL].colour = t[Role::faint];
    update();
}

void RangeSlider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    fill_background(p);
    if (!themed())
        return;
    if (!strip_.isNull())
        p.drawImage(0, STRIP_Y, strip_);
    for (const TextItem& l : labels_)
        l.draw(p);
    paint_ring(p);
}

void RangeSlider::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    redraw();
}

void RangeSlider::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        press(e->position().x());
}

void RangeSlider::mouseMoveEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    if (e->buttons() & Qt::LeftButton) {
        move(pos.x());
        // The toolkit holds back the leave until the button is up; a drag off the canvas still counts.
        if (!rect().contains(pos.toPoint()))
            light(std::nullopt);
    }
    // Has no effect during a drag: hover() returns while a handle is held.
    hover(pos.x());
}

void RangeSlider::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        release();
}

void RangeSlider::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    light(std::nullopt);
}

void RangeSlider::keyPressEvent(QKeyEvent* e) {
    // Combinations with Ctrl, Shift or Alt are left to the base class; the keypad flag is let
    // through so that keypad arrows work too.
    if (e->modifiers() & ~Qt::KeypadModifier) {
        Themed::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Left:
        nudge(focus_, -1.0);
        break;
    case Qt::Key_Right:
        nudge(focus_, 1.0);
        break;
    case Qt::Key_PageDown:
        nudge(focus_, -10.0);
        break;
    case Qt::Key_PageUp:
        nudge(focus_, 10.0);
        break;
    case Qt::Key_Home:
        put(focus_, 0.0);
        break;
    case Qt::Key_End:
        put(focus_, track_.duration);
        break;
    default:
        Themed::keyPressEvent(e);
        return;
    }
    // The labels light the handle the keys move.
    redraw();
}

// Tab enters at the start handle and Shift+Tab at the end handle; other reasons keep the handle
// that was current.
void RangeSlider::focusInEvent(QFocusEvent* e) {
    if (e->reason() == Qt::TabFocusReason)
        focus_ = 0;
    else if (e->reason() == Qt::BacktabFocusReason)
        focus_ = 1;
    Themed::focusInEvent(e);
    redraw();
    if (e->reason() != Qt::PopupFocusReason)
        announce_handle(this, focus_, QAccessible::Focus);
}

void RangeSlider::focusOutEvent(QFocusEvent* e) {
    Themed::focusOutEvent(e);
    redraw();
}

bool RangeSlider::focusNextPrevChild(bool next) {
    // Makes the two handles separate Tab stops inside one widget: forward from the start goes to
    // the end, and a further Tab leaves the slider.
    if (hasFocus() && focus_ == (next ? 0 : 1)) {
        focus_handle(next ? 1 : 0);
        return true;
    }
    return Themed::focusNextPrevChild(next);
}

FocusShape RangeSlider::focus_shape() const {
    // Clear of the grown handle; at the very ends of the track the canvas edge clips a sliver of it.
    const double r = GROWN / 2.0 + 3;
    const double x = x_of(focus_ == 0 ? track_.start : track_.end);
    const double y = STRIP_Y + STRIP / 2.0;
    return {QRectF(x - r, y - r, 2 * r, 2 * r), r};
}

void RangeSlider::press(double x) {
    if (!track_.live())
        return;
    // The nearest handle is taken however far off the press is, and to() brings it under the
    // pointer; REACH limits hovering alone.
    drag_ = track_.nearest(x);
    light(drag_);
    to(x);
}

void RangeSlider::move(double x) {
    if (drag_)
        to(x);
}

void RangeSlider::release() {
    if (!drag_)
        return;
    // Cleared before the redraw so the labels go back to hover and focus colours, and before the
    // signal so a listener may call put().
    drag_.reset();
    redraw();
    Q_EMIT released();
}

void RangeSlider::hover(double x) {
    if (drag_ || !track_.live())
        return;
    light(track_.reach(x));
}

void RangeSlider::light(std::optional<int> which) {
    // Mouse moves arrive constantly; an unchanged handle must not restart its growth or cause a
    // redraw.
    if (which == hot_)
        return;
    if (hot_)
        grows_[*hot_]->to(0.0);
    if (which)
        grows_[*which]->to(1.0);
    hot_ = which;
    redraw();
}

void RangeSlider::to(double x) {
    // Callers must have set drag_, as press() and move() do.
    const int which = *drag_;
    track_.move_to(which, x);
    redraw();
    announce_handle(this, which, QAccessible::ValueChanged);
    Q_EMIT scrubbed(which);
}

} // namespace vorn
