#pragma once
// Input the way a user's arrives, shared by the GUI tests: pointer and key events through the window
// system layer, the pointer entering and leaving a control, and a stand-in main window for the pop-up
// tests (a shown top-level window with controls on it) whose tweens run on a stepped clock.
#include <chrono>
#include <functional>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "tests/support/anim_clock.h"
#include "tests/support/wait.h"
#include "widgets/palette.h"
#include "widgets/popups.h"

namespace vorn::test {

inline const Palette& light() {
    return THEMES.at("light");
}
inline const Palette& dark() {
    return THEMES.at("dark");
}

// A plain control that counts what reaches it.
class PressRecorder : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        ++presses;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        ++releases;
        e->accept();
    }
};

// Window-level input: QTest's widget overloads would hand the event straight to the widget and skip the
// pop-up's pointer grab.
inline QWindow* window_of(QWidget* w) {
    return w->window()->windowHandle();
}
inline QPoint in_window(QWidget* w, QPoint local) {
    return window_of(w)->mapFromGlobal(w->mapToGlobal(local));
}
inline void press(QWidget* w, QPoint local, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(window_of(w), b, Qt::NoModifier, in_window(w, local));
}
inline void release(QWidget* w, QPoint local, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseRelease(window_of(w), b, Qt::NoModifier, in_window(w, local));
}
inline void click(QWidget* w, QPoint local) {
    press(w, local);
    release(w, local);
}
inline void move(QWidget* w, QPoint local) {
    QTest::mouseMove(window_of(w), in_window(w, local));
}
inline void key(QWidget* w, Qt::Key k) {
    QTest::keyClick(window_of(w), k);
}

// The pointer entering and leaving w, delivered directly so nothing runs between them and the test.
inline void hover(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QEnterEvent e(at, w->mapTo(w->window(), at), w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
}
inline void unhover(QWidget* w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// Every test starts and ends with no pop-up open. Time stands still unless the test moves `clock`, so a
// reveal or a fade stands exactly where the test's steps put it.
class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        root.setWindowFlag(Qt::FramelessWindowHint);
        root.setGeometry(40, 40, 720, 420);
        root.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
    }
    void TearDown() override {
        close_all_menus();
        clock.advance(110); // the close's fade, so no fading window outlives the test
        EXPECT_TRUE(open_menus().empty());
    }

    SteppedClock clock;
    QWidget root;
};

} // namespace vorn::test
