// What every pop-up does the same way, whatever it shows: the drop-down list of a select and the info
// panel each run through one typed suite. What only one kind does (rows and choosing, text blocks and
// placement) stays in that kind's own file.
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include "tests/support/popup_input.h"
#include "widgets/infopanel.h"
#include "widgets/menu.h"
#include "widgets/select.h"

using namespace vorn;
using namespace vorn::test;

namespace {

// Each kind knows how to build its owner in the window, open a pop-up, find the one its owner holds as
// open, and where the pop-up hangs from. The reference values of the ease (0.4011 at a tenth of a tween)
// give the literal offsets below.
struct MenuKind {
    using P = Menu;
    static constexpr const char* NAME = "Menu";
    static constexpr int GAP = 7;   // below the anchor
    static constexpr int SLIDE = 7; // how far it slides in
    // Below its resting place 15 ms into the 150 ms reveal, and above where it stood 11 ms into the
    // 110 ms close: 7 px of slide times 0.5989 and 0.4011.
    static constexpr int BELOW_AT_15MS = 4;
    static constexpr int RISEN_AT_11MS = 3;
    // The row the repaint lights, and the colour its caption takes.
    static constexpr Role INK = Role::accent;

    Select* select = nullptr;

    void build(QWidget& root) {
        select = new Select(&root, {"720p", "480p", "360p"});
        select->setGeometry(20, 20, 120, 40);
        select->set("720p");
        select->show();
    }
    // The way a user opens it: a press on the select.
    Menu* open(const Palette& t) {
        select->theme(t);
        press(select, QPoint(30, 20));
        release(select, QPoint(30, 20));
        return select->menu();
    }
    Menu* find() const { return select->menu(); }
    QWidget* anchor() const { return select; }
    void retheme(const Palette& t) { select->theme(t); }
    static QPoint row(int i) { return {60, Menu::PAD + i * Menu::ROW + Menu::ROW / 2}; }
    // Pointer motion over row 2 makes the menu draw its picture again.
    static void repaint(Menu* m) { move(m, row(2)); }
    static QColor ink(Menu* m) { return m->row(2).colour; }
    // Right of the caption of row 1, which is neither current nor lit.
    static QPoint card(Menu* m) { return {m->width() - 30, row(1).y()}; }
};

struct InfoPanelKind {
    using P = InfoPanel;
    static constexpr const char* NAME = "InfoPanel";
    static constexpr int GAP = 6;
    static constexpr int SLIDE = 6;
    // 6 px of slide times 0.5989 and 0.4011.
    static constexpr int BELOW_AT_15MS = 4;
    static constexpr int RISEN_AT_11MS = 2;
    static constexpr Role INK = Role::dim;

    QWidget* root = nullptr;
    PressRecorder* button = nullptr; // where the title bar's info button stands
    QPointer<InfoPanel> panel;

    void build(QWidget& r) {
        root = &r;
        button = new PressRecorder(&r);
        button->setGeometry(500, 0, 44, 40);
        button->show();
    }
    InfoPanel* open(const Palette& t) {
        show_info_panel(panel, root, t, button);
        return panel.data();
    }
    // A panel that has begun closing counts as gone to the button that toggles it.
    InfoPanel* find() const { return panel && !panel->closing() ? panel.data() : nullptr; }
    QWidget* anchor() const { return button; }
    // The panel is handed a palette when it opens and nothing after: a theme change has no way in.
    void retheme(const Palette&) {}
    static void repaint(InfoPanel* p) { p->repaint(); }
    static QColor ink(InfoPanel* p) { return p->texts()[1].colour; }
    // Right of the wrapped text, halfway down.
    static QPoint card(InfoPanel* p) { return {350, p->h() / 2}; }
};

template <typename K> class PopupBehaviour : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        kind.build(root);
        other = new PressRecorder(&root);
        other->setGeometry(600, 340, 100, 60); // clear of both kinds of pop-up and their anchors
        other->show();
    }
    typename K::P* open(const Palette& t = light()) { return kind.open(t); }

    K kind;
    PressRecorder* other = nullptr;
};

struct KindName {
    template <typename K> static std::string GetName(int) { return K::NAME; }
};

