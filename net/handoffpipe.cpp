/*
 * Carries hand-off messages over a Windows named pipe, at both ends. The sender opens the pipe,
 * checks who serves it, writes the message and waits for the reply; the listener makes the one
 * pipe instance in open() and takes one sender per next() call. Both ends follow the shared
 * message rules: handoff_complete() tells the listener when to stop reading, and decode_handoff()
 * whether a reply is due. next() blocks on its own thread while stop() may come from another, with
 * stopping_ as the flag between them.
 */
#include "net/handoffpipe.h"

#ifdef _WIN32
#include <algorithm>
#include <memory>
#include <vector>

#include <sddl.h>

#include "net/handoffwire.h"

namespace vorn {

namespace {

struct LocalFreer {
    void operator()(void* p) const { LocalFree(p); }
};
// Win32 reports a failed open in two ways, null from OpenProcess and INVALID_HANDLE_VALUE from
// CreateFileW, so neither is closed.
struct HandleCloser {
    void operator()(HANDLE h) const {
        if (h && h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
    }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// The user a process runs as, as a copy of its token's SID; empty when it cannot be read.
std::vector<unsigned char> process_user(HANDLE process) {
    HANDLE raw = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &raw))
        return {};
    const Handle token(raw);
    DWORD size = 0;
    // This first call has no buffer and is expected to fail; it is made for the size it reports.
    GetTokenInformation(raw, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buf(size);
    if (size == 0 || !GetTokenInformation(raw, TokenUser, buf.data(), size, &size))
        return {};
    const auto* user = reinterpret_cast<const TOKEN_USER*>(buf.data());
    const DWORD len = GetLengthSid(user->User.Sid);
    const auto* sid = static_cast<const unsigned char*>(user->User.Sid);
    // The SID lies inside buf, with User.Sid pointing into it, so its bytes are copied out before
    // buf goes.
    return std::vector<unsigned char>(sid, sid + len);
}

// Empty when the SID is empty or cannot be converted. The returned string is a copy, made before
// owned frees the Win32 text.
std::wstring sid_text(std::vector<unsigned char>& sid) {
    wchar_t* text = nullptr;
    if (sid.empty() || !ConvertSidToStringSidW(sid.data(), &text))
        return {};
    const std::unique_ptr<wchar_t, LocalFreer> owned(text);
    return text;
}

bool same_user_runs(DWORD pid) {
    const Handle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    if (!process)
        return false;
    std::vector<unsigned char> theirs = process_user(process.get());
    std::vector<unsigned char> ours = process_user(GetCurrentProcess());
    // The check for empty matters: if neither user could be read, two empty lists would compare as
    // equal.
    return !theirs.empty() && theirs == ours;
}

bool write_all(HANDLE h, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        DWORD n = 0;
        // WriteFile takes a 32-bit length, so the message goes out in pieces: 100000 bytes become
        // 65536 and then 34464.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 65536));
        if (!WriteFile(h, bytes.data() + done, chunk, &n, nullptr) || n == 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

std::wstring handoff_pipe_name() {
    std::vector<unsigned char> sid = process_user(GetCurrentProcess());
    return L"\\\\.\\pipe\\VornApps.VevaRoziduraro.links." + sid_text(sid);
}

PipeSend send_over_pipe(const std::wstring& name, const std::string& message, unsigned timeout_ms,
                        std::string* why) {
    // The tick count wraps around, but the unsigned difference taken below stays right: from
    // 0xFFFFFFF0 to 0x10 gives 32 milliseconds.
    const DWORD start = GetTickCount();
    Handle pipe;
    // Another sender may take the pipe between the end of the wait and the next CreateFileW, so
    // opening is tried again until it works, fails for another reason or the time is up.
    while (true) {
        // Identification only: the listener may learn who sends, never act as the sender.
        HANDLE h = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                               SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            pipe.reset(h);
            break;
        }
        const DWORD err = GetLastError();
        if (err == ERROR_FILE_NOT_FOUND)
            return PipeSend::nobody;
        // Busy with another sender: wait for the listener's next turn.
        if (err != ERROR_PIPE_BUSY || GetTickCount() - start > timeout_ms ||
            !WaitNamedPipeW(name.c_str(), timeout_ms)) {
            if (why)
                *why = err == ERROR_ACCESS_DENIED ? "The running program's pipe belongs to another user."
                                                  : "The running program did not answer.";
            return PipeSend::refused;
        }
    }
    ULONG server = 0;
    // A server whose process or user cannot be read is treated like another user's.
    if (!GetNamedPipeServerProcessId(pipe.get(), &server) || !same_user_runs(server)) {
        if (why)
            *why = "The pipe for links is held by a program of another user.";
        return PipeSend::refused;
    }
    if (!write_all(pipe.get(), message)) {
        if (why)
            *why = "The links could not be sent to the running program.";
        return PipeSend::refused;
    }
    std::string reply;
    char buf[16];
    DWORD n = 0;
    // The reply may come in pieces. A listener that drops the message disconnects, which makes
    // ReadFile fail and leaves the reply too short to match.
    while (reply.size() < HANDOFF_REPLY.size() && ReadFile(pipe.get(), buf, sizeof buf, &n, nullptr) && n > 0)
        reply.append(buf, n);
    if (reply != HANDOFF_REPLY) {
        if (why)
            *why = "The running program did not take the links.";
        return PipeSend::refused;
    }
    return PipeSend::delivered;
}

PipeListener::~PipeListener() {
    if (pipe_ != INVALID_HANDLE_VALUE)
        CloseHandle(pipe_);
}

bool PipeListener::open(const std::wstring& name, std::string* why) {
    name_ = name;
    std::vector<unsigned char> sid = process_user(GetCurrentProcess());
    // A protected access list, so nothing is inherited, with one entry that grants this user's SID
    // full access.
    const std::wstring sddl = L"D:P(A;;GA;;;" + sid_text(sid) + L")";
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (sid.empty() ||
        !ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &sd, nullptr)) {
        if (why)
            *why = "The pipe for links could not be secured.";
        return false;
    }
    // The descriptor is freed at the end of open(), after CreateNamedPipeW has used it.
    const std::unique_ptr<void, LocalFreer> owned(sd);
    SECURITY_ATTRIBUTES sa{sizeof sa, sd, FALSE};
    // FILE_FLAG_FIRST_PIPE_INSTANCE makes this fail when the name already exists, instead of
    // joining someone else's pipe. With a limit of one instance, a second sender gets
    // ERROR_PIPE_BUSY, which send_over_pipe() waits out.
    pipe_ = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_FIRST_PIPE_INSTANCE,
                             PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 4096,
                             4096, 0, &sa);
    if (pipe_ == INVALID_HANDLE_VALUE) {
        if (why)
            *why = GetLastError() == ERROR_ACCESS_DENIED ? "Another program already holds the pipe for links."
                                                         : "The pipe for links could not be made.";
        return false;
    }
    return true;
}

bool PipeListener::next(std::string* message) {
    message->clear();
    if (pipe_ == INVALID_HANDLE_VALUE)
        return false;
    // A sender may connect before this call is made; ConnectNamedPipe then fails with
    // ERROR_PIPE_CONNECTED, which counts as connected.
    const BOOL connected = ConnectNamedPipe(pipe_, nullptr) || GetLastError() == ERROR_PIPE_CONNECTED;
    // Looked at after the wait, because the connection that ended it may be the one stop() makes.
    if (stopping_) {
        DisconnectNamedPipe(pipe_);
        return false;
    }
    if (connected) {
        char buf[4096];
        DWORD n = 0;
        while (!handoff_complete(*message) && ReadFile(pipe_, buf, sizeof buf, &n, nullptr) && n > 0)
            message->append(buf, n);
        if (decode_handoff(*message)) {
            write_all(pipe_, std::string(HANDOFF_REPLY));
            // Waits until the sender has read the reply, since disconnecting throws away what is
            // still unread.
            FlushFileBuffers(pipe_);
        } else {
            message->clear();
        }
    }
    // Frees the instance for the next sender. The result is true even when this one failed, so
    // that a caller's loop goes on.
    DisconnectNamedPipe(pipe_);
    return true;
}

void PipeListener::stop() {
    // Set before connecting, or the woken next() could take this connection for a sender.
    stopping_ = true;
    // A waiting ConnectNamedPipe returns once someone connects: this is that someone.
    const Handle self(CreateFileW(name_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                  SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
}

} // namespace vorn
#endif
