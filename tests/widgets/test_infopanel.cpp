/*
 * Checks the info panel first as plain arithmetic for position and heights, then as a live popup
 * under a test window. The live tests open and close it through show_info_panel and one shared
 * slot: a call while a panel is up closes it and clears the slot, any other call puts a new panel
 * there. Loops therefore end each round with a second call, or the next round would close instead
 * of open. Fades run on the fixture's clock, so tests advance it before they look at pixels.
 */
#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "tests/support/popup_input.h"
#include "widgets/button.h"
#include "widgets/infopanel.h"
#include "widgets/toggle.h"

using namespace vorn;
using namespace vorn::test;

// The wanted x is left + width - 360, held between 8 px inside either screen edge. For 780 that is
// 464, cut to 800 - 368 = 432. On the 300 px screen the right limit is -68, below the left limit
// of 8, so the left limit must have the last word.
TEST(InfoPanelRules, RightEdgeFlushWithTheAnchorAndKept8PxInsideTheScreen) {
    struct Case {
        int left, width, screen_left, screen_width, want;
    };
    for (const Case& c : {
             Case{540, 44, 0, 800, 540 + 44 - 360},                      // flush
             Case{780, 44, 0, 800, 800 - 368},                           // would run off the right
             Case{760, 44, 0, 800, 800 - 368}, Case{100, 44, 0, 800, 8}, // would run off the left
             Case{324, 44, 0, 800, 8},                                   // exactly 8 from the left
             Case{325, 44, 0, 800, 9},                                   //
             Case{100, 44, 0, 300, 8},       // a screen narrower than the panel: the left edge wins
             Case{1900, 44, 1920, 800, 1928} // a second screen to the right of the first
         })
        EXPECT_EQ(info_panel_x(c.left, c.width, c.screen_left, c.screen_width, InfoPanel::W), c.want)
            << c.left;
}

TEST(InfoPanelRules, HeightFromTheMeasuredBlocks) {
    // Margins are 18, the gap after the title is 10 and the later gaps are 9: 18 + 20 + 10 = 48,
    // 48 + 30 + 9 = 87, 87 + 15 + 9 = 111, 111 + 45 + 9 = 165.
    const InfoLayout l = info_panel_layout({20, 30, 15, 45, 45});
    EXPECT_EQ(l.tops, (std::vector<int>{18, 48, 87, 111, 165}));
    EXPECT_EQ(l.h, 165 + 45 + 18);
}

namespace {

// Pixels of a text block's box that are not the card: the text was drawn there.
int ink_in(const QImage& shot, const TextItem& item, const QColor& card) {
    // The item's bounds serve directly as image pixels, which holds when the grab has one image
    // pixel per logical pixel. QRect's bottom and right are inclusive, hence <= in the loops.
    const QRect b = item.bounds().toRect();
    int ink = 0;
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x)
            ink += shot.pixelColor(x, y) != card;
    return ink;
}

} // namespace

// Sets up a window with the anchor button and a second widget away from it. Both record presses,
// so a test can tell whether a click that closed the panel also reached what lies below.
class InfoPanelTest : public PopupTest {
protected:
    void SetUp() override {
        // The base class goes first, before anything is placed on root.
        PopupTest::SetUp();
        button = new PressRecorder(&root);
        button->setGeometry(500, 0, 44, 40); // where the title bar's info button stands
        other = new PressRecorder(&root);
        other->setGeometry(100, 200, 120, 60);
        button->show();
        other->show();
    }
    // Opens only while the slot is empty or holds a closing panel. With a panel up, the same call
    // closes it and this returns null, so the tests assert the result before using it.
    InfoPanel* open(const Palette& t = light()) {
        show_info_panel(panel, &root, t, button);
        return panel.data();
    }

    PressRecorder* button = nullptr;
    PressRecorder* other = nullptr;
    // A QPointer turns null when its panel is destroyed, so the slot can't dangle after a panel
    // has faded out and been deleted.
    QPointer<InfoPanel> panel;
};

// The anchor is 44 wide and 40 high: right edges line up, and the panel starts 6 px below the
// button.
TEST_F(InfoPanelTest, HangsUnderTheAnchorWithItsRightEdgeFlush) {
    InfoPanel* p = open();
    ASSERT_NE(p, nullptr);
    const QPoint a = button->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(p->rest(), QPoint(a.x() + 44 - 360, a.y() + 40 + 6));
    EXPECT_EQ(p->size(), QSize(360, p->h()));
}

