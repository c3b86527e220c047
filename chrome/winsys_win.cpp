// The function table of winsys_calls.h, filled from user32, dwmapi and shell32 at run time. Every
// function is looked up by name, so a system that lacks one (dwmapi attributes before Windows 11, the
// taskbar identity before Windows 7) simply leaves its entry empty. No Qt types here: the build checks
// this file with a cross compiler.
#ifdef _WIN32

#include "chrome/winsys_calls.h"

#include <windows.h>

namespace vorn::winsys {
namespace {

using GetParentFn = HWND(WINAPI*)(HWND);
using GetWindowLongWFn = LONG(WINAPI*)(HWND, int);
using SetWindowLongWFn = LONG(WINAPI*)(HWND, int, LONG);
using ShowWindowFn = BOOL(WINAPI*)(HWND, int);
using SystemParametersInfoWFn = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT);
using LoadImageWFn = HANDLE(WINAPI*)(HINSTANCE, LPCWSTR, UINT, int, int, UINT);
using SendMessageWFn = LRESULT(WINAPI*)(HWND, UINT, WPARAM, LPARAM);
using DwmSetWindowAttributeFn = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
using SetAppIdFn = HRESULT(WINAPI*)(PCWSTR);
using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using GetSystemMetricsFn = int(WINAPI*)(int);

static_assert(sizeof(Rect) == sizeof(RECT), "Rect must match the Windows RECT");

// The libraries stay loaded for the life of the process, as the icons and the window do.
HMODULE library(const wchar_t* name) {
    HMODULE m = GetModuleHandleW(name);
    return m ? m : LoadLibraryW(name);
}

template <typename Fn> Fn find(HMODULE module, const char* name) {
    if (!module)
        return nullptr;
    FARPROC p = GetProcAddress(module, name);
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(p));
}

HWND hwnd_of(Handle h) {
    return reinterpret_cast<HWND>(h);
}

Api load() {
    Api api;
    const HMODULE user32 = library(L"user32.dll");
    const HMODULE dwmapi = library(L"dwmapi.dll");
    const HMODULE shell32 = library(L"shell32.dll");

    if (auto fn = find<GetParentFn>(user32, "GetParent"))
        api.get_parent = [fn](Handle hwnd) { return reinterpret_cast<Handle>(fn(hwnd_of(hwnd))); };

    // GetWindowLongW and SetWindowLongW return 0 both for a style of 0 and for a failure; only the
    // thread's last error tells them apart.
    if (auto fn = find<GetWindowLongWFn>(user32, "GetWindowLongW"))
        api.get_window_long = [fn](Handle hwnd, int index) -> std::optional<std::int32_t> {
            SetLastError(0);
            const LONG v = fn(hwnd_of(hwnd), index);
            if (v == 0 && GetLastError() != 0)
                return std::nullopt;
            return static_cast<std::int32_t>(v);
        };
    if (auto fn = find<SetWindowLongWFn>(user32, "SetWindowLongW"))
        api.set_window_long = [fn](Handle hwnd, int index, std::int32_t value) {
            SetLastError(0);
            const LONG prev = fn(hwnd_of(hwnd), index, static_cast<LONG>(value));
            return !(prev == 0 && GetLastError() != 0);
        };
    if (auto fn = find<ShowWindowFn>(user32, "ShowWindow"))
        api.show_window = [fn](Handle hwnd, int cmd) { fn(hwnd_of(hwnd), cmd); };
    if (auto fn = find<SystemParametersInfoWFn>(user32, "SystemParametersInfoW"))
        api.system_parameters_info = [fn](unsigned action, unsigned param, void* pv, unsigned winini) {
            return fn(action, param, pv, winini) != 0;
        };
    if (auto fn = find<LoadImageWFn>(user32, "LoadImageW"))
        api.load_image = [fn](const std::wstring& file, unsigned type, int cx, int cy, unsigned flags) {
            return reinterpret_cast<Handle>(fn(nullptr, file.c_str(), type, cx, cy, flags));
        };
    if (auto fn = find<SendMessageWFn>(user32, "SendMessageW"))
        api.send_message = [fn](Handle hwnd, unsigned msg, std::uintptr_t wparam, std::intptr_t lparam) {
            return static_cast<std::intptr_t>(
                fn(hwnd_of(hwnd), msg, static_cast<WPARAM>(wparam), static_cast<LPARAM>(lparam)));
        };
    if (auto fn = find<DwmSetWindowAttributeFn>(dwmapi, "DwmSetWindowAttribute"))
        api.dwm_set_window_attribute = [fn](Handle hwnd, unsigned attr, const void* value, unsigned size) {
            return static_cast<long>(fn(hwnd_of(hwnd), attr, value, size));
        };
    if (auto fn = find<SetAppIdFn>(shell32, "SetCurrentProcessExplicitAppUserModelID"))
        api.set_app_user_model_id = [fn](const std::wstring& id) {
            return static_cast<long>(fn(id.c_str()));
        };
    // The per-window scale arrived with Windows 10 1607; before it, the system metric at the primary
    // display's scale is the best there is.
    const auto dpi_of = find<GetDpiForWindowFn>(user32, "GetDpiForWindow");
    const auto metric_for_dpi = find<GetSystemMetricsForDpiFn>(user32, "GetSystemMetricsForDpi");
    const auto metric = find<GetSystemMetricsFn>(user32, "GetSystemMetrics");
    if (dpi_of || metric)
        api.window_metric = [dpi_of, metric_for_dpi, metric](Handle hwnd, int index) {
            const UINT dpi = dpi_of && hwnd ? dpi_of(hwnd_of(hwnd)) : 0;
            if (dpi && metric_for_dpi)
                return metric_for_dpi(index, dpi);
            return metric ? metric(index) : 0;
        };
    return api;
}

} // namespace

const Api& system_api() {
    static const Api api = load();
    return api;
}

} // namespace vorn::winsys

#endif // _WIN32
