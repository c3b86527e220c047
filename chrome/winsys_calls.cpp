#include "chrome/winsys_calls.h"

#include "widgets/colour.h"

namespace vorn::winsys {

std::uint32_t colorref(std::string_view hex_color) {
    const auto [r, g, b] = hex2rgb(hex_color);
    return static_cast<std::uint32_t>(b) * 65536u + static_cast<std::uint32_t>(g) * 256u +
           static_cast<std::uint32_t>(r);
}

Handle frame_handle(const Api& api, Handle toolkit_id) {
    // The toolkit's id may name an inner client surface; window-manager attributes and taskbar styles
    // belong on the frame around it.
    if (!api.get_parent || !toolkit_id)
        return 0;
    const Handle parent = api.get_parent(toolkit_id);
    return parent ? parent : toolkit_id;
}

void dwm(const Api& api, Handle hwnd, unsigned attr, std::int32_t value) {
    if (!api.dwm_set_window_attribute || !hwnd)
        return;
    const std::int32_t v = value;
    api.dwm_set_window_attribute(hwnd, attr, &v, sizeof v);
}

void set_window_border(const Api& api, Handle hwnd, std::string_view hex_color) {
    // Top byte 0, so the value is a positive 32-bit integer.
    dwm(api, hwnd, DWMWA_BORDER, static_cast<std::int32_t>(colorref(hex_color)));
}

void claim_taskbar(const Api& api, Handle hwnd, const std::function<void()>& hide_and_show) {
    if (!hwnd || !api.get_window_long || !api.set_window_long)
        return;
    const std::optional<std::int32_t> style = api.get_window_long(hwnd, GWL_EXSTYLE);
    // Writing a style derived from a failed read would wipe every other extended style of the window.
    if (!style)
        return;
    if (!api.set_window_long(hwnd, GWL_EXSTYLE, (*style & ~TOOLWINDOW) | APPWINDOW))
        return;
    if (const std::optional<std::int32_t> plain = api.get_window_long(hwnd, GWL_STYLE))
        api.set_window_long(hwnd, GWL_STYLE, *plain | MINIMIZEBOX | SYSMENU);
    if (hide_and_show)
        hide_and_show();
}

void set_app_identity(const Api& api) {
    if (api.set_app_user_model_id)
        api.set_app_user_model_id(std::wstring(APP_USER_MODEL_ID.begin(), APP_USER_MODEL_ID.end()));
}

void set_window_icon(const Api& api, Handle hwnd, const std::wstring& icon_path, bool icon_exists,
                     const std::function<void()>& toolkit_icon) {
    set_app_identity(api);
    if (!icon_exists)
        return;
    if (toolkit_icon)
        toolkit_icon();
    // The toolkit's own icon call cannot be counted on for a frameless window, and the taskbar shows
    // the large icon, so both sizes are sent. The handles are never released: the window uses them
    // for as long as the process lives.
    if (!hwnd || !api.load_image || !api.send_message)
        return;
    struct Which {
        std::uintptr_t which;
        int size;
    };
    // 32 and 16 pixels at 100 %; 48 and 24 at 150 %: an icon loaded at the 100 % size would be
    // stretched and blurred.
    const auto size = [&](int metric, int fallback) {
        const int s = api.window_metric ? api.window_metric(hwnd, metric) : 0;
        return s > 0 ? s : fallback;
    };
    for (const Which w : {Which{ICON_BIG, size(SM_CXICON, 32)}, Which{ICON_SMALL, size(SM_CXSMICON, 16)}}) {
        const Handle icon = api.load_image(icon_path, IMAGE_ICON, w.size, w.size, LR_LOADFROMFILE);
        if (!icon)
            return;
        api.send_message(hwnd, WM_SETICON, w.which, static_cast<std::intptr_t>(icon));
    }
}

bool minimise(const Api& api, Handle hwnd) {
    // Without a window handle the call cannot reach the window; the toolkit's minimise is better than
    // a button that does nothing.
    if (!api.show_window || !hwnd)
        return false;
    api.show_window(hwnd, SW_MINIMIZE);
    return true;
}

std::optional<Rect> work_area(const Api& api) {
    if (!api.system_parameters_info)
        return std::nullopt;
    Rect r;
    if (!api.system_parameters_info(SPI_GETWORKAREA, 0, &r, 0))
        return std::nullopt;
    return r;
}

} // namespace vorn::winsys
