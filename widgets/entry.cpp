#include "widgets/entry.h"

#include <algorithm>

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>

namespace vorn {

namespace {

// QLineEdit paints its caret in the text colour; the field wants it in the accent colour, so the
// style hides the native caret and the field draws its own.
class NoCaretStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        if (m == PM_TextCursorWidth)
            return 0;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};

// One shared instance, owned by the application so that it outlives every field.
QStyle* no_caret_style() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new NoCaretStyle;
        style->setParent(qApp);
    }
    return style;
}

class Field : public QLineEdit {
public:
    explicit Field(QWidget* parent) : QLineEdit(parent), blink_(new QTimer(this)) {
        setStyle(no_caret_style());
        const int flash = QApplication::cursorFlashTime();
        if (flash > 0) {
            blink_->setInterval(flash / 2);
            connect(blink_, &QTimer::timeout, this, [this] {
                caret_on_ = !caret_on_;
                update();
            });
        }
        // A moving caret shows at once and starts a fresh blink.
        connect(this, &QLineEdit::cursorPositionChanged, this, [this] { restart_blink(); });
        connect(this, &QLineEdit::textChanged, this, [this] { restart_blink(); });
    }

    QColor caret;

protected:
    // A pop-up opening or closing sends these with Qt::PopupFocusReason, though the keys still come here
    // (the pop-up passes them on): the field carries on as if it had never lost the focus.
    void focusInEvent(QFocusEvent* e) override {
        if (e->reason() == Qt::PopupFocusReason)
            return;
        QLineEdit::focusInEvent(e);
        restart_blink();
    }
    void focusOutEvent(QFocusEvent* e) override {
        if (e->reason() == Qt::PopupFocusReason)
            return;
        QLineEdit::focusOutEvent(e);
        blink_->stop();
        caret_on_ = false;
        update();
    }
    void paintEvent(QPaintEvent* e) override {
        QLineEdit::paintEvent(e);
        if (!hasFocus() || !caret_on_ || hasSelectedText() || isReadOnly())
            return;
        const QRect r = cursorRect();
        QPainter p(this);
        p.fillRect(QRect(r.center().x(), r.top(), 1, r.height()),
                   caret.isValid() ? caret : palette().text().color());
    }

private:
    void restart_blink() {
        caret_on_ = true;
        if (blink_->interval() > 0 && hasFocus())
            blink_->start();
        update();
    }

    QTimer* blink_;
    bool caret_on_ = false;
};

} // namespace

Entry::Entry(QWidget* parent, const EntryOptions& o)
    : Surface(parent, {.radius = o.radius, .height = o.height, .width = o.width, .on = o.on}), pad_(o.pad),
      entry_(new Field(this)) {
    entry_->setFrame(false);
    entry_->setFont(o.font);
    entry_->setAlignment(o.justify | Qt::AlignVCenter);
    entry_->setAttribute(Qt::WA_MacShowFocusRect, false);
    entry_->installEventFilter(this);
    setCursor(Qt::IBeamCursor);
    relayout(this->width(), this->height());
}

QString Entry::get() const {
    return entry_->text();
}

void Entry::theme(const Palette& t) {
    QPalette pal = entry_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, t[Role::card]);
        pal.setColor(group, QPalette::Window, t[Role::card]);
        pal.setColor(group, QPalette::Text, t[Role::text]);
        pal.setColor(group, QPalette::Highlight, mix(t[Role::card], t[Role::accent], 0.3));
        pal.setColor(group, QPalette::HighlightedText, t[Role::text]);
        pal.setColor(group, QPalette::PlaceholderText, t[Role::faint]);
    }
    entry_->setPalette(pal);
    static_cast<Field*>(entry_)->caret = t[Role::accent];
    Surface::theme(t);
}

void Entry::restyle(const Palette& t) {
    fill_ = t[Role::card];
    outline_ = mix(t[Role::border], t[Role::accent], glow_.lit());
}

void Entry::relayout(int w, int h) {
    const int fw = std::max(10, w - 2 * pad_);
    const int fh = entry_->sizeHint().height();
    entry_->setGeometry(pad_, h / 2 - fh / 2, fw, fh);
}

void Entry::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        entry_->setFocus(Qt::MouseFocusReason);
}

bool Entry::eventFilter(QObject* watched, QEvent* e) {
    const bool focus = e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut;
    if (watched == entry_ && focus && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
        glow_.to(e->type() == QEvent::FocusIn ? 1.0 : 0.0);
    return Surface::eventFilter(watched, e);
}

} // namespace vorn
