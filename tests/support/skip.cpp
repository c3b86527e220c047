/*
 * Recognises Wine by the extra wine_get_version export in its ntdll.dll; non-Windows builds answer
 * false.
 */
#include "tests/support/skip.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace vorn::test {

bool under_wine() {
#ifdef _WIN32
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

} // namespace vorn::test
