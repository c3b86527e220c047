/*
 * Tests the window system layer at two levels. Most tests hand the functions an Api table made by
 * FakeWindows, whose entries write each call into one list of strings, so one comparison checks
 * order, handles and constants together. An empty Api{} plays a system where no call is available.
 * The last two tests use real Qt widgets and check what happens where the toolkit has to do the
 * work.
 */
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "chrome/winsys.h"
#include "chrome/winsys_calls.h"
#include "tests/support/skip.h"
#include "tests/support/tempdir.h"
#include "widgets/palette.h"

using namespace vorn;
using namespace vorn::winsys;

namespace {

// The Windows API cannot run here: this table stands in for it and records every call, so the order of
// the calls, their constants and the skipping rules can be checked.
struct FakeWindows {
    std::vector<std::string> calls;
    // Zero means that the window has no parent.
    Handle parent = 0;
    // Answers a style read at any index and is not changed by a write; nullopt makes the read
    // fail.
    std::optional<std::int32_t> style = 0;
    bool write_ok = true;
    // Taken from the front, one per load. In the message log they appear in decimal, 0x111 as 273
    // and 0x222 as 546. An empty list makes the load return 0, its failure value.
    std::vector<Handle> icons{0x111, 0x222}; // what LoadImageW hands out, in order
    // While unset, the work area query reports failure.
    std::optional<Rect> area;
    // Kept apart from the call list, which records the size of a value but not the value.
    std::vector<std::int32_t> dwm_values;
    std::vector<std::int32_t> written_styles;

    // The lambdas capture this object, so a table must not be used after its FakeWindows is gone.
    // Tables from several api() calls write into the same record.
    Api api() {
        Api a;
        a.get_parent = [this](Handle h) {
            calls.push_back("GetParent " + std::to_string(h));
            return parent;
        };
        a.get_window_long = [this](Handle, int index) {
            calls.push_back("GetWindowLongW " + std::to_string(index));
            return style;
        };
        a.set_window_long = [this](Handle, int index, std::int32_t v) {
            calls.push_back("SetWindowLongW " + std::to_string(index));
            // Recorded even when write_ok is false, so a refused write still shows up in the
            // expectations.
            written_styles.push_back(v);
            return write_ok;
        };
        a.show_window = [this](Handle h, int cmd) {
            calls.push_back("ShowWindow " + std::to_string(h) + " " + std::to_string(cmd));
        };
        a.system_parameters_info = [this](unsigned action, unsigned param, void* pv, unsigned winini) {
            calls.push_back("SystemParametersInfoW " + std::to_string(action) + " " + std::to_string(param) +
                            " " + std::to_string(winini));
            if (!area)
                return false;
            // The caller's buffer must hold a whole Rect, as for the real work area query.
            std::memcpy(pv, &*area, sizeof(Rect));
            return true;
        };
        a.load_image = [this](const std::wstring& file, unsigned type, int cx, int cy, unsigned flags) {
            // Narrows the path character by character, which keeps it readable only for plain
            // ASCII paths such as those used here.
            calls.push_back("LoadImageW " + std::string(file.begin(), file.end()) + " " +
                            std::to_string(type) + " " + std::to_string(cx) + "x" + std::to_string(cy) + " " +
                            std::to_string(flags));
            if (icons.empty())
                return Handle(0);
            Handle h = icons.front();
            icons.erase(icons.begin());
            return h;
        };
        a.send_message = [this](Handle h, unsigned msg, std::uintptr_t w, std::intptr_t l) {
            calls.push_back("SendMessageW " + std::to_string(h) + " " + std::to_string(msg) + " " +
                            std::to_string(w) + " " + std::to_string(l));
            return std::intptr_t(0);
        };
        a.dwm_set_window_attribute = [this](Handle h, unsigned attr, const void* value, unsigned size) {
            calls.push_back("DwmSetWindowAttribute " + std::to_string(h) + " " + std::to_string(attr) + " " +
                            std::to_string(size));
            // Copies four bytes whatever size says; the expected log lines ending in 4 check the
            // stated size.
            std::int32_t v = 0;
            std::memcpy(&v, value, sizeof v);
            dwm_values.push_back(v);
            return 0L;
        };
        a.set_app_user_model_id = [this](const std::wstring& id) {
            calls.push_back("SetCurrentProcessExplicitAppUserModelID " + std::string(id.begin(), id.end()));
            return 0L;
        };
        return a;
    }
};

using Calls = std::vector<std::string>;

} // namespace

