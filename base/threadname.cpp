/*
 * Gives the current thread a new name in the constructor and puts the old one back in the
 * destructor, with separate code for Windows and Linux and no effect elsewhere. Both ends act on
 * the calling thread, so the object must be destroyed on the thread that created it. restore_
 * becomes true only when the old name was read and the new one accepted; otherwise the destructor
 * changes nothing.
 */
#include "base/threadname.h"

#ifdef _WIN32
#include <windows.h>
#elif defined(__linux__)
#include <pthread.h>
#endif

namespace vorn {

#ifdef _WIN32

namespace {

// Both calls arrived with Windows 10 1607; looked up by name so the program still starts on older
// systems, where the thread simply keeps no name.
using SetDesc = HRESULT(WINAPI*)(HANDLE, PCWSTR);
using GetDesc = HRESULT(WINAPI*)(HANDLE, PWSTR*);

template <typename Fn> Fn kernel32(const char* name) {
    // This does not add a reference to the module, so there is no handle to release.
    HMODULE k = GetModuleHandleW(L"kernel32.dll");
    return k ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(k, name))) : nullptr;
}

bool read_name(std::wstring& out) {
    auto get = kernel32<GetDesc>("GetThreadDescription");
    PWSTR text = nullptr;
    if (!get || FAILED(get(GetCurrentThread(), &text)))
        return false;
    // The system allocated this text and leaves freeing it to the caller, so it is copied first.
    out = text ? text : L"";
    LocalFree(text);
    return true;
}

} // namespace

ScopedThreadName::ScopedThreadName(const std::string& name) {
    auto set = kernel32<SetDesc>("SetThreadDescription");
    if (!set || !read_name(old_wide_))
        return;
    const std::wstring wide(name.begin(), name.end());
    restore_ = SUCCEEDED(set(GetCurrentThread(), wide.c_str()));
}

ScopedThreadName::~ScopedThreadName() {
    if (auto set = kernel32<SetDesc>("SetThreadDescription"); set && restore_)
        set(GetCurrentThread(), old_wide_.c_str());
}

std::string current_thread_name() {
    std::wstring w;
    if (!read_name(w))
        return {};
    std::string out;
    // Each UTF-16 unit outside ASCII becomes one '?'.
    for (wchar_t c : w)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

#elif defined(__linux__)

ScopedThreadName::ScopedThreadName(const std::string& name) {
    char old[16] = {0};
    if (pthread_getname_np(pthread_self(), old, sizeof old) != 0)
        return;
    old_ = old;
    // Linux refuses a name longer than 15 characters instead of shortening it, hence the cut.
    restore_ = pthread_setname_np(pthread_self(), name.substr(0, 15).c_str()) == 0;
}

ScopedThreadName::~ScopedThreadName() {
    if (restore_)
        pthread_setname_np(pthread_self(), old_.c_str());
}

std::string current_thread_name() {
    char name[16] = {0};
    return pthread_getname_np(pthread_self(), name, sizeof name) == 0 ? std::string(name) : std::string();
}

#else

ScopedThreadName::ScopedThreadName(const std::string&) {}
ScopedThreadName::~ScopedThreadName() = default;
std::string current_thread_name() {
    return {};
}

#endif

} // namespace vorn
