#pragma once
// Starting copies of the test program as children, for the job tests.
#include <cstdint>
#include <string>

#include <windows.h>

namespace vorn::wintest {

// This program's own path.
std::wstring self_path();
// Starts this program with the arguments; suspended when asked. Both handles are the caller's to close.
PROCESS_INFORMATION start_self(const std::wstring& args, bool suspended);
// The child's side of --spawn-grandchild.
int spawn_grandchild(const char* pid_file);
// Whether the process with the id still runs (false once it has ended or cannot be found).
bool running(std::uint32_t pid);

} // namespace vorn::wintest
