#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "widgets/palette.h"
#include "chrome/glyphs.h"
#include "chrome/titlebutton.h"
#include "tests/widgets/test_menu_support.h"
#include "widgets/infopanel.h"
#include "widgets/popups.h"
#include "widgets/surface.h"

using namespace vorn;

using test::wait_until;

namespace {

class TitleBar : public ::testing::Test {
protected:
    void SetUp() override {
        root.setWindowFlag(Qt::FramelessWindowHint);
        root.setGeometry(40, 40, 720, 300);
        button = new TitleButton(&root, "max", [this] { ++clicks; });
        button->move(720 - 88, 0);
        root.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
        button->theme(THEMES.at("light"));
    }
    void TearDown() override {
        close_all_menus();
        QTest::qWait(130);
    }
    // Input through the window, as the window system delivers it (the release goes where the press began).
    void press_at(QWidget* w, QPoint p) { test::press(w, p); }
    void release_at(QWidget* w, QPoint p) { test::release(w, p); }
    void move_to(QWidget* w, QPoint p) { test::move(w, p); }

    QWidget root;
    TitleButton* button = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(TitleBar, AClickCompletesOnAReleaseInsideBothEdgesIncluded) {
    struct Case {
        QPoint release;
        int clicks;
    };
    const Case cases[] = {
        {{20, 20}, 1}, {{44, 20}, 1}, {{0, 0}, 1},   {{44, 40}, 1}, // x = 44, one past the edge, counts
        {{45, 20}, 0}, {{20, 41}, 0}, {{-1, 20}, 0}, {{20, -1}, 0}, // outside: nothing
    };
    for (const Case& c : cases) {
        clicks = 0;
        press_at(button, QPoint(20, 20));
        EXPECT_EQ(clicks, 0); // the press alone does nothing
        release_at(button, c.release);
        EXPECT_EQ(clicks, c.clicks) << c.release.x() << "," << c.release.y();
    }
}

TEST_F(TitleBar, OnlyAReleaseAfterItsOwnPressIsAClick) {
    press_at(&root, QPoint(300, 20)); // the title bar: would start a drag
    release_at(button, QPoint(20, 20));
    EXPECT_EQ(clicks, 0);
    // A release with no press of its own, as a window system may deliver after a press that went to a
    // pop-up and closed it.
    QMouseEvent orphan(QEvent::MouseButtonRelease, QPointF(20, 20), button->mapToGlobal(QPointF(20, 20)),
                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &orphan);
    EXPECT_EQ(clicks, 0);
}

TEST_F(TitleBar, ColoursByTheTableForBothPalettes) {
    struct Case {
        const char* theme;
        bool danger;
        double lit;
        const char* bg;
        Role ink; // or white when lit on the close button
    };
    const Case cases[] = {
        {"light", false, 0.0, nullptr, Role::dim},     {"light", false, 1.0, "#e7ecf0", Role::text},
        {"dark", false, 0.0, nullptr, Role::dim},      {"dark", false, 1.0, "#1a1922", Role::text},
        {"light", true, 0.0, nullptr, Role::dim},      {"light", true, 1.0, CLOSE_HOT, Role::btntext},
        {"dark", true, 1.0, CLOSE_HOT, Role::btntext},
    };
    for (const Case& c : cases) {
        const Palette& t = THEMES.at(c.theme);
        const auto [bg, ink] = TitleButton::colours(t, c.danger, c.lit);
        EXPECT_EQ(bg, c.bg ? std::string(c.bg) : t[Role::panel]) << c.theme << c.danger << c.lit;
        EXPECT_EQ(ink, t[c.ink]) << c.theme << c.danger << c.lit; // 'btntext' is white in both themes
    }
}

TEST_F(TitleBar, PictureIsTheBackgroundWithTheGlyphAt14By12) {
    const Palette& t = THEMES.at("dark");
    TitleButton close(&root, "close", {}, true);
    EXPECT_TRUE(close.photo().isNull()); // nothing before the first theme
    close.theme(t);
    const QImage& img = close.photo();
    ASSERT_EQ(img.size(), QSize(44, 40));
    EXPECT_EQ(img.pixelColor(0, 0), qcolour(t[Role::panel]));
    EXPECT_EQ(img.pixelColor(43, 39), qcolour(t[Role::panel]));
    // Where the glyph is most opaque, the picture is the glyph over the background.
    const QImage glyph = icon("close", 15, t[Role::dim]).convertToFormat(QImage::Format_RGBA8888);
    int bx = 0, by = 0, best = -1;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            if (qAlpha(glyph.pixel(x, y)) > best) {
                best = qAlpha(glyph.pixel(x, y));
                bx = x;
                by = y;
            }
    ASSERT_GT(best, 200);
    const QColor bg = qcolour(t[Role::panel]);
    const auto raw = glyph.constScanLine(by) + 4 * bx; // premultiplied channels
    const double keep = 1.0 - best / 255.0;
    const QColor got = img.pixelColor(14 + bx, 12 + by);
    EXPECT_NEAR(got.red(), raw[0] + bg.red() * keep, 1.5);
    EXPECT_NEAR(got.green(), raw[1] + bg.green() * keep, 1.5);
    EXPECT_NEAR(got.blue(), raw[2] + bg.blue() * keep, 1.5);
    // Outside the 15 x 15 square the glyph leaves the background alone.
    EXPECT_EQ(img.pixelColor(13, 20), bg);
    EXPECT_EQ(img.pixelColor(29, 20), bg);

    const qint64 before = close.photo().cacheKey();
    close.set_kind("min");
    EXPECT_EQ(close.kind(), "min");
    EXPECT_NE(close.photo().cacheKey(), before);
}

TEST_F(TitleBar, HoverTintTurnsBackFromWhereItStood) {
    // Pointer in, then out half-way: the leave is delivered directly so that nothing runs between
    // reading the tint and the leave taking effect.
    QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), button->mapToGlobal(QPointF(20, 20)));
    QApplication::sendEvent(button, &enter);
    ASSERT_TRUE(wait_until([&] { return button->lit() > 0.2; }));
    const double a = button->lit();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_NEAR(button->lit(), a, 0.05); // no jump, neither to rest nor to full
    double last = button->lit();
    ASSERT_TRUE(wait_until([&] {
        EXPECT_LE(button->lit(), last);
        last = button->lit();
        return last == 0.0;
    }));
    EXPECT_EQ(button->photo().pixelColor(0, 0), qcolour(THEMES.at("light")[Role::panel]));

