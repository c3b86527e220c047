#pragma once
// QuitQuestion: what closing the window asks while downloads run or wait, in the program's own look: a
// card over the middle of the window with the question and two buttons. "Stop and quit" stops them
// (their partial files stay, so they resume at the next start); "Keep downloading", Escape or a press
// outside the card closes the question and changes nothing.
#include <QPointer>

#include "widgets/popups.h"

namespace vorn {

class Button;

// "1 download is still running. Stop it and quit?", "2 downloads are still running. Stop them and quit?"
QString quit_question_text(int count);

class QuitQuestion : public Popup {
    Q_OBJECT
public:
    static constexpr int W = 380;
    static constexpr int PAD = 20;

    QuitQuestion(QWidget* owner, const Palette& t, int count);

    Button* stop_button() const { return stop_; }
    Button* keep_button() const { return keep_; }
    const QString& text() const { return text_; }

Q_SIGNALS:
    void stopAndQuit();

protected:
    void draw(QPainter& p) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QString text_;
    QImage card_;
    QRect text_box_;
    Button* stop_;
    Button* keep_;
};

} // namespace vorn
