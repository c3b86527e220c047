// Behaviour several controls share, one typed suite per behaviour. It lives with the title bar's tests
// because this is the lowest layer that sees both the kit's controls and the title buttons.
#include <QCursor>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "chrome/titlebutton.h"
#include "tests/support/anim_clock.h"
#include "tests/support/popup_input.h"
#include "widgets/button.h"
#include "widgets/ease.h"
#include "widgets/select.h"
#include "widgets/toggle.h"

using namespace vorn;

namespace {

// How to build each control at a known size, in a shown window.
template <typename C> struct Make;
// RING: a pixel the focus ring covers fully, on a straight stretch of the control's outline.
template <> struct Make<Button> {
    static constexpr int W = 120, H = 40;
    static constexpr QPoint RING{W / 2, 1};
    static Button* make(QWidget* parent) {
        auto* b = new Button(parent, "Go");
        b->setGeometry(40, 60, W, H);
        return b;
    }
};
template <> struct Make<TitleButton> {
    static constexpr int W = TitleButton::W, H = TitleButton::H;
    static constexpr QPoint RING{W / 2, 5};
    static TitleButton* make(QWidget* parent) {
        auto* b = new TitleButton(parent, Glyph::max);
        b->move(40, 60);
        return b;
    }
};
template <> struct Make<Select> {
    static constexpr int W = 200, H = 40;
    static constexpr QPoint RING{W / 2, 1};
    static Select* make(QWidget* parent) {
        auto* s = new Select(parent, {"a", "b"});
        s->setGeometry(40, 60, 200, 40);
        return s;
    }
};
template <> struct Make<Toggle> {
    static constexpr int W = 200, H = Toggle::H;
    static constexpr QPoint RING{Toggle::W / 2, 1}; // on the pill, not the caption
    static Toggle* make(QWidget* parent) {
        auto* t = new Toggle(parent, "x");
        t->setGeometry(40, 60, 200, Toggle::H);
        return t;
    }
};

template <typename C> class Shown : public ::testing::Test {
protected:
    void SetUp() override {
        root.setWindowFlag(Qt::FramelessWindowHint);
        root.setGeometry(40, 40, 400, 200);
        control = Make<C>::make(&root);
        QCursor::setPos(0, 0); // away from the window: no enter but the test's own
        root.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
        control->theme(THEMES.at("light"));
    }

    QWidget root;
    C* control = nullptr;
};

} // namespace

// --- A click completes on a release inside, after a press on the control --------------------------------

template <typename C> using Clicks = Shown<C>;
using Clickable = ::testing::Types<Button, TitleButton>;
TYPED_TEST_SUITE(Clicks, Clickable);

