#pragma once
// The screens of SCALED test programs: the offscreen platform with two screens side by side, one at a
// fractional device pixel ratio and one at a whole one, so a test can put a window on either and move it
// from one to the other as a user drags a window between monitors.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace vorn::test {

inline constexpr double FRACTIONAL_DPR = 1.5;
inline constexpr double WHOLE_DPR = 2.0;

// The screen of that ratio; nullptr when the platform did not give one.
inline QScreen* screen_at(double dpr) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->devicePixelRatio() == dpr)
            return s;
    return nullptr;
}

// Puts a top-level widget on the screen of that ratio; a shown window moves there.
inline void put_on(QWidget* top, double dpr) {
    QScreen* s = screen_at(dpr);
    if (!s)
        return;
    if (QWindow* w = top->windowHandle())
        w->setScreen(s);
    else
        top->setScreen(s);
}

} // namespace vorn::test
