// Behaviour several controls share, one typed suite per behaviour. It lives with the title bar's tests
// because this is the lowest layer that sees both the kit's controls and the title buttons.
#include <QCursor>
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
template <> struct Make<Button> {
    static constexpr int W = 120, H = 40;
    static Button* make(QWidget* parent) {
        auto* b = new Button(parent, "Go");
        b->setGeometry(40, 60, W, H);
        return b;
    }
};
template <> struct Make<TitleButton> {
    static constexpr int W = TitleButton::W, H = TitleButton::H;
    static TitleButton* make(QWidget* parent) {
        auto* b = new TitleButton(parent, Glyph::max);
        b->move(40, 60);
        return b;
    }
};
template <> struct Make<Select> {
    static Select* make(QWidget* parent) {
        auto* s = new Select(parent, {"a", "b"});
        s->setGeometry(40, 60, 200, 40);
        return s;
    }
};
template <> struct Make<Toggle> {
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
