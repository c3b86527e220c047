// The Windows SDK's <windows.h> defines min and max as macros unless NOMINMAX is set, which breaks
// every std::min and std::max after it. MinGW's does not do this in C++ (and its standard library
// removes such macros again), so a missing NOMINMAX would pass here and fail in the real build. The
// Windows checks put this folder first on the include path and refuse <windows.h> without it.
#pragma once
#pragma GCC system_header
#ifndef NOMINMAX
#error "<windows.h> without NOMINMAX: the SDK's min and max macros would break std::min and std::max"
#endif
#include_next <windows.h>
