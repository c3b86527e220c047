/*
 * Checks the easing curve and the tween driver built on it. A Recorder collects what a tween
 * reports, and a stepped clock replaces real time, so a test decides how far a tween has come by
 * advancing it. run reports its first step before it returns; later steps come as the clock moves,
 * and the done callback follows the last. A test has to create the clock before it starts the
 * tween.
 */
#include <cmath>
#include <vector>

#include <QCoreApplication>
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/anim_clock.h"
#include "widgets/anim.h"
#include "widgets/ease.h"

using namespace vorn;

TEST(Ease, EndsAndReferenceValues) {
    EXPECT_EQ(ease(0), 0.0);
    EXPECT_EQ(ease(-3), 0.0);
    EXPECT_EQ(ease(1), 1.0);
    EXPECT_EQ(ease(7.5), 1.0);
    struct Case {
        double x, y;
    };
    for (const auto& c : {Case{0.1, 0.4011}, Case{0.25, 0.7649}, Case{0.5, 0.9614}, Case{0.75, 0.9969}})
        EXPECT_NEAR(ease(c.x), c.y, 0.00005) << c.x;
    double prev = 0;
    for (int i = 1; i < 100; ++i) {
        double y = ease(i / 100.0);
        EXPECT_GE(y, prev);
        EXPECT_LE(y, 1.0);
        prev = y;
    }
    // With both inner values at 1, a cubic Bezier curve from 0 to 1 is 1 - (1 - t)^3, which is
    // 0.875 at one half.
    EXPECT_DOUBLE_EQ(bez(0.5, 1.0, 1.0), 1 - std::pow(0.5, 3));
}

namespace {

// The callbacks keep a pointer to this object, so a Recorder must stay in place and outlive the
// tween it records.
struct Recorder {
    std::vector<double> steps;
    int done = 0;
    Anim::Step step() {
        return [this](double p) { steps.push_back(p); };
    }
    Anim::Done finish() {
        return [this] { ++done; };
    }
};

} // namespace

TEST(Anim, ZeroOrNegativeDurationFinishesInsideRun) {
    QObject owner;
    Anim a(&owner);
    // With no time to spend, the tween skips the step at 0 and reports 1 and done before run
    // returns.
    for (int ms : {0, -20}) {
        Recorder r;
        a.run(ms, r.step(), r.finish());
        EXPECT_EQ(r.steps, std::vector<double>{1.0});
        EXPECT_EQ(r.done, 1);
        EXPECT_FALSE(a.running());
    }
}

TEST(Anim, FirstStepRunsInsideRunAndTheLastIsExactlyOne) {
    test::SteppedClock clock;
    QObject owner;
    Anim a(&owner);
    Recorder r;
    a.run(120, r.step(), r.finish());
    EXPECT_EQ(r.steps, std::vector<double>{0.0});
    EXPECT_TRUE(a.running());
    for (int i = 0; i < 4; ++i)
        clock.advance(30);
    EXPECT_EQ(r.steps.back(), 1.0);
    EXPECT_EQ(r.done, 1);
    EXPECT_GT(r.steps.size(), 2u);
    for (std::size_t i = 1; i < r.steps.size(); ++i)
        EXPECT_GE(r.steps[i], r.steps[i - 1]);
    EXPECT_FALSE(a.running());
    clock.advance(60);
    EXPECT_EQ(r.steps.back(), 1.0);
    EXPECT_EQ(r.done, 1);
}

TEST(Anim, ALateTimerStillEndsWithOneThenDoneOnce) {
    test::SteppedClock clock;
    QObject owner;
    Anim a(&owner);
    Recorder r;
    a.run(30, r.step(), r.finish());
    clock.advance(120); // the next tick comes long after the end

    // The step at 0 from inside run and the final 1, with nothing made up for the time missed
    // between them.
    EXPECT_EQ(r.steps.size(), 2u);
    EXPECT_EQ(r.steps.back(), 1.0);
    EXPECT_EQ(r.done, 1);
}

TEST(Anim, ASecondRunCancelsTheFirstTween) {
    test::SteppedClock clock;
    QObject owner;
    Anim a(&owner);
    Recorder first, second;
    a.run(200, first.step(), first.finish());
    clock.advance(40);
    // The count before the second run; one more step from the first tween would change it.
    const std::size_t seen = first.steps.size();
    a.run(60, second.step(), second.finish());
    clock.advance(60);
    EXPECT_EQ(second.done, 1);
    clock.advance(200); // past the end of the first
    EXPECT_EQ(first.steps.size(), seen);
    EXPECT_LT(first.steps.back(), 1.0);
    EXPECT_EQ(first.done, 0);
    EXPECT_EQ(second.done, 1);
}

TEST(Anim, StopLeavesTheValueAndCallsNothing) {
    test::SteppedClock clock;
    QObject owner;
    Anim a(&owner);
    a.stop(); // idle: nothing happens
    Recorder r;
    a.run(200, r.step(), r.finish());
    clock.advance(30);
    a.stop();
    const auto seen = r.steps;
    clock.advance(200);
    EXPECT_EQ(r.steps, seen);
    EXPECT_EQ(r.done, 0);
    EXPECT_FALSE(a.running());
}

TEST(Anim, DestroyingTheOwnerEndsTheTweenSilently) {
    test::SteppedClock clock;
    Recorder r;
    auto* owner = new QObject;
    Anim a(owner);
    a.run(100, r.step(), r.finish());
    // The driver itself lives on. It must notice that its owner is gone and touch neither
    // callback, so the step made inside run stays the only one.
    delete owner;
    clock.advance(150);
    EXPECT_EQ(r.steps.size(), 1u);
    EXPECT_EQ(r.done, 0);
    a.run(50, r.step(), r.finish()); // a driver without owner still finishes a tween that ends at once
    EXPECT_EQ(r.steps.size(), 2u);
}

TEST(Anim, AStepMayRestartItsOwnDriver) {
    test::SteppedClock clock;
    QObject owner;
    Anim a(&owner);
    Recorder inner;
    int outer_steps = 0;
    a.run(100, [&](double) {
        // The first step comes from inside run, so the second is the first one made by the timer.
        // Restarting there replaces the callback that is still executing, which the driver has to
        // survive.
        if (++outer_steps == 2)
            a.run(40, inner.step(), inner.finish());
    });
    clock.advance(20); // the outer tween's second step starts the inner one
    clock.advance(40);
    EXPECT_EQ(outer_steps, 2);
    EXPECT_EQ(inner.done, 1);
}

// Progress is read from the clock, not counted in timer ticks: however many ticks the loop runs, a tween
// stands where the clock says.
TEST(Anim, StepsFollowTheClockNotTheTicks) {
    test::SteppedClock clock;
    QObject owner;
    Anim a(&owner);
    Recorder r;
    a.run(200, r.step(), r.finish());
    QTest::qWait(60); // ticks, but no time passes
    EXPECT_EQ(r.steps.back(), 0.0);
    clock.advance(50);
    // 50 of 200 ms is a quarter of the way, whatever ticks went before. A driver counting ticks
    // would already have moved during the wait above.
    EXPECT_DOUBLE_EQ(r.steps.back(), ease(0.25));
    clock.advance(100);
    EXPECT_DOUBLE_EQ(r.steps.back(), ease(0.75));
    EXPECT_EQ(r.done, 0);
    clock.advance(50);
    EXPECT_EQ(r.steps.back(), 1.0);
    EXPECT_EQ(r.done, 1);
    EXPECT_FALSE(a.running());
}