TEST(WinsysBorder, PacksThePaletteColourWithRedInTheLowestByte) {
    EXPECT_EQ(colorref(hex(THEMES.at("light")[Role::winborder])), 0x00e9a50eu);
    EXPECT_EQ(colorref(hex(THEMES.at("dark")[Role::winborder])), 0x00d9286du);
    EXPECT_EQ(colorref("#ffffff"), 0x00ffffffu);
    // The bytes come out reversed: red 01 is lowest, green 02 is in the middle and blue 03 is
    // above them, giving 0x030201.
    EXPECT_EQ(colorref("#010203"), 0x00030201u);

    FakeWindows w;
    set_window_border(w.api(), 77, "#6d28d9");
    EXPECT_EQ(w.calls, Calls{"DwmSetWindowAttribute 77 34 4"});
    EXPECT_EQ(w.dwm_values, std::vector<std::int32_t>{0x00d9286d});
}

TEST(WinsysHandle, FrameIsTheParentWhenThereIsOne) {
    FakeWindows w;
    w.parent = 500;
    EXPECT_EQ(frame_handle(w.api(), 42), 500u);
    w.parent = 0;
    EXPECT_EQ(frame_handle(w.api(), 42), 42u);
    // Without the lookup the answer is 0 and not the window's own handle, and a handle of 0 makes
    // the other calls skip.
    EXPECT_EQ(frame_handle(Api{}, 42), 0u); // lookup unavailable
}

TEST(WinsysDwm, PassesA32BitValueAndSkipsWithoutAHandleOrTheCall) {
    FakeWindows w;
    dwm(w.api(), 9, DWMWA_DARK, 1);
    dwm(w.api(), 9, DWMWA_CORNER, DWMWCP_ROUND);
    dwm(w.api(), 0, DWMWA_DARK, 1);
    // The handle 0 call leaves no entry. The extra parentheses keep the preprocessor from
    // splitting the braced list at its commas.
    EXPECT_EQ(w.calls, (Calls{"DwmSetWindowAttribute 9 20 4", "DwmSetWindowAttribute 9 33 4"}));
    EXPECT_EQ(w.dwm_values, (std::vector<std::int32_t>{1, 2}));
    dwm(Api{}, 9, DWMWA_DARK, 1); // unavailable: nothing to observe but that it returns
}

TEST(WinsysTaskbar, SwapsToolWindowForAppWindowThenHidesAndShows) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> style;
        bool write_ok;
        std::vector<std::int32_t> written;
        int shows;
    };
    // Traced for the tool window row: 0x88 loses 0x80 and gains 0x40000, so 0x40008 is written.
    // The second read gives 0x88 again, because the fake does not store writes, and the second
    // write is 0x88 with 0x20000 and 0x80000 added.
    const Case cases[] = {
        // The same fake style answers both reads; the second write adds the minimise box and system menu.
        {"tool window", 0x80 | 0x8, true, {0x40000 | 0x8, 0x80 | 0x8 | 0x20000 | 0x80000}, 1},
        {"plain style", 0, true, {0x40000, 0x20000 | 0x80000}, 1},
        {"read fails: no write", std::nullopt, true, {}, 0},
        {"write fails: no hide and show", 0x80, false, {0x40000}, 0},
    };
    for (const Case& c : cases) {
        FakeWindows w;
        w.style = c.style;
        w.write_ok = c.write_ok;
        int shows = 0;
        // The callback is the hide and show step. It must run once after successful writes and not
        // at all when a read or write failed, since there is then no new style for the taskbar to
        // notice.
        claim_taskbar(w.api(), 5, [&] { ++shows; });
        EXPECT_EQ(w.written_styles, c.written) << c.name;
        EXPECT_EQ(shows, c.shows) << c.name;
        // Each row reads at least once, even the one whose read fails, so the list is not empty
        // here.
        EXPECT_EQ(w.calls.front(), "GetWindowLongW -20") << c.name;
    }
    int shows = 0;
    // Neither a missing table entry nor a zero handle may lead to the hide and show step, which
    // would make the window flicker for nothing.
    claim_taskbar(Api{}, 5, [&] { ++shows; });
    FakeWindows w;
    claim_taskbar(w.api(), 0, [&] { ++shows; });
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(w.calls.empty());
}