TEST_F(InfoPanelTest, ClampedAtTheScreenEdges) {
    const QRect screen = root.screen()->geometry();
    const int root_left = root.mapToGlobal(QPoint(0, 0)).x();
    struct Case {
        int anchor_left; // global
        int want;
    };
    // The first anchor would put the panel at 20 + 44 - 360 = -296 from the screen's left. The
    // second overshoots by just 2 px: flush would be width - 366, the limit is width - 368.
    for (const Case& c : {Case{screen.x() + 20, screen.x() + 8},
                          Case{screen.x() + screen.width() - 50, screen.x() + screen.width() - 368}}) {
        // move() takes parent coordinates, so the global target is reduced by the window's own
        // global left.
        button->move(c.anchor_left - root_left, 0);
        InfoPanel* p = open();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->rest().x(), c.want);
        EXPECT_EQ(p->rest().y(), button->mapToGlobal(QPoint(0, 0)).y() + 46); // never adjusted
        // Closes the panel and empties the slot at once, so the next round opens a fresh one at
        // the new anchor.
        show_info_panel(panel, &root, light(), button);
        EXPECT_EQ(panel, nullptr);
    }
}

// The text column is the panel width less both margins, 360 - 2 * 18 = 324. Block heights depend
// on the installed fonts, so positions are checked relative to one another.
TEST_F(InfoPanelTest, TextsAreMeasuredWrappedAndSpacedInTheirColours) {
    InfoPanel* p = open();
    ASSERT_NE(p, nullptr);
    const auto& texts = p->texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, "Vorn Downloader");
    EXPECT_TRUE(texts[3].text.contains("yt-dlp"));
    for (const char* site :
         {"1800", "YouTube", "Vimeo", "Twitch", "Reddit", "TikTok", "SoundCloud", "many more"})
        EXPECT_TRUE(texts[3].text.contains(QLatin1String(site))) << site;
    EXPECT_EQ(texts[2].text, "This is not a downloader for any URL.");

    const Palette& t = light();
    const Role want[] = {Role::text, Role::dim, Role::text, Role::dim, Role::dim};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].colour, QColor(t[want[i]])) << i;
        EXPECT_EQ(texts[i].pos.x(), 18) << i;
        EXPECT_EQ(texts[i].wrap, 324) << i;
        EXPECT_LE(texts[i].bounds().width(), 324) << i;
    }
    EXPECT_EQ(texts[0].pos.y(), 18);
    EXPECT_GT(texts[0].font.weight(), texts[1].font.weight());
    for (std::size_t i = 1; i < texts.size(); ++i) {
        // Space between the bottom of one block and the top of the next: 10 after the title, 9
        // elsewhere, with a pixel allowed for fractional text heights.
        const double gap = texts[i].pos.y() - (texts[i - 1].pos.y() + texts[i - 1].bounds().height());
        EXPECT_NEAR(gap, i == 1 ? 10 : 9, 1.0) << i;
    }
    // The long lines wrap: more than one line high.
    const QFontMetricsF fm(texts[1].font);
    // One and a half line heights separates one line from two without depending on exact line
    // spacing.
    EXPECT_GT(texts[1].bounds().height(), 1.5 * fm.height());
    EXPECT_GT(texts[4].bounds().height(), 1.5 * fm.height());
    const double last_bottom = texts[4].pos.y() + texts[4].bounds().height();
    EXPECT_NEAR(p->h(), last_bottom + 18, 1.0);
}

// Unlike a menu's rows, the panel holds nothing to press: a press on it closes it like one elsewhere.
TEST_F(InfoPanelTest, APressOnThePanelClosesIt) {
    InfoPanel* p = open();
    ASSERT_NE(p, nullptr);
    // Lets the opening fade finish, so the press meets a settled panel.
    clock.advance(150);
    press(p, QPoint(100, 30));
    EXPECT_TRUE(p->closing());
    // The panel leaves the list of open menus as soon as it starts closing, not when the fade
    // ends.
    EXPECT_TRUE(open_menus().empty());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The release belongs to the press that closed the panel; neither it nor the press may count
    // as a click on the widgets below.
    release(p, QPoint(100, 30));
    EXPECT_EQ(other->presses, 0);
    EXPECT_EQ(button->presses, 0);
}

