/*
 * Checks a select control on three sides: the value it holds, the look it paints, and the popup
 * menu it opens. The plain tests build a parentless Select and read its look through accessors,
 * while the fixture tests put one inside a root widget and send it pointer input. Two progress
 * values from 0 to 1 drive the look, lit() for hover and turn() for the open state, and a stepped
 * clock moves them on by hand.
 */
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>

#include <QFontInfo>
#include <gtest/gtest.h>

#include "tests/support/popup_input.h"
#include "widgets/menu.h"
#include "widgets/select.h"

using namespace vorn;
using namespace vorn::test;

namespace {

// Order matters: a new Select reports the first entry as its value before any set().
const std::vector<std::string> CODECS = {"H.264 (most compatible)", "AV1 (smallest)", "VP9"};

} // namespace

TEST(Select, SetTakesOnlyValuesOfItsOwnListAndNeverEmits) {
    int commands = 0;
    std::vector<std::string> values = CODECS;
    Select s(nullptr, values);
    QObject::connect(&s, &Select::valueChanged, &s, [&] { ++commands; });
    values.clear(); // the select keeps its own copy
    EXPECT_EQ(s.values(), CODECS);
    EXPECT_EQ(s.get(), "H.264 (most compatible)");
    EXPECT_TRUE(s.label().text.isEmpty()); // until the first set

    struct Step {
        std::string offered, want;
    };
    // The steps share one select, so a refused value must leave the last accepted one: "HEVC", ""
    // and "vp9" all keep "VP9", the last because matching is case-sensitive.
    for (const Step& st : {Step{"VP9", "VP9"}, Step{"HEVC", "VP9"}, Step{"", "VP9"}, Step{"vp9", "VP9"},
                           Step{"AV1 (smallest)", "AV1 (smallest)"}}) {
        s.set(st.offered);
        EXPECT_EQ(s.get(), st.want) << st.offered;
        EXPECT_EQ(s.label().text.toStdString(), st.want) << st.offered;
    }
    // Covers all the calls above, including the two that did change the value.
    EXPECT_EQ(commands, 0);

    Select empty(nullptr, {});
    EXPECT_EQ(empty.get(), "");
    empty.set("VP9");
    EXPECT_EQ(empty.get(), "");
}

TEST(Select, NotesChangeNeitherTheValueNorThePicture) {
    Select s(nullptr, {"1080p", "720p"});
    s.resize(200, 40);
    s.theme(THEMES.at("light"));
    s.set("1080p");
    // Qt gives an altered image a new cache key, so an equal key later means the picture was not
    // even redrawn, which is stricter than equal pixels.
    const qint64 before = s.photo().cacheKey();
    s.set_notes({{"1080p", "not available for this video"}});
    EXPECT_EQ(s.get(), "1080p");
    EXPECT_EQ(s.notes().size(), 1u);
    EXPECT_EQ(s.photo().cacheKey(), before);
    s.set_notes();
    EXPECT_TRUE(s.notes().empty());
}

TEST(Select, ColoursFollowTheGlowOrTheOpenMenuWhicheverIsMore) {
    // Declared before the select, so it is destroyed after it.
    SteppedClock clock;
    Select s(nullptr, CODECS);
    s.resize(200, 40);
    const Palette& t = THEMES.at("dark");
    s.theme(t);
    EXPECT_EQ(s.fill(), t[Role::card]);
    EXPECT_EQ(s.outline(), t[Role::border]);
    EXPECT_EQ(s.arrow_colour(), QColor(t[Role::dim]));
    EXPECT_EQ(s.label().colour, QColor(t[Role::text]));

    s.set_open(true); // turn carries the box to its awake look with no pointer over it
    clock.advance(180);
    // Fatal on failure, because the colours below hold only at the very end of the turn.
    ASSERT_EQ(s.turn(), 1.0);
    EXPECT_EQ(s.lit(), 0.0);
    // With lit at 0 and turn at 1 the larger one counts, so the full awake look is due.
    EXPECT_EQ(s.fill(), mix(t[Role::card], t[Role::accent], 0.09));
    EXPECT_EQ(s.outline(), mix(t[Role::border], t[Role::accent], 0.5));
    EXPECT_EQ(s.arrow_colour(), QColor(t[Role::accent]));
}

