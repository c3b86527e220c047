#pragma once
// A test of something only POSIX systems have (process groups, /proc) is skipped on Windows with its
// reason, so that the Windows run names what it leaves out rather than passing over it in silence.
#include <gtest/gtest.h>

#ifdef _WIN32
#define VORN_SKIP_ON_WINDOWS(reason) GTEST_SKIP() << "not on Windows: " << (reason)
#else
#define VORN_SKIP_ON_WINDOWS(reason) static_cast<void>(0)
#endif