TYPED_TEST(Clicks, OnAReleaseInsideBothEdgesIncluded) {
    constexpr int W = Make<TypeParam>::W, H = Make<TypeParam>::H;
    int clicks = 0;
    QObject::connect(this->control, &TypeParam::clicked, this->control, [&] { ++clicks; });
    struct Case {
        QPoint release;
        int clicks;
    };
    const Case cases[] = {
        {{W / 2, H / 2}, 1}, {{W, H / 2}, 1},
        {{0, 0}, 1},         {{W, H}, 1}, // the edge pixel past each side counts
        {{W + 1, H / 2}, 0}, {{W / 2, H + 1}, 0},
        {{-1, H / 2}, 0},    {{W / 2, -1}, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        test::press(this->control, QPoint(W / 2, H / 2));
        EXPECT_EQ(clicks, 0); // the press alone does nothing
        test::release(this->control, c.release);
        EXPECT_EQ(clicks, c.clicks) << c.release.x() << "," << c.release.y();
    }
}

TYPED_TEST(Clicks, OnlyAReleaseAfterItsOwnPress) {
    int clicks = 0;
    QObject::connect(this->control, &TypeParam::clicked, this->control, [&] { ++clicks; });
    test::press(&this->root, QPoint(300, 150)); // elsewhere in the window
    test::release(this->control, QPoint(20, 20));
    EXPECT_EQ(clicks, 0);
    // A release with no press of its own, as a window system may deliver after a press that went to a
    // pop-up and closed it.
    QMouseEvent orphan(QEvent::MouseButtonRelease, QPointF(20, 20),
                       this->control->mapToGlobal(QPointF(20, 20)), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(this->control, &orphan);
    EXPECT_EQ(clicks, 0);
}

// --- The hover glow ------------------------------------------------------------------------------------

template <typename C> using Glows = Shown<C>;
using Glowing = ::testing::Types<Button, TitleButton, Select, Toggle>;
TYPED_TEST_SUITE(Glows, Glowing);

TYPED_TEST(Glows, EasesInOverItsTimeAndTurnsBackFromWhereItStands) {
    test::SteppedClock clock;
    TypeParam* c = this->control;
    test::hover(c);
    EXPECT_EQ(c->lit(), 0.0); // the first step is at time zero
    clock.advance(75);
    const double half = c->lit();
    EXPECT_NEAR(half, ease(0.5), 1e-9);
    test::unhover(c);
    EXPECT_EQ(c->lit(), half); // no jump, neither to rest nor to full
    clock.advance(75);
    EXPECT_NEAR(c->lit(), half * (1 - ease(0.5)), 1e-9);
    clock.advance(75);
    EXPECT_EQ(c->lit(), 0.0);
    test::hover(c);
    clock.advance(150);
    EXPECT_EQ(c->lit(), 1.0);
}

// Qt holds the leave back while a button is down; the glow must not wait for the release.
template <typename C> using DragGlows = Shown<C>;
using Pressable = ::testing::Types<Button, TitleButton, Toggle>;
TYPED_TEST_SUITE(DragGlows, Pressable);

TYPED_TEST(DragGlows, FadeWhileAPressIsDraggedOffAndReturnOnTheWayBack) {
    constexpr int W = Make<TypeParam>::W, H = Make<TypeParam>::H;
    test::SteppedClock clock;
    TypeParam* c = this->control;
    test::hover(c);
    clock.advance(150);
    ASSERT_EQ(c->lit(), 1.0);
    test::press(c, QPoint(10, H / 2));
    test::move(c, QPoint(10, H / 2 + 3)); // moving inside changes nothing
    clock.advance(150);
    EXPECT_EQ(c->lit(), 1.0);
    test::move(c, QPoint(W + 40, H / 2));
    clock.advance(75);
    EXPECT_GT(c->lit(), 0.0);
    EXPECT_LT(c->lit(), 1.0);
    clock.advance(75);
    EXPECT_EQ(c->lit(), 0.0);
    test::move(c, QPoint(W / 2, H / 2));
    clock.advance(150);
    EXPECT_EQ(c->lit(), 1.0);
    test::release(c, QPoint(W / 2, H / 2));
}

// --- Keyboard focus and its ring ------------------------------------------------------------------------

template <typename C> using FocusRings = Shown<C>;
using Focusable = ::testing::Types<Button, TitleButton, Select, Toggle>;
TYPED_TEST_SUITE(FocusRings, Focusable);

TYPED_TEST(FocusRings, ComeWithKeyboardFocusLeaveWithAPointerPressAndReturnWithAKey) {
    test::SteppedClock clock;
    TypeParam* c = this->control;
    auto* field = new QLineEdit(&this->root);
    field->setGeometry(250, 10, 100, 30);
    field->show();
    field->setFocus(Qt::MouseFocusReason);

    // A press never takes the focus from the field the user types in.
    test::click(c, QPoint(5, 5));
    test::key(c, Qt::Key_Escape); // closes the select's list, if the click opened one
    clock.advance(150);
    EXPECT_EQ(this->root.focusWidget(), field);
    EXPECT_EQ(c->ring(), 0.0);
    // The offscreen platform leaves no window active once a pop-up has gone.
    this->root.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&this->root));

    c->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(c->ring_shown());
    EXPECT_EQ(c->ring(), 0.0); // eased in like the hover glow
    clock.advance(75);
    EXPECT_NEAR(c->ring(), ease(0.5), 1e-9);
    clock.advance(75);
    EXPECT_EQ(c->ring(), 1.0);

    // A pop-up opening and closing over it is no change of focus.
    for (QEvent::Type t : {QEvent::FocusOut, QEvent::FocusIn}) {
        QFocusEvent popup(t, Qt::PopupFocusReason);
        QApplication::sendEvent(c, &popup);
    }
    clock.advance(150);
    EXPECT_EQ(c->ring(), 1.0);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(c, &press);
    clock.advance(150);
    EXPECT_EQ(c->ring(), 0.0);
    EXPECT_TRUE(c->hasFocus()); // the keys still come here
    QTest::keyClick(c, Qt::Key_Shift);
    clock.advance(150);
    EXPECT_EQ(c->ring(), 1.0);

    field->setFocus(Qt::MouseFocusReason);
    clock.advance(150);
    EXPECT_EQ(c->ring(), 0.0);
    c->setFocus(Qt::MouseFocusReason); // as a tool might: no ring for a focus the pointer gave
    clock.advance(150);
    EXPECT_EQ(c->ring(), 0.0);
}

