/*
 * Ties a child process and its descendants to one Windows job object. The caller makes the job,
 * starts the child suspended, passes its pid to adopt_suspended, and later calls terminate or
 * close. Nothing is kept here between calls: the caller owns the handle, and a null one is
 * accepted throughout.
 */
#ifdef _WIN32

#include "engine/core/winjob.h"

#include <windows.h>

#include <tlhelp32.h>

namespace vorn::winjob {

namespace {

// A freshly created process has one thread, but resuming every thread of it costs nothing and does not
// depend on that.
bool resume_threads(DWORD pid) {
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snap == INVALID_HANDLE_VALUE)
        return false;
    bool resumed = false;
    THREADENTRY32 t{};
    t.dwSize = sizeof t;
    // The snapshot lists the threads of the whole system, so the owner's pid has to be compared.
    for (BOOL more = Thread32First(snap, &t); more; more = Thread32Next(snap, &t)) {
        if (t.th32OwnerProcessID != pid)
            continue;
        if (HANDLE th = OpenThread(THREAD_SUSPEND_RESUME, FALSE, t.th32ThreadID)) {
            // ResumeThread stands left of the ||, so it still runs for later threads once one has
            // succeeded.
            resumed = ResumeThread(th) != static_cast<DWORD>(-1) || resumed;
            CloseHandle(th);
        }
    }
    CloseHandle(snap);
    return resumed;
}

} // namespace

Handle make_job() {
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job)
        return nullptr;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION info{};
    info.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &info, sizeof info)) {
        CloseHandle(job);
        return nullptr;
    }
    return job;
}

bool adopt_suspended(Handle job, std::uint32_t pid) {
    HANDLE process = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, pid);
    if (!process)
        return false;
    const bool joined = job && AssignProcessToJobObject(static_cast<HANDLE>(job), process);
    // The process is still suspended here, so ending it now means none of its code ran outside the
    // job.
    if (job && !joined) {
        TerminateProcess(process, STOPPED_EXIT_CODE);
        CloseHandle(process);
        return false;
    }
    const bool running = resume_threads(pid);
    // With no thread resumed it would stay suspended for good, so it is ended.
    if (!running)
        TerminateProcess(process, STOPPED_EXIT_CODE);
    CloseHandle(process);
    return running && (joined || !job);
}

void terminate(Handle job) {
    if (job)
        TerminateJobObject(static_cast<HANDLE>(job), STOPPED_EXIT_CODE);
}

void close(Handle job) {
    if (job)
        CloseHandle(static_cast<HANDLE>(job));
}

} // namespace vorn::winjob

#endif