// The tip starts at 22 and rises by 4 * turn while both ends start at 18 and drop by as much: at
// 0.25 that gives 21 and 19, at 0.5 all three meet at 20.
TEST(Select, ChevronIsAVThatFlipsThroughAFlatLine) {
    using A = std::array<QPointF, 3>;
    struct Case {
        double turn;
        A want;
    };
    // Centre (180, 20) on a 200 x 40 box.
    for (const Case& c : {Case{0.0, A{QPointF(175, 18), QPointF(180, 22), QPointF(185, 18)}},
                          Case{0.5, A{QPointF(175, 20), QPointF(180, 20), QPointF(185, 20)}},
                          Case{0.25, A{QPointF(175, 19), QPointF(180, 21), QPointF(185, 19)}},
                          Case{1.0, A{QPointF(175, 22), QPointF(180, 18), QPointF(185, 22)}}})
        EXPECT_EQ(chevron_points(200, 40, c.turn), c.want) << c.turn;

    SteppedClock clock;
    Select s(nullptr, CODECS);
    s.resize(200, 40);
    s.theme(THEMES.at("light"));
    EXPECT_EQ(s.arrow(), chevron_points(200, 40, 0.0));
    EXPECT_EQ(s.label().pos, QPointF(15, 20));
    s.set_open(true);
    clock.advance(180);
    ASSERT_EQ(s.turn(), 1.0);
    EXPECT_EQ(s.arrow(), chevron_points(200, 40, 1.0));
    // Closing runs the same course backwards and must end on the exact starting shape.
    s.set_open(false);
    clock.advance(180);
    ASSERT_EQ(s.turn(), 0.0);
    EXPECT_EQ(s.arrow(), chevron_points(200, 40, 0.0));
}

// Leaves the select without a theme, which the first test below depends on; tests that need a menu
// set one themselves. The root widget is the parent and deletes the select.
class SelectTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        select = new Select(&root, CODECS);
        QObject::connect(select, &Select::valueChanged, select, [this] { ++commands; });
        select->setGeometry(30, 30, 220, 40);
        select->show();
    }
    Select* select = nullptr;
    int commands = 0;
};

TEST_F(SelectTest, OpensOnlyWithAPaletteAndOnlyOneMenuAtATime) {
    press(select, QPoint(20, 20));
    release(select, QPoint(20, 20));
    EXPECT_EQ(select->menu(), nullptr);
    EXPECT_EQ(select->turn(), 0.0);

    select->theme(THEMES.at("light"));
    // The menu is there on the press already, before any release.
    press(select, QPoint(20, 20));
    Menu* m = select->menu();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->owner(), select);
    EXPECT_EQ(m->values(), CODECS);
    // The select is wider than 160; a platform with no fonts to measure with (the offscreen platform on
    // Windows) makes every value as wide as it likes, so only there the menu may be wider.
    if (QFontInfo(QFont()).family().isEmpty()) {
        EXPECT_GE(m->width(), 220);
    } else {
        EXPECT_EQ(m->width(), 220);
    }
    // Opening again while open must keep the same menu, not stack or replace it.
    select->open();
    EXPECT_EQ(select->menu(), m);
    EXPECT_EQ(open_menus().size(), 1u);
    release(select, QPoint(20, 20));
}

TEST_F(SelectTest, HoverGlowsInAndOutAndNeverFightsTheChevron) {
    select->theme(THEMES.at("light"));
    // Starts the pointer outside the select's 220 x 40 box at (30, 30), so the next move enters
    // it.
    move(&root, QPoint(400, 300));
    move(select, QPoint(20, 20));
    select->set_open(true); // a second driver: the glow keeps running
    clock.advance(180);
    EXPECT_EQ(select->lit(), 1.0);
    EXPECT_EQ(select->turn(), 1.0);
    move(&root, QPoint(400, 300));
    // Leaving fades only the glow; turn stays at 1 because nothing closed the select.
    clock.advance(150);
    EXPECT_EQ(select->lit(), 0.0);
    EXPECT_EQ(select->turn(), 1.0);
}

TEST_F(SelectTest, ScreenReadersSeeAComboBoxWithItsValue) {
    select->setAccessibleName("Video codec");
    select->set("VP9");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(select);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::ComboBox);
    EXPECT_EQ(a->text(QAccessible::Name), "Video codec");
    EXPECT_EQ(a->text(QAccessible::Value), "VP9");
    // Read through the same interface again, so the value must be live, not a copy from the time
    // of the query.
    select->set("AV1 (smallest)");
    EXPECT_EQ(a->text(QAccessible::Value), "AV1 (smallest)");
    // Needed first: without a palette the select opens no menu, whoever asks.
    select->theme(THEMES.at("light"));
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_NE(select->menu(), nullptr);
}
