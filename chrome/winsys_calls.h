#pragma once
// The Windows calls that give a frameless window back what a frame would have given (taskbar, Alt-Tab,
// icons, dark title area, rounded corners, a coloured border), written against a table of functions
// found at run time. Raw handles are plain integers and nothing here needs Qt or <windows.h>, so the
// rules that decide which call is made with which values run on every platform, and the one file that
// fills the table from user32/dwmapi/shell32 stays small.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::winsys {

using Handle = std::uintptr_t; // HWND, HICON; 0 when unavailable

// Desktop window manager attributes and the show command for a real minimise.
inline constexpr unsigned DWMWA_DARK = 20;   // DWMWA_USE_IMMERSIVE_DARK_MODE
inline constexpr unsigned DWMWA_CORNER = 33; // DWMWA_WINDOW_CORNER_PREFERENCE
inline constexpr unsigned DWMWA_BORDER = 34; // DWMWA_BORDER_COLOR
inline constexpr int DWMWCP_ROUND = 2;
inline constexpr int SW_MINIMIZE = 6;

inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
inline constexpr std::int32_t MINIMIZEBOX = 0x20000; // WS_MINIMIZEBOX
inline constexpr std::int32_t SYSMENU = 0x80000;     // WS_SYSMENU
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CXSMICON = 49;
inline constexpr std::int32_t APPWINDOW = 0x40000; // WS_EX_APPWINDOW
inline constexpr std::int32_t TOOLWINDOW = 0x80;   // WS_EX_TOOLWINDOW
inline constexpr unsigned IMAGE_ICON = 1;
inline constexpr unsigned LR_LOADFROMFILE = 0x10;
inline constexpr unsigned WM_SETICON = 0x80;
inline constexpr std::uintptr_t ICON_SMALL = 0;
inline constexpr std::uintptr_t ICON_BIG = 1;
inline constexpr unsigned SPI_GETWORKAREA = 48;

// The process's own taskbar identity, so the taskbar groups the window under the program and not under
// the host process.
inline constexpr std::string_view APP_USER_MODEL_ID = "VornApps.VevaRoziduraro";

// RECT: four 32-bit signed integers in this order.
struct Rect {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Rect&) const = default;
};

// One entry per Windows function; an empty entry is a function that could not be found, and the step
// that needs it is skipped without a message.
struct Api {
    std::function<Handle(Handle hwnd)> get_parent;
    // Empty optional when the read failed (a style of 0 is a valid answer, so failure is told apart).
    std::function<std::optional<std::int32_t>(Handle hwnd, int index)> get_window_long;
    // False when the write failed.
    std::function<bool(Handle hwnd, int index, std::int32_t value)> set_window_long;
    std::function<void(Handle hwnd, int cmd)> show_window;
    std::function<bool(unsigned action, unsigned param, void* pv, unsigned winini)> system_parameters_info;
    std::function<Handle(const std::wstring& file, unsigned type, int cx, int cy, unsigned flags)> load_image;
    std::function<std::intptr_t(Handle hwnd, unsigned msg, std::uintptr_t wparam, std::intptr_t lparam)>
        send_message;
    std::function<long(Handle hwnd, unsigned attr, const void* value, unsigned size)>
        dwm_set_window_attribute;
    std::function<long(const std::wstring& id)> set_app_user_model_id;
    // A system metric at the window's own scale (GetSystemMetricsForDpi with GetDpiForWindow, else
    // GetSystemMetrics); 0 when unknown.
    std::function<int(Handle hwnd, int metric)> window_metric;
};

// The table filled from the system libraries; only built on Windows.
const Api& system_api();

// Windows' colour value: red in the lowest byte, then green, then blue, and 0 in the highest byte.
std::uint32_t colorref(std::string_view hex_color);

// The frame window of the toolkit's window id: its parent when it has one, else the id itself; 0 when
// the lookup is unavailable or there is no id.
Handle frame_handle(const Api& api, Handle toolkit_id);

// Sets one attribute to a 32-bit signed value; the result is ignored.
void dwm(const Api& api, Handle hwnd, unsigned attr, std::int32_t value);
void set_window_border(const Api& api, Handle hwnd, std::string_view hex_color);

// Swaps the tool-window style for the application-window style so the frameless window shows in the
// taskbar and Alt-Tab, and gives it the minimise box and system menu styles (invisible without a caption)
// so a click on its taskbar button minimises it and Alt+Space opens its menu; then has the toolkit hide
// and show it so the styles take effect. A failed read or write skips the rest.
void claim_taskbar(const Api& api, Handle hwnd, const std::function<void()>& hide_and_show);

// The process's taskbar identity; must come before the first window is shown, which the taskbar groups
// by the identity it has at that moment.
void set_app_identity(const Api& api);

// Sets the taskbar identity, then (only when the icon file exists) the toolkit's icon and both window
// icons sent explicitly, the large one first, each at the size the system uses at the window's scale.
// Loaded icons are kept for the life of the process.
void set_window_icon(const Api& api, Handle hwnd, const std::wstring& icon_path, bool icon_exists,
                     const std::function<void()>& toolkit_icon);

// The operating system's minimise; false when it cannot be made, so the caller falls back to the
// toolkit's own.
bool minimise(const Api& api, Handle hwnd);

// The primary display's work area, or nothing when the query is unavailable or fails.
std::optional<Rect> work_area(const Api& api);

} // namespace vorn::winsys
