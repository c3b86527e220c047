/*
 * Starts copies of the running executable and asks whether a process is still alive. start_self
 * puts self_path in front of the arguments; spawn_grandchild uses it inside a child and leaves the
 * sleeper's id in a file.
 */
#include "tests/windows/winchild.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace vorn::wintest {

std::wstring self_path() {
    std::vector<wchar_t> buf(32768);
    const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    return std::wstring(buf.data(), n);
}

PROCESS_INFORMATION start_self(const std::wstring& args, bool suspended) {
    // Quoted because the path may hold spaces, and a local string because CreateProcessW may write
    // into the command line.
    std::wstring cmd = L"\"" + self_path() + L"\" " + args;
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    const DWORD flags = CREATE_NO_WINDOW | (suspended ? CREATE_SUSPENDED : 0);
    if (!CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr, &si, &pi))
        return {};
    return pi;
}

int spawn_grandchild(const char* pid_file) {
    // At once, before anything else: the moment a child started outside its job would escape.
    PROCESS_INFORMATION pi = start_self(L"--sleep 60000", false);
    if (!pi.hProcess)
        return 3;
    {
        std::ofstream out(pid_file, std::ios::trunc);
        out << pi.dwProcessId << "\n";
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    Sleep(60000);
    return 0;
}

bool running(std::uint32_t pid) {
    HANDLE h = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!h)
        return false;
    // A wait of zero only polls: an ended process is signalled at once, so a timeout means it
    // still runs.
    const bool alive = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    CloseHandle(h);
    return alive;
}

} // namespace vorn::wintest
