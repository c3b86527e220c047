// The runner: line-by-line output, stderr capture, and stopping a child with everything it started.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <QProcessEnvironment>

#include "engine/core/runner.h"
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

// Two calls running at the same time, each with an environment of its own, and one without any: every
// child sees exactly what its own call was given, and the test process's environment never changes.
TEST(Runner, EachChildGetsTheEnvironmentOfItsOwnCall) {
    test::TempDir tmp;
    const fs::path sync = tmp / "started";
    fs::create_directories(sync);
    // Each child waits (up to five seconds) until both environment-carrying children are running, so the
    // two calls are really in flight together.
    test::FakeEngine fake("touch '" + sync.string() +
                          "/'\"$VORN_PROBE\"; i=0; "
                          "while [ -n \"$VORN_PROBE\" ] && [ $(ls '" +
                          sync.string() +
                          "' | wc -l) -lt 2 ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i+1)); done; "
                          "printf '%s\\n' \"$@\"; echo \"probe=$VORN_PROBE path=$PATH\"");
    const auto before = QProcessEnvironment::systemEnvironment().toStringList();
    const std::string own_path = std::getenv("PATH");

    const auto env_with = [&](const std::string& folder, const std::string& probe) {
        EngineEnv env = fake.env();
        env.ffmpeg_dir = tmp / folder;
        // An inherited variable is replaced for the child alone.
        env.extra_env = {{"VORN_PROBE", probe}, {"PATH", "/only/" + probe + ":" + own_path}};
        return env;
    };
    const auto output_of = [](const EngineEnv& env, std::vector<std::string> args) {
        std::vector<std::string> lines;
        run_engine(env, args, std::string("https://example.com/v"),
                   [&](std::string_view l) { lines.emplace_back(l); });
        return lines;
    };
    std::vector<std::string> a, b;
    std::thread ta([&] { a = output_of(env_with("ff-a", "a"), {"--simulate"}); });
    std::thread tb([&] { b = output_of(env_with("ff-b", "b"), {"--simulate"}); });
    ta.join();
    tb.join();
    const std::vector<std::string> plain = output_of(fake.env(), {"--simulate"});
    // Arguments that name a folder themselves keep theirs, and only theirs.
    const std::vector<std::string> named = output_of(env_with("ff-a", "a"), {"--ffmpeg-location", "/mine"});

    const std::vector<std::string> head = {"--ignore-config", "--encoding", "utf-8", "--no-colors"};
    const auto expect = [&](std::vector<std::string> middle, const std::string& last) {
        std::vector<std::string> all = head;
        all.insert(all.end(), middle.begin(), middle.end());
        all.insert(all.end(), {"--", "https://example.com/v", last});
        return all;
    };
    EXPECT_EQ(a, expect({"--ffmpeg-location", (tmp / "ff-a").string(), "--simulate"},
                        "probe=a path=/only/a:" + own_path));
    EXPECT_EQ(b, expect({"--ffmpeg-location", (tmp / "ff-b").string(), "--simulate"},
                        "probe=b path=/only/b:" + own_path));
    EXPECT_EQ(plain, expect({"--simulate"}, "probe= path=" + own_path));
    EXPECT_EQ(named, expect({"--ffmpeg-location", "/mine"}, "probe=a path=/only/a:" + own_path));
    EXPECT_EQ(QProcessEnvironment::systemEnvironment().toStringList(), before);
}

} // namespace
} // namespace vorn
