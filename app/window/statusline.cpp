/*
 * Shows one line of text as a plain status, a link or an offer, and lays out the row that holds
 * it. The show_ methods each reset text, kind, url and offer together, so link and offer never
 * coexist, then adjust focus and colours. A click, an activation key and a screen reader's press
 * all end in press(), which acts on whatever the line holds at that moment. Colours wait for the
 * first theme() call; focus events move a fade value from which paintEvent draws the ring over the
 * text.
 */
#include "app/window/statusline.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/accessible.h"
#include "widgets/focusring.h"
#include "widgets/fonts.h"

namespace vorn {

// No default case, so compilers that check enum switches can point here when a kind is added; a
// value outside the enum falls through to dim.
Role status_role(StatusKind kind) {
    switch (kind) {
    case StatusKind::ok:
        return Role::ok;
    case StatusKind::bad:
        return Role::bad;
    case StatusKind::accent:
        return Role::accent;
    case StatusKind::dim:
        break;
    }
    return Role::dim;
}

namespace {

// A link to screen readers while it holds one, a button while it holds an offer, text otherwise; "press"
// does what a click does.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLine* s) : QAccessibleWidget(s, QAccessible::StaticText) {}

    StatusLine* line() const { return static_cast<StatusLine*>(widget()); }

    // Worked out on every query, so it follows the line's state although the constructor passed
    // StaticText.
    QAccessible::Role role() const override {
        if (line()->has_link())
            return QAccessible::Link;
        return line()->has_offer() ? QAccessible::Button : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return line()->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        if (!line()->has_link() && !line()->has_offer())
            return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        // The closure captures the line, not its state: press() looks again when it runs and does
        // nothing if the line has turned plain.
        if (name == pressAction())
            press_later(widget(), [s = line()] { s->press(); });
        else
            QAccessibleWidget::doAction(name);
    }
};

void add_status_line_accessible() {
    add_accessible(StatusLine::staticMetaObject, [](QWidget* w) -> QAccessibleInterface* {
        return new StatusLineAccessible(static_cast<StatusLine*>(w));
    });
}

} // namespace

StatusLine::StatusLine(QWidget* parent, const QFont& font) : FitLabel({}, parent) {
    add_status_line_accessible();
    setFont(font);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Without this, QLabel could take a text containing HTML tags for rich text and render it.
    setTextFormat(Qt::PlainText);
    setContentsMargins(STATUS_RING_ROOM, STATUS_RING_ROOM_Y, STATUS_RING_ROOM, STATUS_RING_ROOM_Y);
    setFocusPolicy(Qt::NoFocus);
}

void StatusLine::show_status(const QString& text, StatusKind kind) {
    setText(text);
    kind_ = kind;
    url_.clear();
    offer_ = false;
    unsetCursor();
    // Comes after url_ and offer_ are reset: this can move the focus, and whatever reacts to that
    // must already find a plain line.
    set_pressable(false);
    recolour();
}

void StatusLine::show_link(const QString& text, const QUrl& url) {
    setText(text);
    kind_ = StatusKind::accent; // theme changes keep the notice in the accent colour
    url_ = url;
    offer_ = false;
    setCursor(Qt::PointingHandCursor);
    set_pressable(true);
    recolour();
}

void StatusLine::show_offer(const QString& text) {
    setText(text);
    kind_ = StatusKind::accent;
    url_.clear();
    offer_ = true;
    setCursor(Qt::PointingHandCursor);
    set_pressable(true);
    recolour();
}

void StatusLine::theme(const Palette& t) {
    t_ = t;
    recolour();
}

void StatusLine::recolour() {
    if (t_)
        set_colours(this, (*t_)[Role::bg], (*t_)[status_role(kind_)]);
}

void StatusLine::press() {
    if (has_link()) {
        // A copy, because a slot on opened() may call show_status(), which clears url_ while the
        // signal's reference is still in use.
        const QUrl url = url_;
        QDesktopServices::openUrl(url);
        Q_EMIT opened(url);
    } else if (offer_) {
        // Withdrawn before the signal, so a second press finds nothing to take and a slot may put
        // up a new status or offer without it being wiped afterwards.
        offer_ = false;
        unsetCursor();
        set_pressable(false);
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
        Q_EMIT offerTaken();
    }
}

