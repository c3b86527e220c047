/*
 * Shows one line of status text and turns a left press on it into an action. Each show_ method
 * replaces the text, kind, link and offer together, so a link and an offer never stand at once,
 * and mousePressEvent() acts on whichever is set. Colours wait for the first theme() call, which
 * StatusRow passes on from its own restyle().
 */
#include "app/statusline.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QMouseEvent>

#include "widgets/fonts.h"

namespace vorn {

StatusLine::StatusLine(QWidget* parent, const QFont& font) : QLabel(parent) {
    setFont(font);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
}

void StatusLine::show_status(const QString& text, StatusKind kind) {
    setText(text);
    kind_ = kind;
    url_.clear();
    offer_ = false;
    unsetCursor();
    recolour();
}

void StatusLine::show_link(const QString& text, const QUrl& url) {
    setText(text);
    kind_ = StatusKind::accent; // theme changes keep the notice in the accent colour
    url_ = url;
    offer_ = false;
    setCursor(Qt::PointingHandCursor);
    recolour();
}

void StatusLine::show_offer(const QString& text) {
    setText(text);
    kind_ = StatusKind::accent;
    url_.clear();
    offer_ = true;
    setCursor(Qt::PointingHandCursor);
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

void StatusLine::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && has_link()) {
        // A copy, so opened() still carries the pressed link if a slot changes the line and clears
        // url_.
        const QUrl url = url_;
        QDesktopServices::openUrl(url);
        Q_EMIT opened(url);
        return;
    }
    if (e->button() == Qt::LeftButton && offer_) {
        // Withdrawn before the signal, so a slot may call show_offer() again without its new offer
        // being wiped here.
        offer_ = false;
        unsetCursor();
        Q_EMIT offerTaken();
        return;
    }
    QLabel::mousePressEvent(e);
}

StatusRow::StatusRow(QWidget* parent) : Themed(parent) {
    setAutoFillBackground(true);
    line_ = new StatusLine(this, ui_font("Segoe UI", 9));
    line_->setText(QStringLiteral("Ready"));
    line_->setAccessibleDescription(QStringLiteral("Status"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(22, 0, 22, 18);
    row->addWidget(line_);
}

void StatusRow::restyle(const Palette& t) {
    set_colours(this, t[Role::bg]);
    line_->theme(t);
}

} // namespace vorn
