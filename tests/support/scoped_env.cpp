#include "tests/support/scoped_env.h"

#include <cstdlib>

#ifdef _WIN32
#include <QString>
#include <windows.h>
#endif

#include "base/env.h"

namespace vorn::test {

namespace {

void set(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    // Wide on both sides: the C run time's copy (getenv, _wgetenv) and the process's own, which child
    // processes inherit and the program reads. An empty value is kept as one: the run time would remove it.
    const std::wstring n = QString::fromStdString(name).toStdWString();
    const std::wstring v = value ? QString::fromStdString(*value).toStdWString() : std::wstring();
    _wputenv_s(n.c_str(), v.c_str());
    SetEnvironmentVariableW(n.c_str(), value ? v.c_str() : nullptr);
#else
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
#endif
}

} // namespace

ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value)
    : name_(name), old_(env_value(name)) {
    set(name_, value);
}

ScopedEnv::~ScopedEnv() {
    set(name_, old_);
}

} // namespace vorn::test
