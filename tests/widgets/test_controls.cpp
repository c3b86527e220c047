/*
 * Tests the themed controls through their getters, the pictures they draw and real pointer events
 * in a shown window. A control is first placed, then themed: until it has both a palette and a
 * usable size it has no picture. Tests that follow an animation create a stepped clock first and
 * advance it by the animation's length, while changes that must be immediate are read without
 * advancing. Expected colours come from the light palette by role, or as fixed values where a
 * control mixes its own.
 */
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "tests/support/anim_clock.h"
#include "widgets/button.h"
#include "widgets/chip.h"
#include "widgets/entry.h"
#include "widgets/palette.h"
#include "widgets/progress.h"
#include "widgets/shapes.h"
#include "widgets/surface.h"
#include "widgets/toggle.h"

using namespace vorn;

namespace {

const Palette& light() {
    return THEMES.at("light");
}

// Looks the expected colour up by role, so a change to the palette does not break the tests that
// use it.
QColor role(Role r, const Palette& t = light()) {
    return t[r];
}

// The coordinates are the widget's own. They match the picture's pixels at a scale of 1; on a
// scaled screen grab returns a larger picture.
QColor pixel(QWidget& w, int x, int y) {
    return w.grab().toImage().pixelColor(x, y);
}

// A shown top-level window the controls live in, so that real mouse and focus events reach them.
class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        win.resize(800, 200);
        win.move(0, 0);
        win.show();
        // An ASSERT in SetUp keeps the test's body from running against a window that never
        // appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
        QTest::mouseMove(&win, QPoint(790, 190)); // park the pointer away from every control
    }
    // The widget has to be made with win as its parent, which then owns and deletes it. A child
    // added to a window already shown stays hidden until show is called, and hidden widgets would
    // miss the mouse events.
    template <typename W> W& place(W* w, int x, int y, int width, int height) {
        w->setGeometry(x, y, width, height);
        w->show();
        return *w;
    }
    // The same corner as in SetUp. Controls must be placed clear of it, or leaving one would mean
    // entering another.
    void away() { QTest::mouseMove(&win, QPoint(790, 190)); }

    QWidget win;
};

} // namespace

// --- Surface -------------------------------------------------------------------------------------------

TEST_F(Controls, SurfaceIgnoresSizeChangesUntilThemedAndShowsItsBackground) {
    auto& s = place(new Surface(&win, {.radius = 12, .height = 40, .width = 10, .on = Role::panel}), 10, 10,
                    120, 40);
    EXPECT_TRUE(s.photo().isNull());
    // Neither a new size nor a direct redraw may draw while no palette has been given.
    s.resize(130, 40);
    s.redraw();
    EXPECT_TRUE(s.photo().isNull());

    s.theme(light());
    EXPECT_EQ(s.fill(), light()[Role::card]);
    EXPECT_EQ(s.outline(), light()[Role::border]);
    // Equal cache keys mean the same image data and not just equal pixels: asked again with the
    // same size, radius and colours, surface has to hand back the picture the control already
    // holds.
    EXPECT_EQ(s.photo().cacheKey(),
              surface(130, 40, 12, light()[Role::card], light()[Role::border], 1).cacheKey());
    s.resize(90, 40);
    EXPECT_EQ(s.photo().size(), QSize(90, 40));
    // The transparent corner shows the colour of role `on`, the middle the fill.
    EXPECT_EQ(pixel(s, 0, 0), role(Role::panel));
    EXPECT_EQ(pixel(s, 45, 20), role(Role::card));
}

TEST_F(Controls, ThemedControlNotLaidOutRecoloursTextButShowsNoImage) {
    // A width of 1 stands for a control that no layout has sized yet.
    auto& b = place(new Button(&win, "Load"), 10, 10, 1, 40);
    b.theme(light());
    EXPECT_TRUE(b.photo().isNull());
    EXPECT_EQ(b.label().colour, role(Role::text));
    b.theme(THEMES.at("dark"));
    EXPECT_TRUE(b.photo().isNull());
    EXPECT_EQ(b.label().colour, role(Role::text, THEMES.at("dark")));
    b.resize(100, 40); // the first size change draws it
    EXPECT_EQ(b.photo().size(), QSize(100, 40));
}

// --- Button --------------------------------------------------------------------------------------------

