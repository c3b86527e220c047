/*
 * Measures text against the room at hand and cuts it without changing the stored text. Drawn
 * controls go through fit_text and FitLabel through its paintEvent; both end in fit_line, which
 * keeps the owner's tool tip in step with what was last fitted.
 */
#include "widgets/fittext.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace vorn {

QString elide_line(const QString& text, const QFont& font, double room) {
    const QFontMetricsF fm(font);
    return text.isEmpty() || fm.horizontalAdvance(text) <= room ? text
                                                                : fm.elidedText(text, Qt::ElideRight, room);
}

QString fit_line(QWidget* owner, const QString& text, const QFont& font, double room) {
    const QString out = elide_line(text, font, room);
    const bool cut = out != text;
    // This runs on each paint, so an unchanged tip is not set again.
    if (cut && owner->toolTip() != text)
        owner->setToolTip(text);
    else if (!cut && !owner->toolTip().isEmpty() && owner->property("vorn_fit_tip").toBool())
        owner->setToolTip({});
    // The mark stays on the widget, so the next fit can tell a tip left by a cut from one set
    // elsewhere.
    owner->setProperty("vorn_fit_tip", cut);
    return out;
}

TextItem fit_text(QWidget* owner, const TextItem& item, double room) {
    TextItem out = item;
    out.text = fit_line(owner, item.text, item.font, room);
    return out;
}

FitLabel::FitLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // paintEvent draws the characters as they are, so markup must not be interpreted when QLabel
    // measures the text.
    setTextFormat(Qt::PlainText);
}

QString FitLabel::shown() const {
    return elide_line(text(), font(), contentsRect().width());
}

QSize FitLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    return {QLabel::sizeHint().width() + 2, fontMetrics().height() + m.top() + m.bottom()};
}

QSize FitLabel::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void FitLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    style()->drawItemText(&p, contentsRect(), static_cast<int>(alignment()), palette(), isEnabled(),
                          fit_line(this, text(), font(), contentsRect().width()), foregroundRole());
}

bool answer_tool_tip(QWidget* w, QEvent* e, const std::function<QString(QPoint)>& tip_at) {
    if (e->type() != QEvent::ToolTip)
        return false;
    auto* help = static_cast<QHelpEvent*>(e);
    // The lookup takes the widget's own coordinates, while showText below needs global ones.
    const QString tip = tip_at(help->pos());
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, w);
    return true;
}

} // namespace vorn
