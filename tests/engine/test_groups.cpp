// The record of engine process groups: what a killed run left behind is stopped at the next start, and
// nothing that merely has a recorded number is.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/groups.h"
#include "engine/core/runner.h"
#include "tests/engine/engine_env.h"
#include "tests/support/skip.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// One remaining process is enough for a group to count as alive, even when the leader has already
// gone.
bool alive(const std::vector<long long>& groups) {
    return !test::processes_in_groups(groups).empty();
}

// An engine that starts a long-lived helper in its own group (as yt-dlp starts ffmpeg) and waits.
struct Orphaning {
    // The shell stays as the group's leader while sleep runs as its helper, so both live for up to
    // 300 seconds unless a test ends them.
    test::FakeEngine engine{"sleep 300 & echo started; wait"};
    StopSignal stop;
    std::future<EngineOutput> out;
    long long group = 0;

    void start() {
        // run_engine does not return while the engine runs, so it gets a thread of its own. The
        // lambda uses this object's engine and stop, which must outlive the call.
        out = std::async(std::launch::async, [this] {
            return run_engine(
                engine.env(), {}, std::nullopt, [](std::string_view) {}, {}, &stop);
        });
        // Looks up to 500 times, 10 ms apart, so for about 5 seconds. If no group appears, group
        // stays 0 and the test's ASSERT_GT ends it.
        for (int i = 0; i < 500 && group == 0; ++i) {
            for (long long g : running_engine_groups())
                group = g;
            std::this_thread::sleep_for(10ms);
        }
    }
    ~Orphaning() {
#ifndef _WIN32
        // To kill(), 0 means the caller's own group and -1 every process it may signal, so only a
        // number above 1 may be negated here.
        if (group > 1)
            ::kill(static_cast<pid_t>(-group), SIGKILL);
#endif
        // Also ends a call whose group was never seen. After out.get() the future is no longer
        // valid, hence the check before waiting.
        stop.request(StopReason::cancel);
        if (out.valid())
            out.wait();
    }
};

// Linux makes a new id at each boot. Group numbers start afresh then, so a recorded number means
// something only together with this id.
std::string this_boot() {
    std::string boot;
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::getline(in, boot);
    return boot;
}

long long group_of(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    // The program's name stands in parentheses and may itself hold spaces or brackets, so the
    // fields are counted from the last ')'. Two characters on come the state, the parent and the
    // group.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string state;
    long long ppid = 0, pgrp = 0;
    rest >> state >> ppid >> pgrp;
    return pgrp;
}

TEST(Groups, WhileAChildRunsItsGroupIsOnRecord) {
    VORN_SKIP_ON_WINDOWS("process groups are POSIX; on Windows the engine's job object ends its children");
    test::TempDir dir;
    const fs::path rec = dir / "engine-groups.json";
    record_engine_groups(rec);
    {
        Orphaning o;
        o.start();
        ASSERT_GT(o.group, 1);
        const auto d = nlohmann::json::parse(test::read_file(rec));
        EXPECT_EQ(d["boot"], this_boot());
        ASSERT_EQ(d["groups"].size(), 1u);
        EXPECT_EQ(d["groups"][0]["group"], o.group);
    }
    // The destructor has ended the call by now, so its entry must be gone while the file itself
    // stays readable JSON.
    EXPECT_TRUE(nlohmann::json::parse(test::read_file(rec))["groups"].empty());
    record_engine_groups({});
}

TEST(Groups, AGroupWhoseLeaderDiedWithTheProgramIsStoppedAtTheNextStart) {
    VORN_SKIP_ON_WINDOWS("process groups are POSIX; on Windows the engine's job object ends its children");
    // What a killed run leaves: the engine (the group's leader) died with it, the ffmpeg it started did
    // not.
    test::TempDir dir;
    const fs::path pidfile = dir / "pid";
    // setsid gives the shell a new group. The shell writes down the helper's pid and ends at once,
    // leaving sleep in a group without a leader.
    ASSERT_EQ(std::system(("setsid sh -c 'sleep 300 & echo $! > \"" + pidfile.string() + "\"'").c_str()), 0);
    const long helper = std::stol(test::read_file(pidfile));
    const long long group = group_of(helper);
    ASSERT_GT(group, 1);
    ASSERT_TRUE(alive({group}));
    const fs::path rec = dir / "engine-groups.json";
    // With no leader left, there is no start time to hold against 12345; the matching boot and the
    // group number must be enough.
    test::write_file(
        rec,
        nlohmann::json{{"boot", this_boot()}, {"groups", {{{"group", group}, {"start", 12345}}}}}.dump());

    EXPECT_EQ(stop_recorded_groups(rec), 1);
    for (int i = 0; i < 100 && alive({group}); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(alive({group}));
}

TEST(Groups, ARecordThatCannotBeProvedOursStopsNothing) {
    VORN_SKIP_ON_WINDOWS("process groups are POSIX; on Windows the engine's job object ends its children");
    test::TempDir dir;
    Orphaning o;
    o.start();
    ASSERT_GT(o.group, 1);
    struct Case {
        const char* what;
        nlohmann::json record;
    };
    const std::string boot = this_boot();
    const Case cases[] = {
        {"another boot", {{"boot", "not-this-boot"}, {"groups", {{{"group", o.group}, {"start", 0}}}}}},
        // The leader is alive but is not the process recorded: the number has been handed out again.
        {"a living leader started at another time",
         {{"boot", boot}, {"groups", {{{"group", o.group}, {"start", 1}}}}}},
        {"not JSON", nullptr},
        {"no group list", {{"boot", boot}}},
    };
    for (const Case& c : cases) {
        const fs::path f = dir / "rec.json";
        // A null record stands for the case where the file is not JSON at all, here an object cut
        // off after its first word.
        test::write_file(f, c.record.is_null() ? std::string("{not json") : c.record.dump());
        EXPECT_EQ(stop_recorded_groups(f), 0) << c.what;
        EXPECT_TRUE(alive({o.group})) << c.what;
    }
    EXPECT_EQ(stop_recorded_groups(dir / "missing.json"), 0);
}

TEST(Groups, StoppingARunningCallEndsItsWholeGroupAtOnce) {
    VORN_SKIP_ON_WINDOWS("process groups are POSIX; on Windows the engine's job object ends its children");
    Orphaning o;
    o.start();
    ASSERT_GT(o.group, 1);
    const auto t0 = std::chrono::steady_clock::now();
    o.stop.request(StopReason::cancel);
    const EngineOutput r = o.out.get();
    EXPECT_TRUE(r.stopped);
    // The helper would sleep for 300 seconds, so a quick return shows that the call does not wait
    // for it to end by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 1s);
    for (int i = 0; i < 100 && alive({o.group}); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(alive({o.group}));
}

} // namespace
} // namespace vorn
