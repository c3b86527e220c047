#include "app/statusline.h"

#include <QMouseEvent>

namespace vorn {

StatusLine::StatusLine(QWidget* parent, const QFont& font) : QLabel(parent) {
    setFont(font);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextFormat(Qt::PlainText);
}

void StatusLine::set_action(std::function<void()> action) {
    action_ = std::move(action);
    if (action_)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void StatusLine::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && action_) {
        auto a = action_; // the action may replace itself
        a();
        return;
    }
    QLabel::mousePressEvent(e);
}

} // namespace vorn
