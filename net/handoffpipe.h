#pragma once
// The hand-off's Windows side: a named pipe per user, through the Win32 API and without Qt, so its tests
// build with the cross compiler and run under Wine. The pipe's name carries the user's SID, only that user
// may open it, and a sender checks that the program at the other end runs as the same user before it
// writes: a pipe another user made first under that name is never written to.
#ifdef _WIN32
#include <atomic>
#include <string>

#include <windows.h>

namespace vorn {

// \\.\pipe\VornApps.VevaRoziduraro.links.<SID of this process's user>
std::wstring handoff_pipe_name();

enum class PipeSend { delivered, nobody, refused };
// Sends a whole hand-off message and waits for the reply; why says what went wrong when not delivered.
PipeSend send_over_pipe(const std::wstring& name, const std::string& message, unsigned timeout_ms,
                        std::string* why);

// The listening end: one instance at a time, served in turn by next().
class PipeListener {
public:
    PipeListener() = default;
    PipeListener(const PipeListener&) = delete;
    PipeListener& operator=(const PipeListener&) = delete;
    ~PipeListener();

    // Makes the pipe; false with the reason when the name is taken (by another program) or it cannot be made.
    bool open(const std::wstring& name, std::string* why);
    // Waits for the next sender and gives its message, answered when it was whole; an empty message for
    // one that was not (dropped, unanswered). False once stop() has been called.
    bool next(std::string* message);
    // Makes a waiting next() return false; from any thread.
    void stop();

private:
    std::wstring name_;
    HANDLE pipe_ = INVALID_HANDLE_VALUE;
    std::atomic<bool> stopping_{false};
};

} // namespace vorn
#endif