TEST_F(InfoPanelTest, ToggleClosesAPanelThatIsUpAndOpensAFreshOneOtherwise) {
    InfoPanel* first = open();
    ASSERT_NE(first, nullptr);
    // Watches the first panel's lifetime separately, because the slot lets go of it while it is
    // still fading.
    QPointer<InfoPanel> first_alive = first;

    show_info_panel(panel, &root, light(), button); // up: close it
    // The slot is cleared immediately, yet the widget lives on until its fade ends, which is why
    // first may still be read on the next line.
    EXPECT_EQ(panel, nullptr);
    EXPECT_TRUE(first->closing());

    show_info_panel(panel, &root, light(), button); // a quick second click: fresh panel beside the fading one
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel.data(), first);
    EXPECT_TRUE(first_alive); // still fading out
    EXPECT_FALSE(panel->closing());

    // A panel that closed by itself stays in the slot but counts as gone.
    InfoPanel* second = panel.data();
    // Escape closes the panel without touching the slot. The next call must therefore look at
    // whether the panel is closing, not just at whether the slot is filled.
    key(&root, Qt::Key_Escape);
    EXPECT_EQ(panel.data(), second);
    show_info_panel(panel, &root, light(), button);
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel.data(), second);
    // Long enough for the first panel's closing fade to end, after which it deletes itself.
    clock.advance(110);
    EXPECT_TRUE(first_alive.isNull());
}

TEST_F(InfoPanelTest, LooksRightInBothPalettes) {
    for (const Palette* t : {&light(), &dark()}) {
        InfoPanel* p = open(*t);
        ASSERT_NE(p, nullptr);
        clock.advance(150);
        // Pixels are compared with exact palette colours, so the panel must be fully opaque before
        // the grab.
        ASSERT_EQ(p->opacity(), 1.0);
        const QImage shot = p->grab().toImage();
        // Screenshots are written only when the environment variable is set; otherwise nothing
        // touches the disk.
        if (const char* dir = std::getenv("VORN_SHOT_DIR"))
            shot.save(QDir(dir).filePath(t == &light() ? "info-light.png" : "info-dark.png"));
        // Without translucent popups, the corners outside the card are painted in the window
        // background colour. Two opposite corners are sampled.
        if (!popups_translucent()) {
            EXPECT_EQ(shot.pixelColor(0, 0), QColor((*t)[Role::bg]));
            EXPECT_EQ(shot.pixelColor(359, p->h() - 1), QColor((*t)[Role::bg]));
        }
        // x = 350 lies to the right of the text column, which ends at 18 + 324 = 342, so only the
        // card can show there.
        EXPECT_EQ(shot.pixelColor(350, p->h() / 2), QColor((*t)[Role::card]));
        // Ink in every text block.
        for (const TextItem& item : p->texts())
            EXPECT_GT(ink_in(shot, item, (*t)[Role::card]), 20) << item.text.toStdString();
        show_info_panel(panel, &root, *t, button);
        QTest::qWait(10);
    }
}