TEST_F(Controls, ButtonLooksByKindAndState) {
    // Runs the three kinds through rest, pressed and disabled. The first two differ by kind;
    // disabled looks the same for all three, with the track colour under a faint caption.
    const Palette& t = light();
    struct Case {
        const char* what;
        Button::Kind kind;
        QColor rest, pressed;
    };
    const Case cases[] = {
        {"primary", Button::Kind::primary, role(Role::accent), role(Role::accentdark)},
        {"ghost", Button::Kind::ghost, role(Role::bg), QColor("#b5daef")},
        {"soft", Button::Kind::soft, role(Role::card), QColor("#c7e4f3")},
    };
    for (const auto& c : cases) {
        auto* b = new Button(&win, "Go", {.kind = c.kind});
        place(b, 10, 10, 120, 40);
        b->theme(t);
        // Near the left edge at half height, clear of both the rounded corners and the caption in
        // the middle.
        EXPECT_EQ(pixel(*b, 5, 20), c.rest) << c.what;
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(60, 20));
        EXPECT_TRUE(b->down());
        // Read straight after the press, so the pressed look must not wait for an animation.
        EXPECT_EQ(pixel(*b, 5, 20), c.pressed) << c.what;
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(60, 20));
        b->set_enabled(false);
        EXPECT_EQ(pixel(*b, 5, 20), role(Role::track)) << c.what;
        EXPECT_EQ(b->label().colour, role(Role::faint)) << c.what;
        // The next button takes the same place, so this one has to go first; the pointer is then
        // parked so that the new button does not start out beneath it.
        delete b;
        away();
    }
    // A ghost button at rest is its caption alone: no outline either.
    Button ghost(&win, "Info", {.kind = Button::Kind::ghost});
    // This button is a local with a parent. It is destroyed before the window and takes itself off
    // the window's list of children, so it is not deleted twice.
    ghost.setGeometry(10, 60, 120, 40);
    ghost.theme(t);
    // An invalid QColor is how a surface says that it has no outline.
    EXPECT_FALSE(ghost.outline().isValid());
    EXPECT_EQ(pixel(ghost, 0, 20), role(Role::bg));
}

TEST_F(Controls, ButtonDisabledIgnoresThePointer) {
    test::SteppedClock clock;
    int clicks = 0;
    auto& b = place(new Button(&win, "Go"), 10, 10, 120, 40);
    QObject::connect(&b, &Button::clicked, &b, [&] { ++clicks; });
    b.theme(light());

    // Disabled during a press: the release that follows does nothing.
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(60, 20));
    // Disabling has to end the press and drop the highlight at once; the clock is not advanced
    // before the two checks below.
    b.set_enabled(false);
    EXPECT_FALSE(b.down());
    EXPECT_EQ(b.lit(), 0.0);
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(clicks, 0);

    // Entering, pressing and releasing on a disabled button change nothing.
    away();
    QTest::mouseMove(&b, QPoint(30, 20));
    // As long as an enabled button needs to light up fully, so a highlight that had wrongly
    // started would show.
    clock.advance(150);
    EXPECT_EQ(b.lit(), 0.0);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_FALSE(b.down());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(b.cursor().shape(), Qt::ArrowCursor);

    // Re-enabled under a resting pointer it stays at rest.
    b.set_enabled(true);
    clock.advance(150);
    // The pointer has been inside since before the button was enabled, so no new enter event comes
    // and the button stays unlit. A click still counts.
    EXPECT_EQ(b.lit(), 0.0);
    EXPECT_EQ(b.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ButtonCaptionSitsOnePixelLowerWhilePressed) {
    auto& b = place(new Button(&win, "Load", {.kind = Button::Kind::primary}), 10, 10, 120, 40);
    b.theme(light());
    // The caption is the only white ink on a primary button: find its top row in the picture.
    auto caption_top = [&] {
        // Returns the first row, from the top, that has a bright pixel, or -1 if none has. The
        // columns near both ends are left out, since the light window behind the rounded corners
        // would pass for caption ink.
        const QImage im = b.grab().toImage();
        for (int y = 0; y < im.height(); ++y)
            for (int x = 20; x < 100; ++x)
                if (im.pixelColor(x, y).red() > 150)
                    return y;
        return -1;
    };
    const int rest = caption_top();
    const double rest_y = b.label().pos.y();
    // Rules out both a caption that was not found and a match in the very top row, which would be
    // no caption.
    ASSERT_GT(rest, 0);
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(caption_top(), rest + 1);
    EXPECT_EQ(b.label().pos.y(), rest_y + 1);
    // Lets go well outside the 120-pixel button; the caption has to come back up there too.
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(300, 20));
    EXPECT_EQ(caption_top(), rest);
}

