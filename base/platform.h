#pragma once
// The platform this build is for, as a value: code that takes the platform as a parameter (so tests can
// ask for either) starts from it without an #ifdef of its own.

namespace vorn {

inline constexpr bool BUILT_FOR_WINDOWS =
#ifdef _WIN32
    true;
#else
    false;
#endif

} // namespace vorn
