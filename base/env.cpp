#include "base/env.h"

#include <cstdlib>

#ifdef _WIN32
#include <string_view>
#include <windows.h>
#endif

namespace vorn {

#ifdef _WIN32

namespace {

std::wstring wide(std::string_view s) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

std::string narrow(std::wstring_view w) {
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

} // namespace

std::optional<std::string> env_value(const char* name) {
    // The wide call: getenv() would give the value in the ANSI code page, where a user name such as
    // "Юзер" under code page 1252 becomes "????".
    const std::wstring key = wide(name);
    SetLastError(ERROR_SUCCESS);
    DWORD n = GetEnvironmentVariableW(key.c_str(), nullptr, 0);
    if (n == 0)
        return GetLastError() == ERROR_ENVVAR_NOT_FOUND ? std::nullopt
                                                        : std::optional<std::string>(std::string());
    std::wstring value(n, L'\0');
    // The value may change between the two calls; a second size is the new need.
    while (true) {
        const DWORD got =
            GetEnvironmentVariableW(key.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (got == 0)
            return GetLastError() == ERROR_ENVVAR_NOT_FOUND ? std::nullopt
                                                            : std::optional<std::string>(std::string());
        if (got < value.size()) {
            value.resize(got);
            return narrow(value);
        }
        value.resize(got);
    }
}

#else

std::optional<std::string> env_value(const char* name) {
    const char* v = std::getenv(name);
    if (!v)
        return std::nullopt;
    return std::string(v);
}

#endif

} // namespace vorn
