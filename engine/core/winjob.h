#pragma once
// The Windows job object that holds one engine child and everything it starts, so that stopping the
// child stops its ffmpeg too, and closing the program stops them all. The child is created suspended and
// joins the job before its first instruction: a child that had started running could launch a
// grandchild outside the job before it joined. No Qt here: the Windows build of this file runs under
// Wine in tests.
#ifdef _WIN32

#include <cstdint>

namespace vorn::winjob {

using Handle = void*;

// The exit code of a process ended by terminate(). Windows reads codes from 0x80000000 up as the
// system's own failures, so a stopped child is never taken for one that exited with a status of its own.
inline constexpr std::uint32_t STOPPED_EXIT_CODE = 0xC000013A; // as a console's Ctrl+C ends a program

// A job whose processes end when its last handle closes (the program's, also when the program dies);
// null when the system refuses one.
Handle make_job();
// Puts a process created suspended into the job, then lets all its threads run. A process that cannot
// join the job is ended instead: it must not run outside it. False then. With a null job the process
// only runs.
bool adopt_suspended(Handle job, std::uint32_t pid);
// Ends every process in the job with STOPPED_EXIT_CODE.
void terminate(Handle job);
void close(Handle job);

} // namespace vorn::winjob

#endif
