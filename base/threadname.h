#pragma once
// Naming the current thread for the time some work runs on it, so a debugger or a process list shows
// what a pool thread is doing; the thread gets its own name back afterwards. No Qt here: the Windows
// build of this file runs under Wine in tests.
#include <string>

namespace vorn {

class ScopedThreadName {
public:
    // ASCII; Linux keeps the first 15 characters.
    explicit ScopedThreadName(const std::string& name);
    ~ScopedThreadName();
    ScopedThreadName(const ScopedThreadName&) = delete;
    ScopedThreadName& operator=(const ScopedThreadName&) = delete;

private:
    std::wstring old_wide_; // Windows
    std::string old_;       // Linux
    bool restore_ = false;
};

// The current thread's name as the system reports it; empty where it cannot be read.
std::string current_thread_name();

} // namespace vorn
