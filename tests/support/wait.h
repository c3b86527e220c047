#pragma once
// Waiting for something the event loop brings about (a timer, a worker's hand-off), without sleeping
// past it: the loop runs in small steps until the condition holds or the time is up.
#include <chrono>
#include <functional>

#include <QTest>

namespace vorn::test {

inline bool wait_until(const std::function<bool()>& cond, int ms = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!cond()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        QTest::qWait(5);
    }
    return true;
}

} // namespace vorn::test