TEST(WinsysIcon, IdentityFirstThenToolkitIconThenLargeAndSmallIcons) {
    const std::string id = "SetCurrentProcessExplicitAppUserModelID VornApps.VevaRoziduraro";
    {
        FakeWindows w;
        int toolkit = 0;
        // The toolkit step writes into the same list as the fake calls, so its place among them is
        // checked too.
        set_window_icon(w.api(), 7, L"C:\\app\\icon.ico", true, [&] {
            ++toolkit;
            w.calls.push_back("toolkit icon");
        });
        // Each icon is sent as soon as it is loaded. The first handle, 273, goes out with 1 for
        // the large icon and the second, 546, with 0 for the small one.
        EXPECT_EQ(w.calls, (Calls{id, "toolkit icon", "LoadImageW C:\\app\\icon.ico 1 32x32 16",
                                  "SendMessageW 7 128 1 273", "LoadImageW C:\\app\\icon.ico 1 16x16 16",
                                  "SendMessageW 7 128 0 546"}));
    }
    {
        // No icon file: the identity is still set and no icon call is made.
        FakeWindows w;
        int toolkit = 0;
        set_window_icon(w.api(), 7, L"missing.ico", false, [&] { ++toolkit; });
        EXPECT_EQ(w.calls, Calls{id});
        EXPECT_EQ(toolkit, 0);
    }
    {
        // The large icon fails to load: the step ends, nothing is sent.
        FakeWindows w;
        w.icons = {};
        // The empty callback also shows that the toolkit step is optional.
        set_window_icon(w.api(), 7, L"icon.ico", true, {});
        EXPECT_EQ(w.calls, (Calls{id, "LoadImageW icon.ico 1 32x32 16"}));
    }
    {
        // At 150 % the system's icon sizes are 48 and 24 pixels; the icons are loaded at those.
        FakeWindows w;
        Api a = w.api();
        // The plain fake leaves this entry unset, which gives the 32 and 16 pixel sizes seen
        // above. It answers 0 for any handle but 7, so asking about the wrong window would not
        // produce these sizes.
        a.window_metric = [](Handle hwnd, int metric) { return hwnd == 7 ? (metric == 11 ? 48 : 24) : 0; };
        set_window_icon(a, 7, L"icon.ico", true, {});
        EXPECT_EQ(w.calls, (Calls{id, "LoadImageW icon.ico 1 48x48 16", "SendMessageW 7 128 1 273",
                                  "LoadImageW icon.ico 1 24x24 16", "SendMessageW 7 128 0 546"}));
    }
    {
        // Without the identity call the icon steps still run.
        FakeWindows w;
        Api a = w.api();
        a.set_app_user_model_id = nullptr;
        int toolkit = 0;
        set_window_icon(a, 7, L"icon.ico", true, [&] { ++toolkit; });
        EXPECT_EQ(toolkit, 1);
        // Two loads and two sends; the toolkit step is counted separately in this block.
        EXPECT_EQ(w.calls.size(), 4u);
    }
}

TEST(WinsysMinimise, ShowWindowWhenAvailableElseTheCallerFallsBack) {
    FakeWindows w;
    EXPECT_TRUE(minimise(w.api(), 31));
    EXPECT_EQ(w.calls, Calls{"ShowWindow 31 6"});
    EXPECT_FALSE(minimise(Api{}, 31));
    EXPECT_FALSE(minimise(w.api(), 0));
    // Still the one call from the first minimise: a refusal returns false without touching the
    // system.
    EXPECT_EQ(w.calls.size(), 1u);
}

TEST(WinsysWorkArea, QueriesSpiGetWorkAreaAndReportsFailure) {
    FakeWindows w;
    w.area = Rect{0, 48, 1920, 1080}; // taskbar at the top
    EXPECT_EQ(work_area(w.api()), (Rect{0, 48, 1920, 1080}));
    // The 48 here is the number of the query; that the expected top edge is also 48 is a
    // coincidence.
    EXPECT_EQ(w.calls, Calls{"SystemParametersInfoW 48 0 0"});
    w.area.reset();
    EXPECT_EQ(work_area(w.api()), std::nullopt);
    EXPECT_EQ(work_area(Api{}), std::nullopt);
}

