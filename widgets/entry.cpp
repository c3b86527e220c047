#include "widgets/entry.h"

#include <algorithm>

#include <QApplication>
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
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        restart_blink();
    }
    void focusOutEvent(QFocusEvent* e) override {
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

Entry::Entry(QWidget* parent, int radius, int height, int width, int pad, const QFont& font,
             Qt::Alignment justify)
    : Surface(parent, radius, height, width), pad_(pad), entry_(new Field(this)) {
    entry_->setFrame(false);
    entry_->setFont(font);
    entry_->setAlignment(justify | Qt::AlignVCenter);
    entry_->setAttribute(Qt::WA_MacShowFocusRect, false);
    entry_->installEventFilter(this);
    setCursor(Qt::IBeamCursor);
    relayout(this->width(), this->height());
}

QString Entry::get() const {
    return entry_->text();
}

void Entry::insert(int index, const QString& text) {
    QString s = entry_->text();
    const int at = index < 0 ? static_cast<int>(s.size()) : std::min(index, static_cast<int>(s.size()));
    s.insert(at, text);
    entry_->setText(s);
}

void Entry::erase(int first, int last) {
    QString s = entry_->text();
    const int n = static_cast<int>(s.size());
    const int a = first < 0 ? n : std::min(first, n);
    const int b = last == -2 ? std::min(a + 1, n) : (last < 0 ? n : std::min(last, n));
    if (b > a) {
        s.remove(a, b - a);
        entry_->setText(s);
    }
}

void Entry::theme(const Palette& t) {
    QPalette pal = entry_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, qcolour(t[Role::card]));
        pal.setColor(group, QPalette::Window, qcolour(t[Role::card]));
        pal.setColor(group, QPalette::Text, qcolour(t[Role::text]));
        pal.setColor(group, QPalette::Highlight, qcolour(mix(t[Role::card], t[Role::accent], 0.3)));
        pal.setColor(group, QPalette::HighlightedText, qcolour(t[Role::text]));
        pal.setColor(group, QPalette::PlaceholderText, qcolour(t[Role::faint]));
    }
    entry_->setPalette(pal);
    static_cast<Field*>(entry_)->caret = qcolour(t[Role::accent]);
    Surface::theme(t);
}

void Entry::restyle(const Palette& t) {
    fill_ = t[Role::card];
    outline_ = mix(t[Role::border], t[Role::accent], lit_);
}

void Entry::relayout(int w, int h) {
    const int fw = std::max(10, w - 2 * pad_);
    const int fh = entry_->sizeHint().height();
    entry_->setGeometry(pad_, h / 2 - fh / 2, fw, fh);
}

void Entry::focus(double target) {
    // No early return: a focus change always restarts the glow from where it stands.
    const double start = lit_;
    anim_.run(160, [this, start, target](double k) { set_lit(start + (target - start) * k); });
}

void Entry::set_lit(double v) {
    lit_ = v;
    redraw();
}

void Entry::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        entry_->setFocus(Qt::MouseFocusReason);
}

bool Entry::eventFilter(QObject* watched, QEvent* e) {
    if (watched == entry_) {
        if (e->type() == QEvent::FocusIn)
            focus(1.0);
        else if (e->type() == QEvent::FocusOut)
            focus(0.0);
    }
    return Surface::eventFilter(watched, e);
}

} // namespace vorn
