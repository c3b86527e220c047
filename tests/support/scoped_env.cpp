#include "tests/support/scoped_env.h"

#include <cstdlib>

namespace vorn::test {

namespace {

void set(const std::string& name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
}

} // namespace

ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* v = std::getenv(name))
        old_ = v;
    set(name_, value);
}

ScopedEnv::~ScopedEnv() {
    set(name_, old_);
}

} // namespace vorn::test
