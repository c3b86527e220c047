// The engine child's job object on a real (Wine) process tree: a child started suspended joins its job
// before it runs, so the grandchild it starts at once is stopped with it.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <windows.h>

#include <gtest/gtest.h>

#include "engine/core/winjob.h"
#include "tests/windows/winchild.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Tree {
    PROCESS_INFORMATION child{};
    std::uint32_t grandchild = 0;
};

fs::path scratch(const char* name) {
    const fs::path p = fs::temp_directory_path() / name;
    // A file left by an earlier run would give await_pid an old id before the new child has
    // written its own.
    fs::remove(p);
    return p;
}

// Reads the grandchild's id once the child has written it.
std::uint32_t await_pid(const fs::path& file) {
    // 200 tries, 50 ms apart, give the child about 10 seconds; after that 0 says that no id
    // arrived.
    for (int i = 0; i < 200; ++i) {
        std::ifstream in(file);
        std::uint32_t pid = 0;
        // The file may be missing or still empty; a failed read or a zero id just leads to another
        // try with a freshly opened stream.
        if (in >> pid && pid)
            return pid;
        std::this_thread::sleep_for(50ms);
    }
    return 0;
}

// Polls every 20 ms. The limit is looked at only after the process was seen running, so one that
// is already gone passes whatever the limit.
bool ends_within(std::uint32_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (wintest::running(pid))
        if (std::chrono::steady_clock::now() > end)
            return false;
        else
            std::this_thread::sleep_for(20ms);
    return true;
}

// Waits up to 5 seconds first, because a process that has not ended reports STILL_ACTIVE instead
// of its final code.
DWORD exit_code(HANDLE process) {
    WaitForSingleObject(process, 5000);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    return code;
}

// Ends whatever a test left running, then closes the child's handles. The grandchild is known only
// by its id, so it needs a handle of its own with the right to terminate.
void close_all(Tree& t) {
    if (t.grandchild && wintest::running(t.grandchild))
        if (HANDLE h = OpenProcess(PROCESS_TERMINATE, FALSE, t.grandchild)) {
            TerminateProcess(h, 1);
            CloseHandle(h);
        }
    if (t.child.hProcess) {
        TerminateProcess(t.child.hProcess, 1);
        CloseHandle(t.child.hThread);
        CloseHandle(t.child.hProcess);
    }
}

TEST(WinJob, StoppingTheJobStopsTheGrandchildTheChildStartedAtOnce) {
    const fs::path pid_file = scratch("vorn-job-stop.pid");
    Tree t;
    // Started suspended, so the child cannot start its grandchild before it has joined the job.
    // The quotes keep a path with spaces as one argument, since main wants exactly three.
    t.child = wintest::start_self(L"--spawn-grandchild \"" + pid_file.wstring() + L"\"", true);
    ASSERT_NE(t.child.hProcess, nullptr);
    winjob::Handle job = winjob::make_job();
    ASSERT_NE(job, nullptr);
    ASSERT_TRUE(winjob::adopt_suspended(job, t.child.dwProcessId));
    t.grandchild = await_pid(pid_file);
    ASSERT_NE(t.grandchild, 0u) << "the child never ran";

    winjob::terminate(job);
    EXPECT_EQ(exit_code(t.child.hProcess), winjob::STOPPED_EXIT_CODE);
    EXPECT_TRUE(ends_within(t.grandchild, 5000ms)) << "the grandchild outlived the stop";
    winjob::close(job);
    close_all(t);
}

TEST(WinJob, ClosingTheLastHandleStopsTheWholeTree) {
    // What happens when the program itself ends, however it ends: the system closes its handles.
    const fs::path pid_file = scratch("vorn-job-close.pid");
    Tree t;
    t.child = wintest::start_self(L"--spawn-grandchild \"" + pid_file.wstring() + L"\"", true);
    winjob::Handle job = winjob::make_job();
    ASSERT_TRUE(winjob::adopt_suspended(job, t.child.dwProcessId));
    t.grandchild = await_pid(pid_file);
    ASSERT_NE(t.grandchild, 0u);

    // Only the job's handle is closed here. The child's process handle stays open, but an open
    // handle does not keep a process running.
    winjob::close(job);
    EXPECT_TRUE(ends_within(t.child.dwProcessId, 5000ms));
    EXPECT_TRUE(ends_within(t.grandchild, 5000ms));
    close_all(t);
}

TEST(WinJob, WithoutTheJobTheGrandchildSurvives) {
    // The fault the job prevents, shown on the same tree: stopping only the child leaves its child.
    const fs::path pid_file = scratch("vorn-job-none.pid");
    Tree t;
    t.child = wintest::start_self(L"--spawn-grandchild \"" + pid_file.wstring() + L"\"", true);
    ASSERT_TRUE(winjob::adopt_suspended(nullptr, t.child.dwProcessId)) << "a null job must only resume";
    t.grandchild = await_pid(pid_file);
    ASSERT_NE(t.grandchild, 0u);
    TerminateProcess(t.child.hProcess, 1);
    WaitForSingleObject(t.child.hProcess, 5000);
    // Leaves time for a stop that did reach the grandchild to show before the check.
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(wintest::running(t.grandchild));
    close_all(t);
}

TEST(WinJob, AProcessThatIsGoneCannotBeAdopted) {
    PROCESS_INFORMATION pi = wintest::start_self(L"--sleep 0", false);
    ASSERT_NE(pi.hProcess, nullptr);
    WaitForSingleObject(pi.hProcess, 5000);
    const DWORD pid = pi.dwProcessId;
    // With the process ended and both handles closed, only the bare id is left to try.
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    winjob::Handle job = winjob::make_job();
    EXPECT_FALSE(winjob::adopt_suspended(job, pid));
    winjob::close(job);
}

} // namespace
} // namespace vorn
