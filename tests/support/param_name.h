#pragma once
// A test case's own words made into a name GoogleTest accepts: letters and digits, the rest underscores.
#include <cctype>
#include <string>
#include <string_view>

namespace vorn::test {

inline std::string param_name(std::string_view what) {
    std::string n(what);
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
}

} // namespace vorn::test