    // The same through the window system, to the end of the tween.
    move_to(&root, QPoint(100, 100));
    move_to(button, QPoint(20, 20));
    ASSERT_TRUE(wait_until([&] { return button->lit() == 1.0; }));
    EXPECT_EQ(button->photo().pixelColor(0, 0), QColor("#e7ecf0"));
}

TEST_F(TitleBar, ScreenReadersHearWhatTheButtonDoes) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), "Maximise");
    button->set_kind("restore");
    EXPECT_EQ(a->text(QAccessible::Name), "Restore");
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
}

// The info button's press while its panel is up goes to the panel, which closes; the release that follows
// must not open it again.
TEST_F(TitleBar, InfoButtonClosesItsPanelWithoutReopeningIt) {
    QPointer<InfoPanel> panel;
    TitleButton* info = new TitleButton(&root, "info");
    info->set_command([&] { show_info_panel(panel, &root, THEMES.at("light"), info); });
    info->move(720 - 220, 0);
    info->show();
    info->theme(THEMES.at("light"));

    press_at(info, QPoint(22, 20));
    release_at(info, QPoint(22, 20));
    ASSERT_TRUE(panel);
    QPointer<InfoPanel> first = panel;
    EXPECT_EQ(QApplication::activePopupWidget(), first.data());
    EXPECT_EQ(first->rest().x() + 360, info->mapToGlobal(QPoint(44, 0)).x());

    press_at(info, QPoint(22, 20));
    release_at(info, QPoint(22, 20));
    EXPECT_TRUE(first->closing());
    EXPECT_EQ(panel.data(), first.data()); // the click was the panel's: no new one
    EXPECT_TRUE(open_menus().empty());

    QTest::qWait(20);
    press_at(info, QPoint(22, 20));
    release_at(info, QPoint(22, 20));
    ASSERT_TRUE(panel);
    EXPECT_NE(panel.data(), first.data());
    EXPECT_FALSE(panel->closing());
}
