// The window-system calls on a real (Wine) window: the table is filled from the system libraries and
// each call changes what Windows reports about the window.
// Before <windows.h>: its constants share names with the SDK's macros.
#include "chrome/winsys_calls.h"

#include <windows.h>

#include <gtest/gtest.h>

#ifndef VORN_ICON_FILE
#error "VORN_ICON_FILE names the program's icon file"
#endif

namespace vorn {
namespace {

using namespace winsys;

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"VornTestWindow";
        RegisterClassW(&wc);
        // What the toolkit makes of a frameless window: a popup, kept out of the taskbar.
        hwnd_ = CreateWindowExW(WS_EX_TOOLWINDOW, L"VornTestWindow", L"test", WS_POPUP, 10, 10, 300, 200,
                                nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(hwnd_, nullptr);
        ShowWindow(hwnd_, SW_SHOW);
    }
    void TearDown() override { DestroyWindow(hwnd_); }
    Handle handle() const { return reinterpret_cast<Handle>(hwnd_); }

    HWND hwnd_ = nullptr;
};

TEST_F(RealWindow, TheTableIsFilledFromTheSystem) {
    const Api& api = system_api();
    EXPECT_TRUE(api.get_parent && api.get_window_long && api.set_window_long && api.show_window &&
                api.system_parameters_info && api.load_image && api.send_message && api.window_metric);
    EXPECT_EQ(frame_handle(api, handle()), handle()); // a top-level window is its own frame
    const auto area = work_area(api);
    ASSERT_TRUE(area.has_value());
    EXPECT_GT(area->right - area->left, 0);
    EXPECT_GT(area->bottom - area->top, 0);
    EXPECT_GT(api.window_metric(handle(), SM_CXICON), 0);
}

TEST_F(RealWindow, ClaimsTheTaskbarAndTheSystemMenu) {
    int shows = 0;
    claim_taskbar(system_api(), handle(), [&] { ++shows; });
    const LONG ex = GetWindowLongW(hwnd_, GWL_EXSTYLE);
    const LONG style = GetWindowLongW(hwnd_, GWL_STYLE);
    EXPECT_TRUE(ex & WS_EX_APPWINDOW);
    EXPECT_FALSE(ex & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_POPUP); // nothing else of the style was lost
    EXPECT_EQ(shows, 1);
}

TEST_F(RealWindow, BothIconsAreSetFromTheIconFile) {
    set_window_icon(system_api(), handle(), VORN_ICON_FILE, true, {});
    EXPECT_NE(SendMessageW(hwnd_, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(hwnd_, WM_GETICON, ICON_SMALL, 0), 0);
}

TEST_F(RealWindow, MinimisesThroughTheSystem) {
    ASSERT_TRUE(minimise(system_api(), handle()));
    EXPECT_TRUE(IsIconic(hwnd_));
}

} // namespace
} // namespace vorn
