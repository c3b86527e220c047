#include "app/statusline.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include "widgets/surface.h"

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
    unsetCursor();
    recolour();
}

void StatusLine::show_link(const QString& text, const QUrl& url) {
    setText(text);
    kind_ = StatusKind::accent; // theme changes keep the notice in the accent colour
    url_ = url;
    setCursor(Qt::PointingHandCursor);
    recolour();
}

void StatusLine::theme(const Palette& t) {
    t_ = t;
    themed_ = true;
    recolour();
}

void StatusLine::recolour() {
    if (!themed_)
        return;
    QPalette p = palette();
    p.setColor(QPalette::Window, qcolour(t_[Role::bg]));
    p.setColor(QPalette::WindowText, qcolour(t_[status_role(kind_)]));
    setPalette(p);
}

void StatusLine::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && has_link()) {
        const QUrl url = url_;
        QDesktopServices::openUrl(url);
        Q_EMIT opened(url);
        return;
    }
    QLabel::mousePressEvent(e);
}

} // namespace vorn
