/*
 * Drives TitleButton widgets in a real top-level window and reads back their colours, pixels,
 * accessible names and clicks. The fixture shows a frameless root holding one maximise button
 * whose clicked signal raises a counter. Input goes through the window helpers, so hover and popup
 * grabs behave as they would for a user. A button has no picture until it gets a palette, so
 * theme() comes before any pixel check.
 */
#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "chrome/glyphs.h"
#include "chrome/titlebutton.h"
#include "tests/support/anim_clock.h"
#include "tests/support/popup_input.h"
#include "widgets/infopanel.h"
#include "widgets/palette.h"
#include "widgets/popups.h"
#include "widgets/surface.h"

using namespace vorn;

namespace {

class TitleBar : public ::testing::Test {
protected:
    void SetUp() override {
        root.setWindowFlag(Qt::FramelessWindowHint);
        root.setGeometry(40, 40, 720, 300);
        button = new TitleButton(&root, Glyph::max);
        QObject::connect(button, &TitleButton::clicked, button, [this] { ++clicks; });
        // Two button widths of 44 from the right edge: the button covers x 632 to 675 of the 720.
        button->move(720 - 88, 0);
        root.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
        button->theme(THEMES.at("light"));
    }
    void TearDown() override {
        // Menus are closed while root still exists, then the event loop runs for 130 ms so that
        // closing popups can finish before the fixture is destroyed.
        close_all_menus();
        QTest::qWait(130);
    }
    // Input through the window, as the window system delivers it (the release goes where the press began).
    void press_at(QWidget* w, QPoint p) { test::press(w, p); }
    void release_at(QWidget* w, QPoint p) { test::release(w, p); }
    void move_to(QWidget* w, QPoint p) { test::move(w, p); }

    // Owns the buttons created with it as parent, so the raw pointers in the tests are not deleted
    // by hand.
    QWidget root;
    TitleButton* button = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(TitleBar, ColoursByTheTableForBothPalettes) {
    struct Case {
        const char* theme;
        bool danger;
        double lit;
        const char* bg;
        Role ink; // or white when lit on the close button
    };
    // The rows cover the two ends of the fade, 0 and 1. The danger flag makes no difference at
    // rest: both unlit light rows expect the same background and ink.
    const Case cases[] = {
        {"light", false, 0.0, "#f8fbfe", Role::dim},   {"light", false, 1.0, "#e7ecf0", Role::text},
        {"dark", false, 0.0, "#0a0912", Role::dim},    {"dark", false, 1.0, "#1a1922", Role::text},
        {"light", true, 0.0, "#f8fbfe", Role::dim},    {"light", true, 1.0, "#e4374f", Role::btntext},
        {"dark", true, 1.0, "#e4374f", Role::btntext},
    };
    for (const Case& c : cases) {
        const Palette& t = THEMES.at(c.theme);
        const auto [bg, ink] = TitleButton::colours(t, c.danger, c.lit);
        EXPECT_EQ(bg, QColor(c.bg)) << c.theme << c.danger << c.lit;
        EXPECT_EQ(ink, t[c.ink]) << c.theme << c.danger << c.lit; // 'btntext' is white in both themes
    }
}

TEST_F(TitleBar, PictureIsTheBackgroundWithTheGlyphAt14By12) {
    const Palette& t = THEMES.at("dark");
    // A stack object with a parent: it is destroyed before root and takes itself off root's child
    // list, so it is not deleted twice.
    TitleButton close(&root, Glyph::close, {.danger = true});
    EXPECT_TRUE(close.photo().isNull()); // nothing before the first theme
    close.theme(t);
    const QImage& img = close.photo();
    ASSERT_EQ(img.size(), QSize(44, 40));
    EXPECT_EQ(img.pixelColor(0, 0), QColor(t[Role::panel]));
    EXPECT_EQ(img.pixelColor(43, 39), QColor(t[Role::panel]));
    // Where the glyph is most opaque, the picture is the glyph over the background.
    const QImage glyph = icon("close", 15, hex(t[Role::dim])).convertToFormat(QImage::Format_RGBA8888);
    // Starting at -1 with a strict comparison picks the first pixel, in row order, that has the
    // highest alpha.
    int bx = 0, by = 0, best = -1;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            if (qAlpha(glyph.pixel(x, y)) > best) {
                best = qAlpha(glyph.pixel(x, y));
                bx = x;
                by = y;
            }
    // With a faint pixel the blend below would be almost pure background and would pass without a
    // glyph.
    ASSERT_GT(best, 200);
    const QColor bg = QColor(t[Role::panel]);
    const auto raw = glyph.constScanLine(by) + 4 * bx; // premultiplied channels
    const double keep = 1.0 - best / 255.0;
    const QColor got = img.pixelColor(14 + bx, 12 + by);
    EXPECT_NEAR(got.red(), raw[0] + bg.red() * keep, 1.5);
    EXPECT_NEAR(got.green(), raw[1] + bg.green() * keep, 1.5);
    EXPECT_NEAR(got.blue(), raw[2] + bg.blue() * keep, 1.5);
    // Outside the 15 x 15 square the glyph leaves the background alone.
    EXPECT_EQ(img.pixelColor(13, 20), bg);
    // The glyph fills columns 14 to 28 (14 + 15 = 29), so 13 and 29 are the nearest columns
    // outside it.
    EXPECT_EQ(img.pixelColor(29, 20), bg);

    // The cache key of a QImage changes with its content, so a different key shows that set_glyph
    // redrew without another theme() call.
    const qint64 before = close.photo().cacheKey();
    close.set_glyph(Glyph::min);
    EXPECT_EQ(close.glyph(), Glyph::min);
    EXPECT_NE(close.photo().cacheKey(), before);
}

TEST_F(TitleBar, HoverTintsTheBackgroundThroughTheWindowSystem) {
    test::SteppedClock clock;
    // Puts the pointer on the root first, so that the next move really enters the button.
    move_to(&root, QPoint(100, 100));
    move_to(button, QPoint(20, 20));
    clock.advance(150);
    // The colour below is that of the finished fade, so the fade must have ended exactly at 1.
    ASSERT_EQ(button->lit(), 1.0);
    EXPECT_EQ(button->photo().pixelColor(0, 0), QColor("#e7ecf0"));
    move_to(&root, QPoint(100, 100));
    clock.advance(150);
    ASSERT_EQ(button->lit(), 0.0);
    EXPECT_EQ(button->photo().pixelColor(0, 0), QColor("#f8fbfe"));
}

TEST_F(TitleBar, ScreenReadersHearWhatTheButtonDoes) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), "Maximise");
    button->set_glyph(Glyph::restore);
    EXPECT_EQ(a->text(QAccessible::Name), "Restore");
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The tool is answered first: a press may open a modal dialog, which must not hold its answer.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }));
}

