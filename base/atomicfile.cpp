/*
 * Writes the bytes to a side file, flushes it and renames it over the target. The helpers
 * write_durably, replace and process_id exist once for Windows and once for POSIX, with the same
 * meaning, so write_file_atomically needs no platform branches. The rename runs only after the
 * write reported success, so a partly written side file never takes the target's place.
 */
#include "base/atomicfile.h"

#include <algorithm>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vorn {

namespace {

#ifdef _WIN32

bool write_durably(const std::filesystem::path& p, std::string_view bytes) {
    HANDLE h =
        CreateFileW(p.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        // WriteFile counts in a DWORD, so large data goes in pieces: 2.5 GiB takes writes of 1, 1
        // and 0.5 GiB.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD n = 0;
        ok = WriteFile(h, bytes.data() + done, chunk, &n, nullptr) && n > 0;
        done += n;
    }
    // Without this the rename can reach the disk before the data, and a power cut leaves an empty file.
    ok = ok && FlushFileBuffers(h);
    // CloseHandle stands first so that it runs even when ok is already false.
    return CloseHandle(h) && ok;
}

bool replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

long process_id() {
    return static_cast<long>(GetCurrentProcessId());
}

#else

bool write_durably(const std::filesystem::path& p, std::string_view bytes) {
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        // write() may take fewer bytes than asked; the next round continues after them.
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

bool replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return !ec;
}

long process_id() {
    return static_cast<long>(::getpid());
}

#endif

} // namespace

bool write_file_atomically(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path tmp = file;
    // The process id keeps two processes from sharing a side file, and the same folder keeps the
    // rename on one volume.
    tmp += "." + std::to_string(process_id()) + ".tmp";
    if (write_durably(tmp, bytes) && replace(tmp, file))
        return true;
    std::error_code ec;
    std::filesystem::remove(tmp, ec);
    return false;
}

} // namespace vorn