void StatusLine::set_pressable(bool on) {
    const bool had_focus = hasFocus();
    // TabFocus rather than StrongFocus: the keyboard can reach the line, but a click does not move
    // the focus to it.
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    // The focus goes on to the next control rather than nowhere, so Tab keeps its place.
    if (!on && had_focus)
        focusNextChild();
    if (!on)
        show_ring(false);
}

void StatusLine::show_ring(bool on) {
    // Starts from the current value so a reversed fade does not jump: turned off at 0.4, the ring
    // is at 0.2 when k is 0.5.
    const double from = ring_, to = on ? 1.0 : 0.0;
    // Equal values are not enough to stop here: a fade towards 1 that has just started still has
    // ring_ at 0, and turning the ring off must replace it.
    if (from == to && !ring_fade_.running())
        return;
    ring_fade_.run(150, [this, from, to](double k) {
        ring_ = from + (to - from) * k;
        update();
    });
}

// Text starting at x = 6, the left margin, gets a box starting at x = 1; the final intersection
// keeps the box inside a line too small for it.
QRectF StatusLine::ring_box() const {
    const QRect text = fontMetrics().boundingRect(contentsRect(), int(alignment()), shown());
    const QRectF box = QRectF(text).adjusted(-STATUS_RING_ROOM + 1, -STATUS_RING_ROOM_Y, STATUS_RING_ROOM - 1,
                                             STATUS_RING_ROOM_Y);
    return box.intersected(QRectF(rect()));
}

void StatusLine::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && (has_link() || offer_)) {
        show_ring(false);
        press();
        return;
    }
    QLabel::mousePressEvent(e);
}

void StatusLine::keyPressEvent(QKeyEvent* e) {
    if (Themed::is_activation(e) && (has_link() || offer_)) {
        press();
        return;
    }
    QLabel::keyPressEvent(e);
}

void StatusLine::focusInEvent(QFocusEvent* e) {
    QLabel::focusInEvent(e);
    // Only a focus the keyboard brought shows the ring, as on every other control.
    if (e->reason() != Qt::MouseFocusReason && e->reason() != Qt::ActiveWindowFocusReason &&
        e->reason() != Qt::PopupFocusReason)
        show_ring(true);
}

void StatusLine::focusOutEvent(QFocusEvent* e) {
    QLabel::focusOutEvent(e);
    // A popup borrows the focus, so the ring stays up meanwhile; focusInEvent matches this by
    // starting no fade when the popup gives it back.
    if (e->reason() != Qt::PopupFocusReason)
        show_ring(false);
}

void StatusLine::paintEvent(QPaintEvent* e) {
    FitLabel::paintEvent(e);
    if (ring_ > 0 && t_) {
        QPainter p(this);
        draw_focus_ring(p, {ring_box(), 4}, (*t_)[Role::accent], (*t_)[Role::bg], ring_);
    }
}

StatusRow::StatusRow(QWidget* parent) : Themed(parent) {
    setAutoFillBackground(true);
    line_ = new StatusLine(this, ui_font("Segoe UI", 9));
    // show_status() is not needed here: a new line is already a dim, plain status, and its colours
    // come with the first restyle().
    line_->setText(tr("Ready"));
    line_->setAccessibleDescription(tr("Status"));
    // With ring room 6 and 4, the side margins are 16, so the text still starts at 22; the line's
    // own 4 above and 4 below come off the bottom margin, 18 down to 10.
    auto* row = new QHBoxLayout(this);
    // The line keeps room for its focus ring around the text; the text stays in line with the form's, and
    // the row as tall as it was.
    row->setContentsMargins(22 - STATUS_RING_ROOM, 0, 22 - STATUS_RING_ROOM, 18 - 2 * STATUS_RING_ROOM_Y);
    row->addWidget(line_);
}

void StatusRow::restyle(const Palette& t) {
    set_colours(this, t[Role::bg]);
    line_->theme(t);
}

} // namespace vorn