// The info button's press while its panel is up goes to the panel, which closes; the release that follows
// must not open it again.
TEST_F(TitleBar, InfoButtonClosesItsPanelWithoutReopeningIt) {
    // The click handler holds this by reference while the info button lives on with root, so no
    // click may reach the button after the test body returns.
    QPointer<InfoPanel> panel;
    TitleButton* info = new TitleButton(&root, Glyph::info);
    QObject::connect(info, &TitleButton::clicked, info,
                     [&] { show_info_panel(panel, &root, THEMES.at("light"), info); });
    info->move(720 - 220, 0);
    info->show();
    info->theme(THEMES.at("light"));

    press_at(info, QPoint(22, 20));
    release_at(info, QPoint(22, 20));
    ASSERT_TRUE(panel);
    QPointer<InfoPanel> first = panel;
    EXPECT_EQ(QApplication::activePopupWidget(), first.data());
    // The panel's right edge lines up with the button's: with root at x 40 that is 40 + 500 + 44 =
    // 584, so the panel rests at x 224.
    EXPECT_EQ(first->rest().x() + 360, info->mapToGlobal(QPoint(44, 0)).x());

    press_at(info, QPoint(22, 20));
    release_at(info, QPoint(22, 20));
    EXPECT_TRUE(first->closing());
    EXPECT_EQ(panel.data(), first.data()); // the click was the panel's: no new one
    // A panel that is still closing no longer counts as an open menu.
    EXPECT_TRUE(open_menus().empty());

    QTest::qWait(20);
    press_at(info, QPoint(22, 20));
    release_at(info, QPoint(22, 20));
    // If the first panel is already gone its pointer is null, so the inequality below means a new
    // panel only because this one exists.
    ASSERT_TRUE(panel);
    EXPECT_NE(panel.data(), first.data());
    EXPECT_FALSE(panel->closing());
}
