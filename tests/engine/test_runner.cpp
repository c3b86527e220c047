// The runner: line-by-line output, stderr capture, and stopping a child with everything it started.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/runner.h"
#include "tests/engine/engine_env.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(Runner, HandsOverEachLineWhileTheChildStillRuns) {
    test::TempDir tmp;
    const std::string flag = (tmp / "seen-one").string();
    // The child prints "two" only once the caller has seen "one" (or gives up after ten seconds).
    test::FakeEngine fake("echo one; i=0; while [ ! -e '" + flag +
                          "' ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done; "
                          "if [ -e '" +
                          flag + "' ]; then echo two; else echo late; fi; printf 'tail'");
    std::vector<std::string> lines;
    const EngineOutput r = run_engine(fake.env(), {}, std::nullopt, [&](std::string_view line) {
        lines.emplace_back(line);
        if (line == "one")
            test::write_file(flag, "");
    });
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_FALSE(r.crashed);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "tail"}));
}

TEST(Runner, KeepsStderrWholeWithoutBlockingOnIt) {
    // 2 MB on stderr would fill any pipe if nobody read it while stdout is awaited.
    test::FakeEngine fake("head -c 2000000 /dev/zero | tr '\\0' 'e' >&2; echo done; exit 4");
    std::vector<std::string> lines;
    const EngineOutput r =
        run_engine(fake.env(), {}, std::nullopt, [&](std::string_view l) { lines.emplace_back(l); });
    EXPECT_EQ(r.exit_code, 4);
    EXPECT_EQ(r.err.size(), 2000000u);
    EXPECT_EQ(lines, std::vector<std::string>{"done"});
    EXPECT_EQ(engine_message(r.err, r.exit_code, r.crashed), "yt-dlp stopped with exit status 4");
}

TEST(Runner, ErrorLinesAreJoinedWithoutPrefixOrBugReportRequest) {
    const std::string err =
        "[download] something\n"
        "ERROR: first problem; please report this issue on  https://example/issues , filling\n"
        "WARNING: ignored\r\n"
        "ERROR: second problem\r\n";
    EXPECT_EQ(engine_message(err, 1, false), "first problem\nsecond problem");
    EXPECT_EQ(engine_message("", 0, true), "yt-dlp stopped before it finished");
}

TEST(Runner, KillingStopsTheChildAndEverythingItStarted) {
    test::TempDir tmp;
    const std::string pidfile = (tmp / "grandchild").string();
    // Like yt-dlp running ffmpeg: a grandchild that would outlive its parent.
    test::FakeEngine fake("sleep 300 & echo $! > '" + pidfile + "'; echo started; wait");
    std::atomic<bool> started{false};
    EngineOutput r;
    std::thread worker([&] {
        r = run_engine(fake.env(), {}, std::nullopt, [&](std::string_view l) {
            if (l == "started")
                started = true;
        });
    });
    for (int i = 0; i < 200 && !started; ++i)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(started);
    const std::vector<long long> groups = running_engine_groups();
    ASSERT_EQ(groups.size(), 1u);
    const long grandchild = std::stol(test::read_file(pidfile));
    EXPECT_EQ(test::processes_in_groups(groups).size(), 2u) << "the child and the grandchild";

    kill_all_engine_children();
    worker.join();
    EXPECT_TRUE(r.crashed);
    EXPECT_EQ(engine_message(r.err, r.exit_code, r.crashed), "yt-dlp stopped before it finished");
    EXPECT_TRUE(running_engine_groups().empty());
    // Killed processes may linger as zombies for a moment; give them time to be reaped.
    for (int i = 0; i < 100 && !test::processes_in_groups(groups).empty(); ++i)
        std::this_thread::sleep_for(20ms);
    const auto left = test::processes_in_groups(groups);
    EXPECT_TRUE(left.empty()) << left.size() << " processes left behind";
    EXPECT_EQ(std::count(left.begin(), left.end(), grandchild), 0) << "the grandchild survived";
}

TEST(Runner, LeavingEarlyStopsTheChildAndItsGroup) {
    // A reader that gives up half-way (an exception in the line callback) must not leave yt-dlp or its
    // ffmpeg running.
    test::FakeEngine fake("sleep 300 & echo started; wait");
    std::vector<long long> groups;
    EXPECT_THROW(run_engine(fake.env(), {}, std::nullopt,
                            [&](std::string_view) {
                                groups = running_engine_groups();
                                throw std::runtime_error("reader gave up");
                            }),
                 std::runtime_error);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_TRUE(running_engine_groups().empty());
    for (int i = 0; i < 100 && !test::processes_in_groups(groups).empty(); ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(test::processes_in_groups(groups).empty());
}

TEST(Runner, AnEngineThatCannotRunIsAnEngineError) {
    test::TempDir dir;
    const auto broken = dir / "yt-dlp";
    test::write_file(broken, "#!/no/such/interpreter\n");
    fs::permissions(broken, fs::perms::owner_all);
    struct Case {
        const char* what;
        fs::path program;
        std::string message_start;
    } cases[] = {
        {"a program that cannot start", broken, "yt-dlp could not be started: "},
        {"a program that is not there", dir / "gone" / "yt-dlp", ENGINE_MISSING_MESSAGE},
        {"a folder in its place", dir.path(), ENGINE_MISSING_MESSAGE},
    };
    for (const Case& c : cases) {
        EngineEnv env;
        env.ytdlp = c.program;
        try {
            run_engine(env, {"--version"}, std::nullopt);
            ADD_FAILURE() << c.what << " ran";
        } catch (const EngineError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message_start, 0), 0u) << c.what << ": " << e.what();
        }
    }
}

} // namespace
} // namespace vorn