// The system answers in the primary display's device pixels; a maximise from a secondary display at
// another scale must still convert with the primary's.
TEST(WinsysWorkArea, LogicalPixelsAtThePrimaryDisplaysScale) {
    // Each edge is divided by the scale and rounded: 2880 / 1.5 = 1920, 60 / 1.25 = 48, and 1366 /
    // 1.5 = 910.67 gives 911. A scale of 0 or NaN leaves the numbers as they are. NaN needs its
    // own row because it compares false with everything, so a plain test for "not above zero"
    // written as scale <= 0 would let it through.
    const struct {
        const char* what;
        Rect device;
        double primary_scale;
        Rect logical;
    } cases[] = {
        {"primary at 150 %", {0, 0, 2880, 1728}, 1.5, {0, 0, 1920, 1152}},
        {"primary at 100 %", {0, 0, 1920, 1040}, 1.0, {0, 0, 1920, 1040}},
        {"primary at 125 %, taskbar on the left", {60, 0, 2560, 1440}, 1.25, {48, 0, 2048, 1152}},
        {"a fraction rounds to the nearest pixel", {0, 0, 1366, 727}, 1.5, {0, 0, 911, 485}},
        {"no scale known", {0, 0, 1920, 1040}, 0.0, {0, 0, 1920, 1040}},
        {"a scale that is not a number",
         {0, 0, 1920, 1040},
         std::numeric_limits<double>::quiet_NaN(),
         {0, 0, 1920, 1040}},
    };
    for (const auto& c : cases) {
        FakeWindows w;
        w.area = c.device;
        EXPECT_EQ(logical_work_area(w.api(), c.primary_scale), c.logical) << c.what;
    }
    EXPECT_EQ(logical_work_area(Api{}, 1.5), std::nullopt);
}

// Here the toolkit stands in for every Windows call.
TEST(WinsysToolkit, CallsWithoutWindowsAreSilentAndUseTheToolkit) {
    VORN_SKIP_ON_WINDOWS("there the calls are Windows' own, run on a real window by tests/windows");
    QWidget root;
    root.resize(300, 200);
    root.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));

    // Outside Windows the handle is 0, so the calls below that take it must return without doing
    // anything.
    const WinHandle hwnd = window_handle(&root);
    EXPECT_EQ(hwnd, 0u);
    dwm(hwnd, DWMWA_DARK, 1);
    set_window_border(hwnd, "#0ea5e9");
    int hides = 0;
    // Counts hide events and returns false, so that they still reach the widget. It is declared
    // after root and therefore destroyed first, at which point Qt drops the filter.
    struct HideSpy : QObject {
        int* n;
        explicit HideSpy(int* c) : n(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide)
                ++*n;
            return false;
        }
    } spy(&hides);
    root.installEventFilter(&spy);
    claim_taskbar(&root, hwnd);
    EXPECT_EQ(hides, 0); // no style was changed, so the window is not flashed
    EXPECT_TRUE(root.isVisible());

    const QScreen* screen = root.screen();
    ASSERT_NE(screen, nullptr);
    // With no system call to ask, the work area is that of the screen the widget is on.
    EXPECT_EQ(work_area(&root), screen->availableGeometry());

    minimise_window(&root, hwnd);
    EXPECT_TRUE(root.windowState() & Qt::WindowMinimized);
}

TEST(WinsysToolkit, WindowIconFromTheIconFileAndTheDesktopIdentity) {
    VORN_SKIP_ON_WINDOWS(
        "there the icon comes from the program's resources and the identity from the taskbar");
    test::TempDir dir;
    const auto ico = dir / "icon.ico";
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(QColor(14, 165, 233));
    ASSERT_TRUE(img.save(QString::fromStdString(ico.string()), "ICO"));

    QWidget without;
    set_window_icon(&without, 0, dir / "missing.ico");
    // The attribute tells whether this widget was given an icon itself; windowIcon() could fall
    // back to the application's and hide the difference.
    EXPECT_FALSE(without.testAttribute(Qt::WA_SetWindowIcon));
    // The identity is set even though the icon file was missing.
    EXPECT_EQ(QGuiApplication::desktopFileName(), "VornApps.VevaRoziduraro");

    // An icon file stating 36 million pixels is refused before it is decoded.
    QImage huge(6000, 6000, QImage::Format_Mono);
    // At one bit per pixel the image takes about 4.5 MB here, while 32 bits per pixel would need
    // 144 MB.
    huge.fill(0);
    const auto huge_ico = dir / "huge.ico";
    // The content is PNG under an .ico name, so the name does not tell a reader the format.
    ASSERT_TRUE(huge.save(QString::fromStdString(huge_ico.string()), "PNG"));
    QWidget refused;
    set_window_icon(&refused, 0, huge_ico);
    EXPECT_FALSE(refused.testAttribute(Qt::WA_SetWindowIcon));

    QWidget with;
    set_window_icon(&with, 0, ico);
    // Asks for the size the file was made in, so no scaling can change the colour compared below.
    const QImage shown = with.windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(16, 16), QColor(14, 165, 233));
}
