#pragma once
// A clock for tweens that moves only when the test moves it, installed for the object's lifetime. A
// tween's value then depends on the steps the test takes, never on how busy the machine is.
#include <chrono>

#include <QCoreApplication>
#include <QTest>

#include "widgets/anim.h"

namespace vorn::test {

class SteppedClock : public AnimClock {
public:
    SteppedClock() : before_(set_anim_clock(this)) {}
    ~SteppedClock() override { set_anim_clock(before_); }
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;

    std::chrono::steady_clock::time_point now() const override { return t_; }

    // Moves time on by ms, then runs the event loop long enough for every tween's timer to take a step
    // (they all read the same time, so a second step in the wait changes nothing).
    void advance(int ms) {
        // Input sent just before (a hover, a leave) may still be queued on a busy machine; the tween it
        // starts must start at the time before the step, or the step would be lost to it.
        QCoreApplication::processEvents();
        t_ += std::chrono::milliseconds(ms);
        QTest::qWait(40);
    }

private:
    const AnimClock* before_;
    std::chrono::steady_clock::time_point t_ = std::chrono::steady_clock::now();
};

} // namespace vorn::test
