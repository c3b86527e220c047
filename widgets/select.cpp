/*
 * Runs the closed box of a drop-down list and steers the list while it is open. Keyboard steps and
 * picks pass through chose(), which updates the value and label and signals only a real change,
 * while set() changes them silently. Opening creates a Menu with copies of the current state and
 * turns the chevron; that turn also drives the box's colours. While the list is open, keys that
 * reach the box go to the Menu first.
 */
#include "widgets/select.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "widgets/fittext.h"
#include "widgets/menu.h"

namespace vorn {
// The turn runs from 0 (pointing down) to 1 (pointing up). At 0, d is 4 and the tip lies 2 px
// below the middle; at 0.5 the line is flat; at 1, d is -4 and the tip lies 2 px above.
std::array<QPointF, 3> chevron_points(double w, double h, double turn) {
    const double cx = w - 20, cy = h / 2, d = 4 - 8 * turn;
    return {QPointF(cx - 5, cy - d / 2), QPointF(cx, cy + d / 2), QPointF(cx + 5, cy - d / 2)};
}

// value_ is read from values_, as the parameter has been moved from by then, so the class must
// declare values_ before value_.
Select::Select(QWidget* parent, std::vector<std::string> values, const SelectOptions& o)
    : Surface(parent, {.radius = o.radius, .height = o.height, .width = o.width, .on = o.on}),
      values_(std::move(values)), font_(o.font), context_(o.context),
      value_(values_.empty() ? std::string() : values_.front()), spin_(this) {
    setCursor(Qt::PointingHandCursor);
    label_.font = font_;
    label_.pos = QPointF(15, 0);
    label_.anchor = Qt::AlignLeft | Qt::AlignVCenter;
    set_focusable(true);
}

Select::~Select() = default;

QString Select::shown(const std::string& value) const {
    // Without a context the value is shown as it is; with one, Qt returns the source text when it
    // has no translation.
    return context_ ? QCoreApplication::translate(context_, value.c_str()) : QString::fromStdString(value);
}

// The reverse of shown(). If two values are shown alike, the first one wins.
std::string Select::value_of(const QString& text) const {
    for (const std::string& v : values_)
        if (shown(v) == text)
            return v;
    return {};
}

Menu* Select::menu() const {
    return menu_.data();
}

void Select::set(const std::string& value) {
    // An unlisted value leaves the current one in place, but the label is still rebuilt from it.
    if (std::find(values_.begin(), values_.end(), value) != values_.end())
        value_ = value;
    label_.text = shown(value_);
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent ev(this, label_.text);
        QAccessible::updateAccessibility(&ev);
    }
}

void Select::set_notes(const Notes& notes) {
    notes_ = notes;
}

void Select::open() {
    // menu_ can still point to a list that is fading out, so a press during the fade opens
    // nothing.
    if (menu_ || !themed())
        return;
    set_open(true);
    menu_ = new Menu(this, *themed(), values_, value_, notes_);
}

void Select::set_open(bool opened) {
    // Starting from the turn drawn now keeps a reversal smooth: closing at 0.4 goes from 0.4 to 0
    // without a jump.
    const double a = turn_, target = opened ? 1.0 : 0.0;
    spin_.run(180, [this, a, target](double p) { set_turn(a + (target - a) * p); });
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        // The event names which state changed, not its new value, so expanded is set for closing
        // as well as opening.
        changed.expanded = true;
        QAccessibleStateChangeEvent ev(this, changed);
        QAccessible::updateAccessibility(&ev);
    }
}

bool Select::available(std::size_t i) const {
    // Having an entry in the notes is what makes a value unavailable, whatever the note says.
    return i < values_.size() && !notes_.count(values_[i]);
}

void Select::step(int dir) {
    const auto at = std::find(values_.begin(), values_.end(), value_);
    const long n = long(values_.size());
    // From outside the list when the value is not one of it, so the first step lands on an end.
    long i = at == values_.end() ? (dir > 0 ? -1 : n) : long(at - values_.begin());
    // Unavailable values are skipped and the ends do not wrap. With A, B, C and a note on B, a
    // step down from A lands on C; if no available value lies that way, nothing changes.
    for (i += dir > 0 ? 1 : -1; i >= 0 && i<n; i += dir> 0 ? 1 : -1)
        if (available(std::size_t(i))) {
            chose(values_[std::size_t(i)]);
            return;
        }
}

// True means the value could be chosen, even if it was already current and no signal was sent.
bool Select::pick(const std::string& value) {
    const auto at = std::find(values_.begin(), values_.end(), value);
    if (at == values_.end() || !available(std::size_t(at - values_.begin())))
        return false;
    chose(value);
    return true;
}

