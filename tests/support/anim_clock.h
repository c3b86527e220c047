#pragma once
// A clock for tweens that moves only when the test moves it, installed for the object's lifetime. A
// tween's value then depends on the steps the test takes, never on how busy the machine is.
#include <chrono>

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "widgets/anim.h"

namespace vorn::test {

class SteppedClock : public AnimClock {
public:
    SteppedClock() : before_(set_anim_clock(this)) {}
    ~SteppedClock() override { set_anim_clock(before_); }
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;

    std::chrono::steady_clock::time_point now() const override { return t_; }

    // Moves time on by ms, then runs the event loop until every running tween has taken its step at the
    // new time (they all read the same time, so a second step changes nothing). Input sent just before (a
    // hover, a leave) is handled first, so the tween it starts begins at the time before the step.
    void advance(int ms) {
        QCoreApplication::processEvents();
        t_ += std::chrono::milliseconds(ms);
        QTest::qWait(40);
        // A busy machine can hold a timer back past the wait.
        EXPECT_TRUE(QTest::qWaitFor([] { return anim_caught_up(); }, 5000)) << "a tween missed its step";
    }

private:
    const AnimClock* before_;
    std::chrono::steady_clock::time_point t_ = std::chrono::steady_clock::now();
};

} // namespace vorn::test