TEST_F(Controls, SoftButtonLitTakesTheAccentInCaptionAndOutline) {
    test::SteppedClock clock;
    auto& b = place(new Button(&win, "Go"), 10, 10, 120, 40);
    b.theme(light());
    QTest::mouseMove(&b, QPoint(60, 20));
    clock.advance(150);
    // The colours below hold for a fully lit button, so a half-finished highlight has to stop the
    // test here.
    ASSERT_EQ(b.lit(), 1.0);
    EXPECT_EQ(b.label().colour, role(Role::accent));
    EXPECT_EQ(b.outline(), QColor("#73b8df"));
    away();
    clock.advance(150);
    ASSERT_EQ(b.lit(), 0.0);
    EXPECT_EQ(b.label().colour, role(Role::text));
}

// --- Entry ---------------------------------------------------------------------------------------------

TEST_F(Controls, EntryPressOnTheMarginFocusesTheFieldAndGlows) {
    test::SteppedClock clock;
    // Keyboard focus needs an active window: without it hasFocus stays false however the field is
    // clicked.
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    auto& e = place(new Entry(&win), 10, 10, 300, 40);
    // Gives the focus somewhere to go later, so that the entry can be seen losing it.
    auto& other = place(new QLineEdit(&win), 10, 100, 100, 30);
    e.theme(light());
    EXPECT_EQ(e.outline(), light()[Role::border]);

    QTest::mouseClick(&e, Qt::LeftButton, {}, QPoint(4, 20)); // left of the inner field
    EXPECT_TRUE(e.field()->hasFocus());
    clock.advance(160);
    EXPECT_EQ(e.lit(), 1.0);
    EXPECT_EQ(e.outline(), light()[Role::accent]);
    // The insertion cursor is drawn in the accent colour.
    const QImage f = e.field()->grab().toImage();
    bool accent = false;
    // Looks for one accent pixel anywhere in the field, so the test does not depend on where the
    // style puts the cursor.
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x)
            accent |= f.pixelColor(x, y) == role(Role::accent);
    EXPECT_TRUE(accent);

    other.setFocus();
    clock.advance(160);
    EXPECT_EQ(e.lit(), 0.0);
    EXPECT_EQ(e.outline(), light()[Role::border]);
}

TEST_F(Controls, EntryPlacesAndColoursItsField) {
    auto& e = place(new Entry(&win, {.pad = 15}), 10, 10, 300, 40);
    e.theme(light());
    EXPECT_EQ(e.field()->x(), 15);
    // 300 less the pad of 15 on both sides.
    EXPECT_EQ(e.field()->width(), 270);
    // Integer rounding of the field's height and centre may move it by a pixel.
    EXPECT_NEAR(e.field()->geometry().center().y(), 20, 1);
    e.resize(30, 40); // narrower than 2 x pad + 10
    // 30 less two pads leaves 0, so the minimum width of 10 takes over.
    EXPECT_EQ(e.field()->width(), 10);

    const QPalette pal = e.field()->palette();
    EXPECT_EQ(pal.color(QPalette::Base), role(Role::card));
    EXPECT_EQ(pal.color(QPalette::Text), role(Role::text));
    EXPECT_EQ(pal.color(QPalette::Highlight), QColor("#b3daee"));
    EXPECT_EQ(pal.color(QPalette::HighlightedText), role(Role::text));
    EXPECT_FALSE(e.field()->hasFrame());
}

// --- Chip ----------------------------------------------------------------------------------------------

TEST_F(Controls, ChipTextChangesWithoutANewBackground) {
    auto& c = place(new Chip(&win), 10, 10, 300, 38);
    c.theme(light());
    // The key changes when the picture is drawn anew, so an equal key after set_text shows that
    // the caption is painted apart from the background.
    const qint64 photo = c.photo().cacheKey();
    c.set_text("About 120 MB");
    EXPECT_EQ(c.text(), "About 120 MB");
    EXPECT_EQ(c.photo().cacheKey(), photo);
    EXPECT_EQ(c.label().colour, role(Role::accent));
    EXPECT_EQ(c.label().bounds().left(), 15);
    EXPECT_NEAR(c.label().bounds().center().y(), 19, 1);
    // Far to the right, past the end of the short caption.
    EXPECT_EQ(pixel(c, 280, 19), QColor("#e6f3f9"));
    EXPECT_EQ(c.outline(), QColor("#87c2e4"));
}