void Select::to_end(bool last) {
    const long n = long(values_.size());
    for (long k = 0; k < n; ++k) {
        // With four values and last set, the order tried is 3, 2, 1, 0.
        const std::size_t i = std::size_t(last ? n - 1 - k : k);
        if (available(i)) {
            chose(values_[i]);
            return;
        }
    }
}

void Select::chose(const std::string& value) {
    // Compared before set(), which overwrites value_. The signal carries the value itself, not its
    // translated text.
    const bool differs = value != value_;
    set(value);
    if (differs)
        Q_EMIT valueChanged(QString::fromStdString(value_));
}

void Select::set_turn(double v) {
    turn_ = v;
    redraw();
}

void Select::restyle(const Palette& t) {
    // The box looks hovered while the pointer is over it and for as long as its menu is open.
    const double awake = std::max(glow_.lit(), turn_);
    fill_ = mix(t[Role::card], mix(t[Role::card], t[Role::accent], 0.09), awake);
    // Fully awake, the outline is halfway to the accent; at 0.5 it is a quarter of the way.
    outline_ = mix(t[Role::border], t[Role::accent], 0.5 * awake);
    label_.colour = t[Role::text];
    arrow_colour_ = mix(t[Role::dim], t[Role::accent], awake);
}

void Select::relayout(int w, int h) {
    label_.pos = QPointF(15, h / 2.0);
    arrow_ = chevron_points(w, h, turn_);
}

void Select::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        Surface::mousePressEvent(e);
        return;
    }
    e->accept();
    open();
}

// Needs an open menu, which keyPressEvent checks first. False means the key is not one the list
// uses.
bool Select::menu_key(QKeyEvent* e) {
    Menu* m = menu();
    switch (e->key()) {
    case Qt::Key_Up:
        m->step(-1);
        return true;
    case Qt::Key_Down:
        m->step(1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        m->choose();
        return true;
    case Qt::Key_Escape:
        m->close_popup();
        return true;
    default:
        return false;
    }
}

void Select::keyPressEvent(QKeyEvent* e) {
    // Arrow keys can carry the keypad modifier, which would make the comparisons with NoModifier
    // below fail.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const int k = e->key();
    if (menu_ && !menu_->closing()) {
        if (!menu_key(e))
            Surface::keyPressEvent(e);
        // Returning here keeps Home and End from changing the value behind an open list.
        return;
    }
    if (is_activation(e) || (k == Qt::Key_Down && mods == Qt::AltModifier)) {
        open();
    } else if (mods == Qt::NoModifier && (k == Qt::Key_Up || k == Qt::Key_Down)) {
        step(k == Qt::Key_Down ? 1 : -1);
    } else if (mods == Qt::NoModifier && (k == Qt::Key_Home || k == Qt::Key_End)) {
        to_end(k == Qt::Key_End);
    } else {
        Surface::keyPressEvent(e);
    }
}

void Select::focusOutEvent(QFocusEvent* e) {
    Surface::focusOutEvent(e);
    // The keys that drive the list go wherever the focus went, so the list goes too.
    const Qt::FocusReason why = e->reason();
    // Opening the list itself takes the focus with the pop-up reason, so closing on that would
    // shut it at once.
    if (menu_ && why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
        menu_->close_popup();
}

QSize Select::sizeHint() const {
    const QFontMetricsF fm(label_.font);
    double widest = 0;
    for (const std::string& v : values_)
        widest = std::max(widest, fm.horizontalAdvance(shown(v)));
    const QSize asked = Surface::sizeHint();
    // The 34 matches the room paint_items keeps for the chevron. A widest text of 80.2 needs 15 +
    // 80.2 + 34 = 129.2, rounded up to 130 so that it is not cut short.
    return {std::max(asked.width(), static_cast<int>(std::ceil(label_.pos.x() + widest + 34))),
            asked.height()};
}

void Select::paint_items(QPainter& p) {
    // The chevron's 5 px half-width and a 9 px gap lie right of the text: it ends 34 px from the edge.
    fit_text(this, label_, width() - label_.pos.x() - 34).draw(p);
    if (!themed() || width() <= 1 || height() <= 1)
        return;
    // The saved state keeps the pen and the antialiasing from affecting whatever the caller paints
    // next.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(arrow_colour_, 2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawPolyline(arrow_.data(), int(arrow_.size()));
    p.restore();
}

} // namespace vorn
