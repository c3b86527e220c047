#pragma once
// An environment variable changed for one scope: the old value (or its absence) comes back when the
// object goes. Only for tests of code whose job is to read the environment (the PATH lookups); engine
// calls take their environment explicitly.
#include <optional>
#include <string>

namespace vorn::test {

class ScopedEnv {
public:
    // A null value unsets the variable.
    ScopedEnv(const char* name, std::optional<std::string> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

} // namespace vorn::test