TYPED_TEST(FocusRings, DrawnInTheAccentOfEitherPaletteAndGoneWithoutATrace) {
    test::SteppedClock clock;
    TypeParam* c = this->control;
    this->root.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&this->root));
    c->clearFocus(); // an activated window hands its first control the focus, for no key of the user's
    for (const char* name : {"light", "dark"}) {
        const Palette& t = THEMES.at(name);
        c->theme(t);
        const QImage rest = c->grab().toImage();
        c->setFocus(Qt::TabFocusReason);
        clock.advance(150);
        ASSERT_EQ(c->ring(), 1.0) << name;
        const QImage ringed = c->grab().toImage();
        EXPECT_EQ(ringed.pixelColor(Make<TypeParam>::RING), t[Role::accent]) << name;
        EXPECT_NE(rest.pixelColor(Make<TypeParam>::RING), t[Role::accent]) << name;
        c->clearFocus();
        clock.advance(150);
        EXPECT_EQ(c->grab().toImage(), rest) << name;
    }
}

// Space, Return and Enter press a button; held keys repeat without pressing again; a disabled button
// takes no key.
template <typename C> using KeyPresses = Shown<C>;
TYPED_TEST_SUITE(KeyPresses, Clickable);

TYPED_TEST(KeyPresses, SpaceReturnAndEnterPressOnceEach) {
    TypeParam* c = this->control;
    int clicks = 0;
    QObject::connect(c, &TypeParam::clicked, c, [&] { ++clicks; });
    c->setFocus(Qt::TabFocusReason);
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool repeat;
        int clicks;
    };
    const Case cases[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier, false, 1},
        {"Return", Qt::Key_Return, Qt::NoModifier, false, 1},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, false, 1},
        {"a repeat of a held Space", Qt::Key_Space, Qt::NoModifier, true, 0},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false, 0},
        {"a letter", Qt::Key_A, Qt::NoModifier, false, 0},
    };
    for (const Case& k : cases) {
        clicks = 0;
        QKeyEvent e(QEvent::KeyPress, k.key, k.mods, QString(), k.repeat);
        QApplication::sendEvent(c, &e);
        EXPECT_EQ(clicks, k.clicks) << k.what;
    }
    if constexpr (std::is_same_v<TypeParam, Button>) {
        c->set_enabled(false);
        clicks = 0;
        QTest::keyClick(c, Qt::Key_Space);
        EXPECT_EQ(clicks, 0) << "disabled";
    }
}