using Kinds = ::testing::Types<MenuKind, InfoPanelKind>;
TYPED_TEST_SUITE(PopupBehaviour, Kinds, KindName);

} // namespace

TYPED_TEST(PopupBehaviour, OpensUnderItsAnchorTakesTheGrabAndSlidesDownWhileFadingIn) {
    auto* p = this->open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), p);
    EXPECT_EQ(open_menus(), std::vector<OpenPopup*>{p});
    EXPECT_EQ(this->kind.find(), p);
    QWidget* a = this->kind.anchor();
    EXPECT_EQ(p->rest().y(), a->mapToGlobal(QPoint(0, a->height())).y() + TypeParam::GAP);
    // The first step runs as it opens, at time zero: see-through, a whole slide above its place.
    EXPECT_EQ(p->opacity(), 0.0);
    EXPECT_EQ(p->pos(), p->rest() - QPoint(0, TypeParam::SLIDE));

    this->clock.advance(15);
    EXPECT_NEAR(p->opacity(), 0.4011, 0.00005);
    EXPECT_EQ(p->pos(), p->rest() - QPoint(0, TypeParam::BELOW_AT_15MS));

    this->clock.advance(135);
    EXPECT_EQ(p->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(p->windowOpacity(), 1.0);
    EXPECT_EQ(p->pos(), p->rest());
    EXPECT_EQ(open_menus(), std::vector<OpenPopup*>{p});
}

TYPED_TEST(PopupBehaviour, EscapeClosesIt) {
    auto* p = this->open();
    ASSERT_NE(p, nullptr);
    key(&this->root, Qt::Key_Escape);
    EXPECT_TRUE(p->closing());
    EXPECT_EQ(this->kind.find(), nullptr);
    EXPECT_TRUE(open_menus().empty());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The press that closes the pop-up is the pop-up's own: it reaches neither the control under the pointer
// nor the anchor, which would otherwise open the pop-up again.
TYPED_TEST(PopupBehaviour, APressElsewhereClosesItAndReachesNothingElse) {
    struct Case {
        const char* what;
        QWidget* target;
        QPoint at;
    };
    const Case cases[] = {
        {"another control", this->other, QPoint(50, 30)},
        {"the anchor", this->kind.anchor(), QPoint(20, 20)},
    };
    for (const Case& c : cases) {
        auto* p = this->open();
        ASSERT_NE(p, nullptr) << c.what;
        this->clock.advance(150);
        press(c.target, c.at);
        EXPECT_TRUE(p->closing()) << c.what;
        EXPECT_TRUE(open_menus().empty()) << c.what;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.what;
        release(c.target, c.at);
        QTest::qWait(20); // the release and the grab's hand-back
        EXPECT_EQ(this->kind.find(), nullptr) << c.what;
        EXPECT_TRUE(open_menus().empty()) << c.what;
        EXPECT_EQ(this->other->presses, 0) << c.what;
    }
    // The grab left with the pop-up: the next press reaches the control.
    click(this->other, QPoint(50, 30));
    EXPECT_EQ(this->other->presses, 1);
}

TYPED_TEST(PopupBehaviour, OtherButtonsOutsideAreHeldBackAndItStays) {
    auto* p = this->open();
    ASSERT_NE(p, nullptr);
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        press(this->other, QPoint(50, 30), b);
        release(this->other, QPoint(50, 30), b);
        EXPECT_FALSE(p->closing()) << b;
        EXPECT_EQ(this->other->presses, 0) << b;
        EXPECT_EQ(QApplication::activePopupWidget(), p) << b;
        EXPECT_EQ(open_menus(), std::vector<OpenPopup*>{p}) << b;
    }
}