// The engine section appears when a pointer to its data is passed. Its controls must work as
// ordinary widgets, although a press on the bare panel closes it.
TEST_F(InfoPanelTest, EngineSectionNamesTheEngineAndItsControlsWorkWithoutClosingThePanel) {
    const InfoEngine engine{.engine = "yt-dlp 2026.11.30 (kept up to date by Vorn Downloader)",
                            .runtime = "JavaScript runtime: Deno 2.1.4 (kept up to date)",
                            .automatic = true};
    for (const Palette* t : {&light(), &dark()}) {
        show_info_panel(panel, &root, *t, button, &engine);
        InfoPanel* p = panel.data();
        ASSERT_NE(p, nullptr);
        clock.advance(150);
        ASSERT_EQ(p->engine_texts().size(), 2u);
        EXPECT_EQ(p->engine_texts()[0].text, engine.engine);
        EXPECT_EQ(p->engine_texts()[0].colour, QColor((*t)[Role::text]));
        EXPECT_EQ(p->engine_texts()[1].colour, QColor((*t)[Role::dim]));
        // Below the four lines, in the same column, and the controls below the text inside the card.
        const TextItem& last = p->texts().back();
        // The section starts more than the usual 9 px gap below the last text block.
        EXPECT_GT(p->engine_texts()[0].pos.y(), last.pos.y() + last.bounds().height() + 9);
        EXPECT_EQ(p->engine_texts()[0].pos.x(), 18);
        const QRect sw = p->automatic_switch()->geometry(), up = p->update_button()->geometry();
        EXPECT_GT(sw.top(), p->engine_texts()[1].pos.y() + p->engine_texts()[1].bounds().height());
        EXPECT_EQ(sw.left(), 18);
        // QRect's right is inclusive, so an 18 px margin in a 360 px panel ends at 341. For the
        // same reason, the height check below adds 1 to bottom.
        EXPECT_EQ(up.right(), 360 - 18 - 1);
        EXPECT_EQ(p->h(), up.bottom() + 1 + 18);

        const QImage shot = p->grab().toImage();
        if (const char* dir = std::getenv("VORN_SHOT_DIR"))
            shot.save(QDir(dir).filePath(t == &light() ? "info-engine-light.png" : "info-engine-dark.png"));
        // The switch sits on the card: no band of another surface behind its caption.
        EXPECT_EQ(shot.pixelColor(sw.right() - 2, sw.center().y()), QColor((*t)[Role::card]));
        for (const TextItem& item : p->engine_texts())
            EXPECT_GT(ink_in(shot, item, (*t)[Role::card]), 20) << item.text.toStdString();

        // The spies must exist before the clicks, since they record only signals sent after they
        // are attached.
        QSignalSpy toggled(p, &InfoPanel::automaticToggled), update(p, &InfoPanel::updateNowClicked);
        QTest::mouseClick(p->automatic_switch(), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseClick(p->update_button(), Qt::LeftButton, {}, QPoint(20, 16));
        ASSERT_EQ(toggled.count(), 1);
        // The switch starts on, from engine.automatic, so one click reports off.
        EXPECT_FALSE(toggled[0][0].toBool());
        EXPECT_EQ(update.count(), 1);
        EXPECT_FALSE(p->update_button()->enabled()); // one press, one update
        EXPECT_FALSE(p->closing());
        // No engine data is needed to close: the panel in the slot decides what the call does.
        show_info_panel(panel, &root, *t, button);
        QTest::qWait(10);
    }
}

TEST_F(InfoPanelTest, NotificationSwitchSitsUnderTheHairlineWithOrWithoutTheEngine) {
    const InfoEngine engine{.engine = "yt-dlp 2026.11.30 (system package)",
                            .runtime = "JavaScript runtime: none found",
                            .automatic = true};
    // The cast gives both list entries one type; a bare nullptr beside &engine would keep the
    // compiler from deducing the list.
    for (const InfoEngine* e : {static_cast<const InfoEngine*>(nullptr), &engine}) {
        // The last argument asks for the notification switch and also sets its starting state,
        // here on.
        show_info_panel(panel, &root, dark(), button, e, true);
        InfoPanel* p = panel.data();
        ASSERT_NE(p, nullptr);
        clock.advance(150);
        Toggle* sw = p->notify_switch();
        ASSERT_NE(sw, nullptr);
        EXPECT_EQ(sw->label().text, "Notify when a download ends");
        EXPECT_TRUE(sw->isChecked());
        const TextItem& last = p->texts().back();
        EXPECT_GT(sw->y(), last.pos.y() + last.bounds().height() + 9);
        EXPECT_EQ(sw->x(), 18);
        if (e) {
            // Above the engine's lines, which keep their switch and button at the bottom.
            EXPECT_LT(sw->geometry().bottom(), p->engine_texts()[0].pos.y());
            // Whichever control comes last sets the panel's height, with the 18 px margin below
            // it: the update button here, the notification switch when there is no engine section.
            EXPECT_EQ(p->h(), p->update_button()->geometry().bottom() + 1 + 18);
        } else {
            EXPECT_EQ(p->automatic_switch(), nullptr);
            EXPECT_EQ(p->h(), sw->geometry().bottom() + 1 + 18);
        }
        const QImage shot = p->grab().toImage();
        if (const char* dir = std::getenv("VORN_SHOT_DIR"))
            shot.save(QDir(dir).filePath(e ? "info-notify-engine.png" : "info-notify.png"));
        EXPECT_EQ(shot.pixelColor(sw->geometry().right() - 2, sw->geometry().center().y()),
                  QColor(dark()[Role::card]));

        QSignalSpy toggled(p, &InfoPanel::notifyToggled);
        QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_EQ(toggled.count(), 1);
        EXPECT_FALSE(toggled[0][0].toBool());
        EXPECT_FALSE(p->closing());
        show_info_panel(panel, &root, dark(), button);
        QTest::qWait(10);
    }
    // Asked without the switch, the panel has none.
    show_info_panel(panel, &root, dark(), button);
    // The loop closed its last panel, so this call opened a new one; the assertion guards the
    // dereference that follows.
    ASSERT_NE(panel.data(), nullptr);
    EXPECT_EQ(panel->notify_switch(), nullptr);
}