// --- Toggle --------------------------------------------------------------------------------------------

TEST(Toggle, KnobPositionRoundsHalvesToEven) {
    // The knob travels 20 pixels from x = 3, so its place is 3 + 20p. At 0.125 that is 5.5, which
    // rounds to 6, and at 0.375 it is 10.5, which rounds to 10: a half goes to the even neighbour
    // and not simply up.
    struct Case {
        double p;
        int x;
    };
    for (const auto& c : {Case{0.0, 3}, Case{1.0, 23}, Case{0.5, 13}, Case{0.125, 6}, Case{0.375, 10},
                          Case{0.625, 16}, Case{0.875, 20}})
        EXPECT_EQ(Toggle::knob_at(c.p), c.x) << c.p;
}

TEST_F(Controls, TogglePressAnywhereFlipsAndTellsTheNewValue) {
    auto& tg = place(new Toggle(&win, "Audio only (no video)"), 10, 10, 260, Toggle::H);
    // Recording both shows that the state has already changed when the signal goes out, so a slot
    // may read either one.
    std::vector<std::pair<bool, bool>> seen; // what toggled carried, what isChecked said then
    QObject::connect(&tg, &Toggle::toggled, &tg, [&](bool on) { seen.emplace_back(on, tg.isChecked()); });
    tg.theme(light());
    EXPECT_EQ(tg.label().colour, role(Role::dim));
    // One point on the track, which is 46 pixels wide, and two to the right of it: the whole
    // control reacts and not the switch alone.
    for (QPoint at : {QPoint(10, 13), QPoint(80, 13), QPoint(250, 20)}) {
        const bool before = tg.isChecked();
        QTest::mousePress(&tg, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&tg, Qt::LeftButton, {}, at);
        EXPECT_EQ(tg.isChecked(), !before) << at.x();
        // back() on an empty vector is undefined, so a missing signal must stop the test first.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), std::make_pair(!before, !before)) << at.x();
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Controls, ToggleFlippedTwiceQuicklyTurnsBackFromWhereTheKnobIs) {
    test::SteppedClock clock;
    auto& tg = place(new Toggle(&win, "x"), 10, 10, 200, Toggle::H);
    int emitted = 0;
    QObject::connect(&tg, &Toggle::toggled, &tg, [&] { ++emitted; });
    tg.theme(light());
    tg.toggle();
    clock.advance(60);
    const double mid = tg.p();
    // Makes sure that the second flip comes in mid-slide; at either end the check for a jump would
    // prove nothing.
    ASSERT_GT(mid, 0.2);
    ASSERT_LT(mid, 1.0);
    tg.toggle();
    EXPECT_EQ(tg.p(), mid); // no jump: the slide back starts where the knob stands
    // The state and the signal change with the call, while the knob is still on its way.
    EXPECT_FALSE(tg.isChecked());
    EXPECT_EQ(emitted, 2);
    clock.advance(240);
    EXPECT_EQ(tg.p(), 0.0);
    EXPECT_EQ(tg.knob_x(), 3);
}

TEST_F(Controls, ToggleBuiltOnShowsTheKnobRightAtOnce) {
    auto& tg = place(new Toggle(&win, "x", {.checked = true}), 10, 10, 200, Toggle::H);
    EXPECT_EQ(tg.p(), 1.0);
    tg.theme(light());
    const QImage& im = tg.photo();
    // The picture holds the switch alone; the caption beside it is not part of it.
    ASSERT_EQ(im.size(), QSize(46, 26));
    EXPECT_EQ(tg.knob_x(), 23);
    // The knob's middle lies 10 pixels right of its x: 23 gives 33 here, and 3 gives 13 for the
    // toggle that is off. The track is sampled on the side the knob has left free, at 8 when on
    // and at 38 when off.
    EXPECT_EQ(im.pixelColor(33, 13), role(Role::btntext)); // the knob's centre
    EXPECT_EQ(im.pixelColor(8, 13), role(Role::accent));   // the track, on
    EXPECT_EQ(tg.label().colour, role(Role::text));

    auto& off = place(new Toggle(&win, "y"), 10, 50, 200, Toggle::H);
    off.theme(light());
    EXPECT_EQ(off.photo().pixelColor(13, 13), role(Role::btntext));
    EXPECT_EQ(off.photo().pixelColor(38, 13), role(Role::track));
}

// How stored settings come back: drawn at once, and not mistaken for a user's flip.
TEST_F(Controls, ToggleSetCheckedDrawsAtOnceAndEmitsNothing) {
    test::SteppedClock clock;
    auto& tg = place(new Toggle(&win, "x"), 10, 10, 200, Toggle::H);
    int emitted = 0;
    QObject::connect(&tg, &Toggle::toggled, &tg, [&] { ++emitted; });
    tg.theme(light());
    tg.toggle(); // a slide under way is cut short by setChecked
    tg.setChecked(true);
    EXPECT_TRUE(tg.isChecked());
    EXPECT_EQ(tg.knob_x(), 23);
    EXPECT_EQ(tg.photo().pixelColor(8, 13), role(Role::accent));
    clock.advance(240); // the slide's whole length: nothing of it is left to run
    EXPECT_EQ(tg.p(), 1.0);
    tg.setChecked(false);
    EXPECT_EQ(tg.knob_x(), 3);
    // The one signal is from toggle; neither call of setChecked added another.
    EXPECT_EQ(emitted, 1);
}

TEST_F(Controls, ToggleHoverTintsTrackAndCaption) {
    test::SteppedClock clock;
    auto& tg = place(new Toggle(&win, "x"), 10, 10, 200, Toggle::H);
    tg.theme(light());
    // Over the caption and not the switch, yet the track has to be tinted as well.
    QTest::mouseMove(&tg, QPoint(100, 13));
    clock.advance(150);
    ASSERT_EQ(tg.lit(), 1.0);
    EXPECT_EQ(tg.label().colour, role(Role::text));
    EXPECT_EQ(tg.photo().pixelColor(38, 13), QColor("#b1d4e9"));
    away();
    clock.advance(150);
    ASSERT_EQ(tg.lit(), 0.0);
    EXPECT_EQ(tg.label().colour, role(Role::dim));
}

// --- Progress ------------------------------------------------------------------------------------------

TEST(Progress, FillWidthRoundsHalvesToEvenThenDownToEven) {
    // The share of the width is rounded to a whole number, halves to even, and then lowered to an
    // even one. 1% of 676 is 6.76, which becomes 7 and then 6; 13.5% of 100 becomes 14. A bar of
    // odd width is therefore never quite filled: 677 at 100% gives 676.
    struct Case {
        int w;
        double pct;
        int fw;
    };
    for (const auto& c : {Case{676, 1, 6}, Case{676, 1.5, 10}, Case{676, 50, 338}, Case{100, 12.5, 12},
                          Case{100, 13.5, 14}, Case{100, 11.5, 12}, Case{100, 100, 100}, Case{677, 100, 676}})
        EXPECT_EQ(Progress::fill_width(c.w, c.pct), c.fw) << c.w << " " << c.pct;
}

TEST_F(Controls, ProgressDrawsAPillOnlyOnceItIsAsWideAsTheBarIsHigh) {
    test::SteppedClock clock;
    auto& bar = place(new Progress(&win), 10, 10, 676, 10);
    bar.theme(light());
    const QColor track = role(Role::track), accent = role(Role::accent);
    struct Case {
        double pct;
        int last_fill; // rightmost column in the fill's middle row that is accent, -1 for none
    };
    // The bar is 10 high. At 1% the fill would be 6 wide, too narrow for a round-ended pill, so
    // nothing is drawn; 1.5% gives exactly 10, whose last column is 9; 50% gives 338 and column
    // 337.
    for (const auto& c : {Case{1, -1}, Case{1.5, 9}, Case{50, 337}}) {
        // A drop shows at once, so going back to 0 first makes every case rise from an empty bar.
        bar.set(0);
        bar.set(c.pct);
        clock.advance(260);
        ASSERT_EQ(bar.shown(), c.pct);
        const QImage& im = bar.photo();
        ASSERT_EQ(im.size(), QSize(676, 10));
        int last = -1;
        for (int x = 0; x < 676; ++x)
            if (im.pixelColor(x, 5) == accent)
                last = x;
        // The fill's rounded end is soft: allow its last pixel to be a blend.
        EXPECT_NEAR(last, c.last_fill, c.last_fill < 0 ? 0 : 1) << c.pct;
        // Right of the longest fill tested, so still bare track.
        EXPECT_EQ(im.pixelColor(500, 5), track) << c.pct;
    }
}

TEST_F(Controls, ProgressClampsEasesUpAndDropsAtOnce) {
    test::SteppedClock clock;
    auto& bar = place(new Progress(&win), 10, 10, 400, 10);
    bar.theme(light());
    bar.set(-5);
    EXPECT_EQ(bar.shown(), 0.0);
    // NaN compares false with everything and can slip through a plain clamp, so it has a case of
    // its own. The bar has to stay at 0 instead of taking it over.
    bar.set(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(bar.shown(), 0.0);
    bar.set(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(bar.shown(), 0.0);

    // Out of range on the high side: the target becomes 100, as the value after the full ease
    // shows.
    bar.set(150);
    EXPECT_EQ(bar.shown(), 0.0); // a rise eases, from where the bar stands
    clock.advance(260);
    EXPECT_EQ(bar.shown(), 100.0);

    bar.set(5); // a drop is drawn at once
    EXPECT_EQ(bar.shown(), 5.0);
    bar.set(80);
    clock.advance(26); // a tenth of the ease: 5 + 75 x 0.4011
    ASSERT_NEAR(bar.shown(), 35.08, 0.01);
    bar.set(10); // a drop during a rise stops the ease
    EXPECT_EQ(bar.shown(), 10.0);
    clock.advance(260);
    EXPECT_EQ(bar.shown(), 10.0);

    bar.set(60);
    clock.advance(26); // 10 + 50 x 0.4011
    const double mid = bar.shown();
    ASSERT_NEAR(mid, 30.06, 0.01);
    // An equal value is treated like a drop and not like a rise. If it were simply ignored, the
    // ease would run on to 60.
    bar.set(mid); // the value already drawn: the ease stops there
    clock.advance(260);
    EXPECT_EQ(bar.shown(), mid);

    bar.set(std::numeric_limits<double>::infinity()); // eases to a full bar, not towards infinity
    clock.advance(260);
    EXPECT_EQ(bar.shown(), 100.0);
}

TEST_F(Controls, ProgressNotLaidOutDrawsNothingUntilItsFirstSizeChange) {
    // A width of 1 counts as not laid out, as with the button, so theming alone must not draw.
    auto& bar = place(new Progress(&win), 10, 10, 1, 10);
    bar.theme(light());
    EXPECT_TRUE(bar.photo().isNull());
    bar.resize(300, 10);
    EXPECT_EQ(bar.photo().size(), QSize(300, 10));
}

// --- Accessibility -------------------------------------------------------------------------------------

TEST_F(Controls, ControlsTellAssistiveTechnologyWhatTheyAre) {
    auto& b = place(new Button(&win, "Download"), 10, 10, 120, 40);
    auto& tg = place(new Toggle(&win, "Audio only", {.checked = true}), 10, 60, 200, Toggle::H);
    auto& bar = place(new Progress(&win), 10, 100, 300, 10);
    auto& chip = place(new Chip(&win), 10, 120, 300, 38);
    chip.set_text("About 12 MB");

    // The interface belongs to Qt's accessibility cache and must not be deleted here. It is null
    // for a widget Qt has no interface for, hence the ASSERT before its first use.
    QAccessibleInterface* ib = QAccessible::queryAccessibleInterface(&b);
    ASSERT_NE(ib, nullptr);
    EXPECT_EQ(ib->role(), QAccessible::Button);
    EXPECT_EQ(ib->text(QAccessible::Name), "Download");
    EXPECT_FALSE(ib->state().disabled);
    b.set_enabled(false);
    // Asked through the interface obtained before the change: it has to report the widget's
    // present state and not a copy taken earlier.
    EXPECT_TRUE(ib->state().disabled);

    QAccessibleInterface* it = QAccessible::queryAccessibleInterface(&tg);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->role(), QAccessible::CheckBox);
    EXPECT_TRUE(it->state().checked);
    tg.toggle();
    EXPECT_FALSE(it->state().checked);

    // At 0 there is no ease to wait for, so the spoken value can be read without a stepped clock.
    bar.theme(light());
    bar.set(0);
    QAccessibleInterface* ip = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(ip, nullptr);
    EXPECT_EQ(ip->role(), QAccessible::ProgressBar);
    EXPECT_EQ(ip->text(QAccessible::Value), "0%");

    QAccessibleInterface* ic = QAccessible::queryAccessibleInterface(&chip);
    ASSERT_NE(ic, nullptr);
    // A chip is plain text to a screen reader, and its name follows set_text.
    EXPECT_EQ(ic->role(), QAccessible::StaticText);
    EXPECT_EQ(ic->text(QAccessible::Name), "About 12 MB");
}
