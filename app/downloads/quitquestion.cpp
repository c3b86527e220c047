/*
 * Builds the card that asks before quitting and turns the answer into one signal. The constructor
 * does all the layout: it measures the wrapped question, hangs the buttons below it, takes the
 * card's height from them and opens the popup over the owner. Painting only replays the image and
 * text box prepared there, and only the stop button emits stopAndQuit().
 */
#include "app/downloads/quitquestion.h"

#include <algorithm>

#include <cmath>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/button.h"
#include "widgets/fonts.h"
#include "widgets/shapes.h"

namespace vorn {

// One has its own text because without a loaded translation %n only puts in the number; Qt takes
// plural forms from a translation.
QString quit_question_text(int count) {
    if (count == 1)
        return QCoreApplication::translate("vorn::QuitQuestion",
                                           "1 download is still running. Stop it and quit?");
    return QCoreApplication::translate("vorn::QuitQuestion",
                                       "%n downloads are still running. Stop them and quit?", nullptr, count);
}

QuitQuestion::QuitQuestion(QWidget* owner, const Palette& t, int count)
    : Popup(owner, t, 6), text_(quit_question_text(count)) {
    setAccessibleName(tr("Quit"));
    setAccessibleDescription(text_);
    const QFont font = ui_font("Segoe UI", 10);
    const int wrap = W - 2 * PAD;
    // Measured with the font and wrap flags that draw() uses, so that the height fits; 1000 is
    // only room to measure in.
    const QRect measured =
        QFontMetrics(font).boundingRect(QRect(0, 0, wrap, 1000), Qt::TextWordWrap | Qt::AlignLeft, text_);
    text_box_ = QRect(PAD, PAD, wrap, measured.height());

    // The buttons sit on the card, so they blend into its colour.
    stop_ = new Button(this, tr("Stop and quit"),
                       {.kind = Button::Kind::primary, .width = 150, .on = Role::card});
    keep_ = new Button(this, tr("Keep downloading"), {.width = 170, .on = Role::card});
    const int by = text_box_.bottom() + 18;
    // Each as wide as its caption asks within the row: a longer language's are cut, not overlapped.
    const int room = W - 2 * PAD - 10;
    // The row has 380 - 40 - 10 = 330 pixels: the stop button takes at most 165, and if it asks
    // for 150 the other may have 180.
    const int stop_w = std::min(stop_->sizeHint().width(), room / 2);
    const int keep_w = std::min(keep_->sizeHint().width(), room - stop_w);
    keep_->setGeometry(W - PAD - keep_w, by, keep_w, keep_->height());
    stop_->setGeometry(W - PAD - keep_w - 10 - stop_w, by, stop_w, stop_->height());
    stop_->theme(t);
    keep_->theme(t);
    connect(stop_, &Button::clicked, this, [this] {
        close();
        Q_EMIT stopAndQuit();
    });
    connect(keep_, &Button::clicked, this, [this] { close(); });
    const int h = by + keep_->height() + PAD;
    card_ = layered(Look{ShapePart{0, 0, W, h, 16, t[Role::card], t[Role::border], 1}});

    int x = 0, y = 0;
    if (owner) {
        const QPoint o = owner->mapToGlobal(QPoint(0, 0));
        // An owner at x 100 and 1000 wide puts the card at 100 + (1000 - 380) / 2 = 410; without
        // an owner it opens at 0, 0.
        x = o.x() + (owner->width() - W) / 2;
        y = o.y() + (owner->height() - h) / 2;
    }
    open_at(x, y, W, h);
}

void QuitQuestion::draw(QPainter& p) {
    p.drawImage(0, 0, card_);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(ui_font("Segoe UI", 10));
    p.setPen(palette_at_open()[Role::text]);
    p.drawText(text_box_, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text_);
}

void QuitQuestion::mousePressEvent(QMouseEvent* e) {
    // A press on the card itself keeps the question; one outside it is the answer "stay".
    e->accept();
    if (e->button() == Qt::LeftButton && !rect().contains(e->position().toPoint()))
        close();
}

} // namespace vorn