// Closing hands the grab back at once; a separate window shows the last picture fading out from full
// opacity and rising from where the pop-up stood, even when the reveal had not finished.
TYPED_TEST(PopupBehaviour, ClosingFadesOutFromFullOpacityRisingFromWhereItStood) {
    struct Case {
        const char* what;
        int revealed_for; // ms of the reveal before the close
    };
    for (const Case& c : {Case{"at rest", 150}, Case{"during the reveal", 0}}) {
        QPointer<typename TypeParam::P> p = this->open();
        ASSERT_TRUE(p) << c.what;
        this->clock.advance(c.revealed_for);
        const QPoint where = p->pos();
        EXPECT_EQ(where.y(), p->rest().y() - (c.revealed_for ? 0 : TypeParam::SLIDE)) << c.what;

        p->close_popup();
        EXPECT_FALSE(p->isVisible()) << c.what;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.what;
        QPointer<QWidget> fade = p->fading();
        ASSERT_TRUE(fade) << c.what;
        EXPECT_TRUE(fade->isVisible()) << c.what;
        EXPECT_EQ(fade->geometry(), QRect(where, p->size())) << c.what;
        EXPECT_EQ(p->opacity(), 1.0) << c.what;

        this->clock.advance(11);
        ASSERT_TRUE(p && fade) << c.what;
        EXPECT_NEAR(p->opacity(), 1.0 - 0.4011, 0.00005) << c.what;
        EXPECT_NEAR(fade->windowOpacity(), 1.0 - 0.4011, 0.01) << c.what;
        EXPECT_EQ(fade->pos(), where - QPoint(0, TypeParam::RISEN_AT_11MS)) << c.what;

        this->clock.advance(99);
        EXPECT_TRUE(p.isNull()) << c.what;
        EXPECT_TRUE(fade.isNull()) << c.what;
    }
}

// A theme fade may be halfway when the pop-up opens; it keeps that blend, whatever the owner takes on.
TYPED_TEST(PopupBehaviour, KeepsThePaletteOfTheMomentItOpened) {
    const Palette blend = mix(light(), dark(), 0.5);
    auto* p = this->open(blend);
    ASSERT_NE(p, nullptr);
    this->clock.advance(150);
    this->kind.retheme(dark());
    TypeParam::repaint(p);
    EXPECT_EQ(p->palette_at_open(), blend);
    EXPECT_EQ(TypeParam::ink(p), QColor(blend[TypeParam::INK]));
    const QImage shot = p->grab().toImage();
    const QPoint card = TypeParam::card(p);
    EXPECT_EQ(shot.pixelColor(card), QColor(blend[Role::card]));
    if (!popups_translucent()) {
        EXPECT_EQ(shot.pixelColor(0, 0), QColor(blend[Role::bg]));
    }
}

// The set is what minimising the window closes: a pop-up is in it while open and out of it from the
// moment it starts closing, or is destroyed without closing.
TYPED_TEST(PopupBehaviour, LeavesTheOpenSetWhenTheSetIsClosedOrWhenDestroyed) {
    QPointer<typename TypeParam::P> p = this->open();
    ASSERT_TRUE(p);
    ASSERT_EQ(open_menus(), std::vector<OpenPopup*>{p.data()});
    close_all_menus();
    EXPECT_TRUE(p->closing());
    EXPECT_TRUE(open_menus().empty());
    EXPECT_EQ(this->kind.find(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    auto* q = this->open();
    ASSERT_NE(q, nullptr);
    EXPECT_NE(q, p.data()); // a fresh one beside the one still fading
    ASSERT_EQ(open_menus(), std::vector<OpenPopup*>{q});
    delete q;
    EXPECT_TRUE(open_menus().empty());
    EXPECT_EQ(this->kind.find(), nullptr);
}

namespace {

// A pop-up whose close fails.
struct FailingPopup : OpenPopup {
    int calls = 0;
    void close_popup() override {
        ++calls;
        throw std::runtime_error("gone");
    }
};

} // namespace

TEST_F(PopupTest, ClosingTheSetClosesEveryMemberEvenWhenOneFails) {
    FailingPopup failing;
    add_open_menu(&failing);
    MenuKind menus;
    menus.build(root);
    InfoPanelKind panels;
    panels.build(root);
    Menu* m = menus.open(light());
    ASSERT_NE(m, nullptr);
    InfoPanel* panel = panels.open(light());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(open_menus(), (std::vector<OpenPopup*>{&failing, m, panel}));

    close_all_menus();
    EXPECT_EQ(failing.calls, 1);
    EXPECT_TRUE(open_menus().empty());
    EXPECT_TRUE(m->closing());
    EXPECT_TRUE(panel->closing());
    EXPECT_EQ(menus.find(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    close_all_menus(); // nothing left: nothing happens
    EXPECT_EQ(failing.calls, 1);
}
