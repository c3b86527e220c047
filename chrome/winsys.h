#pragma once
// The window-system calls of the borderless main window, for the window controller. On Windows they go
// to user32/dwmapi/shell32; elsewhere they are the toolkit's natural equivalents or do nothing. Each one
// is optional and silent: where a call is unavailable or fails, the window works on without it.
#include <filesystem>
#include <string_view>

#include <QRect>

#include "chrome/winsys_calls.h"

class QWidget;

namespace vorn {

using winsys::DWMWA_BORDER;
using winsys::DWMWA_CORNER;
using winsys::DWMWA_DARK;
using winsys::DWMWCP_ROUND;
using WinHandle = winsys::Handle;

// The frame window handle of the root window, or 0 where there is none to be had.
WinHandle window_handle(QWidget* root);
// One desktop window manager attribute as a 32-bit signed value.
void dwm(WinHandle hwnd, unsigned attr, int value);
// The window border in a palette colour ("#rrggbb").
void set_window_border(WinHandle hwnd, std::string_view hex_color);
// Puts the frameless window back into the taskbar and Alt-Tab.
void claim_taskbar(QWidget* root, WinHandle hwnd);
// The process's taskbar identity, before any window is shown (the taskbar groups a window by the
// identity the process has when the window first appears).
void set_app_identity();
// The process's taskbar identity and the window's icons from the icon file (the program's ICON_PATH
// unless one is given).
void set_window_icon(QWidget* root, WinHandle hwnd);
void set_window_icon(QWidget* root, WinHandle hwnd, const std::filesystem::path& icon);
// A real minimise by the operating system where it offers one, else the toolkit's.
void minimise_window(QWidget* root, WinHandle hwnd);
// The space a maximised window may fill: the primary display's work area on Windows (the whole screen
// when that query fails), the screen's available geometry elsewhere.
QRect work_area(QWidget* root);

} // namespace vorn
