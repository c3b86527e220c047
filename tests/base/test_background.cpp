/*
 * Exercises run_in_background, which takes a receiver, a work function, a completion callback and,
 * if wanted, a pool. The work runs on another thread and its result is handed over on the
 * receiver's thread while the test waits, so results are polled with wait_until. The release flags
 * hold work back until the test has set up the situation it wants.
 */
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include "base/background.h"
#include "tests/support/wait.h"

using namespace vorn;
using test::wait_until;

TEST(Background, ResultReachesTheReceiverOnItsThread) {
    QObject receiver;
    std::thread::id worker, delivered;
    std::string got;
    run_in_background(
        &receiver,
        [&worker] {
            worker = std::this_thread::get_id();
            return std::string("sheet");
        },
        [&](const std::string& v) {
            delivered = std::this_thread::get_id();
            got = v;
        });
    ASSERT_TRUE(wait_until([&] { return !got.empty(); }));
    EXPECT_EQ(got, "sheet");
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(delivered, std::this_thread::get_id());
}

TEST(Background, NothingIsDeliveredOnceTheReceiverIsGone) {
    auto receiver = std::make_unique<QObject>();
    std::atomic<bool> release{false}, ran{false};
    bool delivered = false;
    run_in_background(
        receiver.get(),
        [&] {
            while (!release)
                QThread::msleep(1);
            ran = true;
            return 1;
        },
        [&](int) { delivered = true; });
    // The work cannot get past release yet, so the receiver dies before there is a result.
    // Swapping this with the next line would turn the test into a race.
    receiver.reset();
    release = true;
    ASSERT_TRUE(wait_until([&] { return ran.load(); }));
    QCoreApplication::processEvents();
    // The work sets ran just before it returns, so a wrong delivery could still be on its way.
    QTest::qWait(50);
    EXPECT_FALSE(delivered);
}

TEST(Background, AThrowingWorkDeliversNothingAndVoidWorkDeliversOnce) {
    QObject receiver;
    bool thrown_delivered = false;
    int void_done = 0;
    run_in_background(
        &receiver, []() -> int { throw std::runtime_error("no network"); },
        [&](int) { thrown_delivered = true; });
    run_in_background(
        &receiver, [] {}, [&] { ++void_done; });
    ASSERT_TRUE(wait_until([&] { return void_done == 1; }));
    QTest::qWait(50);
    EXPECT_FALSE(thrown_delivered);
    EXPECT_EQ(void_done, 1);
}

TEST(Background, DownloadsNeverHoldUpOtherWork) {
    QObject receiver;
    std::atomic<bool> release{false};
    int downloads_done = 0;
    // More long downloads than the other pool has threads.
    const int n = background_pool()->maxThreadCount() + 2;
    // If the other pool has 4 threads, 6 downloads start; sharing that pool, they would fill it
    // and the quick task could not begin.
    for (int i = 0; i < n; ++i)
        run_in_background(
            &receiver,
            [&release] {
                while (!release)
                    QThread::msleep(1);
            },
            [&] { ++downloads_done; }, download_pool());
    bool loaded = false;
    run_in_background(
        &receiver, [] { return true; }, [&](bool v) { loaded = v; });
    const bool in_time = wait_until([&] { return loaded; }, 5000);
    // Let the downloads go before judging the result: they refer to variables on this stack frame
    // and must end before the test returns.
    release = true;
    EXPECT_TRUE(in_time);
    ASSERT_TRUE(wait_until([&] { return downloads_done == n; }));
}
