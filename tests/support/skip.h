#pragma once
// A test of something only POSIX systems have (process groups, /proc) is skipped on Windows with its
// reason, so that the Windows run names what it leaves out rather than passing over it in silence.
#include <gtest/gtest.h>

#ifdef _WIN32
#define VORN_SKIP_ON_WINDOWS(reason) GTEST_SKIP() << "not on Windows: " << (reason)
#else
#define VORN_SKIP_ON_WINDOWS(reason) static_cast<void>(0)
#endif

namespace vorn::test {
// True in the Windows build run under Wine, which leaves out some of what Windows itself does.
bool under_wine();
} // namespace vorn::test

// A test of what Windows does and Wine does not is skipped under Wine with its reason; it is for a real
// Windows machine.
#define VORN_SKIP_UNDER_WINE(reason)                                                                         \
    if (::vorn::test::under_wine())                                                                          \
    GTEST_SKIP() << "not under Wine: " << (reason)
