#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

#include "tests/support/popup_input.h"
#include "tests/support/skip.h"
#include "widgets/menu.h"
#include "widgets/select.h"

using namespace vorn;
using namespace vorn::test;

namespace {

const std::vector<std::string> QUALITIES = {"4320p", "2160p", "1440p", "1080p", "720p",
                                            "480p",  "360p",  "240p",  "144p"};
const std::string NOT_HERE = "not available for this video";

QColor at(const QImage& img, int x, int y) {
    return img.pixelColor(x, y);
}

// The 1-pixel outline is antialiased, so its pixels lie near the outline colour rather than on it.
bool near(const QColor& a, const QColor& b, int tol) {
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol;
}

} // namespace

TEST(MenuRules, WidthHeightAndPlacement) {
    struct W {
        int owner, value;
        std::optional<int> note;
        int want;
    };
    for (const W& c : {W{120, 40, std::nullopt, 160}, W{300, 40, std::nullopt, 300},
                       W{120, 50, 150, 18 + 50 + 16 + 150 + 16}, W{400, 50, 150, 400}, W{160, 0, 0, 160},
                       W{200, 300, std::nullopt, 18 + 300 + 18}})
        EXPECT_EQ(menu_width(c.owner, c.value, c.note), c.want) << c.owner << " " << c.value;

    EXPECT_EQ(menu_height(9), 304);
    EXPECT_EQ(menu_height(1), 48);
    EXPECT_EQ(menu_height(0), 16);

    // Screen bottom 600: below while the bottom stays 12 px clear of it, else above.
    struct P {
        QRect owner;
        int h;
        QPoint want;
    };
    for (const P& c : {P{QRect(60, 60, 120, 40), 304, QPoint(60, 107)},
                       P{QRect(60, 237, 120, 40), 304, QPoint(60, 284)}, // 284 + 304 = 588: still below
                       P{QRect(60, 238, 120, 40), 304, QPoint(60, 238 - 304 - 7)},
                       P{QRect(0, 560, 120, 40), 48, QPoint(0, 560 - 48 - 7)}})
        EXPECT_EQ(menu_place(c.owner, c.h, 600), c.want) << c.owner.y();
}

TEST(MenuRules, RevealSlidesWithTiesToEven) {
    struct S {
        int y, slide;
        double p;
        int want;
    };
    for (const S& c : {S{100, 7, 0.0, 93}, S{100, 7, 1.0, 100}, S{100, 7, 0.5, 96}, S{101, 7, 0.5, 98},
                       S{100, 6, 0.25, 96}, S{100, 6, 0.75, 98}})
        EXPECT_EQ(slide_top(c.y, c.slide, c.p), c.want) << c.y << " " << c.p;
}

class MenuTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        select = new Select(&root, QUALITIES);
        QObject::connect(select, &Select::valueChanged, select, [this](const QString& v) {
            ++commands;
            chosen = v;
        });
        select->setGeometry(20, 20, 120, 40);
        select->theme(light());
        select->set("720p");
        other = new PressRecorder(&root);
        other->setGeometry(400, 300, 100, 60);
        select->show();
        other->show();
    }

    // Opened in code, with no event processed before the caller looks: the reveal's first step, which
    // runs inside the constructor, is what the caller sees.
    Menu* open_now() {
        select->open();
        return select->menu();
    }
    Menu* open_menu() {
        press(select, QPoint(30, 20));
        release(select, QPoint(30, 20));
        return select->menu();
    }
    // The point in the middle of row i, in the menu's coordinates.
    static QPoint row_point(int i) { return QPoint(60, Menu::PAD + i * Menu::ROW + Menu::ROW / 2); }
    void revealed(Menu* m) {
        clock.advance(150);
        ASSERT_EQ(m->opacity(), 1.0);
    }

    Select* select = nullptr;
    PressRecorder* other = nullptr;
    int commands = 0;
    QString chosen; // what the last valueChanged carried
};

TEST_F(MenuTest, NarrowSelectOpensA160PixelMenu7PxBelowIt) {
    Menu* m = open_now();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->width(), 160);
    EXPECT_EQ(m->height(), 304);
    const QPoint owner = select->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(m->rest(), QPoint(owner.x(), owner.y() + 40 + 7));
}

TEST_F(MenuTest, NotesWidenTheMenuToTheWidestValueAndNote) {
    select->set_notes({{"4320p", NOT_HERE}, {"2160p", NOT_HERE}});
    Menu* m = open_menu();
    ASSERT_NE(m, nullptr);
    const QFontMetrics fm(select->font());
    int widest = 0;
    for (const auto& v : QUALITIES)
        widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(v)));
    const int want = 18 + widest + 16 + fm.horizontalAdvance(QString::fromStdString(NOT_HERE)) + 16;
    ASSERT_GT(want, 160);
    EXPECT_EQ(m->width(), want);
    // Notes sit right-aligned 16 px from the edge, on their own rows only.
    EXPECT_EQ(m->note(0).text, QString::fromStdString(NOT_HERE));
    EXPECT_EQ(m->note(0).pos.x(), want - 16);
    EXPECT_TRUE(m->note(3).text.isEmpty());
}

TEST_F(MenuTest, OpensAboveTheSelectWhenItWouldComeWithin12PxOfTheScreenBottom) {
    const QRect screen = root.screen()->geometry();
    const int bottom = screen.y() + screen.height();
    const int root_top = root.mapToGlobal(QPoint(0, 0)).y();
    // Global top of the select for which the menu's bottom lands exactly 12 px above the screen bottom.
    const int limit_top = bottom - 12 - 304 - 7 - 40;
    for (int shift : {0, 1}) {
        select->move(20, limit_top + shift - root_top);
        Menu* m = open_now();
        ASSERT_NE(m, nullptr);
        const QPoint owner = select->mapToGlobal(QPoint(0, 0));
        const int want = shift == 0 ? owner.y() + 40 + 7 : owner.y() - 304 - 7;
        EXPECT_EQ(m->rest().y(), want) << shift;
        // Both placements slide down into place.
        EXPECT_EQ(m->pos().y(), want - 7) << shift;
        revealed(m);
        EXPECT_EQ(m->pos().y(), want);
        m->close_popup();
        QTest::qWait(10);
    }
}

TEST_F(MenuTest, CurrentValueIsHighlightedAtOpeningEvenWhenUnavailable) {
    const Palette& t = light();
    const QColor hi = QColor(mix(t[Role::card], t[Role::accent], 0.14));
    struct Case {
        Notes notes;
        Role colour;
    };
    for (const Case& c : {Case{{}, Role::accent}, Case{{{"720p", NOT_HERE}}, Role::faint}}) {
        select->set_notes(c.notes);
        Menu* m = open_menu();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->hot(), 4);
        EXPECT_EQ(m->row(4).colour, QColor(t[c.colour]));
        EXPECT_EQ(m->row(3).colour, QColor(t[Role::text]));
        // The highlight band lies under row 4 only.
        EXPECT_EQ(at(m->photo(), 8, row_point(4).y()), hi);
        EXPECT_EQ(at(m->photo(), 8, row_point(3).y()), QColor(t[Role::card]));
        m->close_popup();
        QTest::qWait(10);
    }
}

TEST_F(MenuTest, HighlightFollowsThePointerSkipsUnavailableRowsAndClearsOnLeaving) {
    select->set_notes({{"4320p", NOT_HERE}});
    Menu* m = open_menu();
    ASSERT_NE(m, nullptr);
    revealed(m);
    // Motion over the select, before the pointer reaches the list, leaves the current value lit.
    move(select, QPoint(60, 25));
    EXPECT_EQ(m->hot(), 4);
    struct Step {
        QPoint where; // in the menu
        int hot;
    };
    const Step steps[] = {
        {row_point(2), 2}, {row_point(0), -1},        // unavailable
        {row_point(6), 6}, {QPoint(60, 3), -1},       // the band above the first row
        {row_point(8), 8}, {QPoint(60, 304 - 3), -1}, // the band below the last
        {row_point(1), 1},
    };
    for (const Step& s : steps) {
        move(m, s.where);
        EXPECT_EQ(m->hot(), s.hot) << s.where.y();
    }
    EXPECT_EQ(m->row(1).colour, QColor(light()[Role::accent]));
    EXPECT_EQ(m->row(4).colour, QColor(light()[Role::text]));
    EXPECT_EQ(m->row(0).colour, QColor(light()[Role::faint]));
    // Out of the menu, over the window beneath.
    VORN_SKIP_ON_WINDOWS("the offscreen platform on Windows does not tell the menu that the pointer left it");
    move(other, QPoint(10, 10));
    EXPECT_EQ(m->hot(), -1);
}

TEST_F(MenuTest, ChoosingTheCurrentValueEmitsNothingAndAnotherEmitsItOnce) {
    Menu* m = open_menu();
    ASSERT_NE(m, nullptr);
    QPointer<Menu> first = m;
    click(m, row_point(4));
    EXPECT_EQ(commands, 0);
    EXPECT_EQ(select->get(), "720p");
    EXPECT_TRUE(first && first->closing());
    EXPECT_EQ(select->menu(), nullptr);

    m = open_menu();
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m, first.data()); // a second menu while the first still fades
    click(m, row_point(6));
    EXPECT_EQ(commands, 1);
    EXPECT_EQ(chosen, "360p");
    EXPECT_EQ(select->get(), "360p");
    EXPECT_EQ(select->label().text, "360p");
    EXPECT_TRUE(open_menus().empty());
}

TEST_F(MenuTest, PressOnAnUnavailableRowIsTakenAndTheMenuStays) {
    select->set_notes({{"4320p", NOT_HERE}});
    Menu* m = open_menu();
    ASSERT_NE(m, nullptr);
    click(m, row_point(0));
    EXPECT_FALSE(m->closing());
    EXPECT_EQ(open_menus(), std::vector<OpenPopup*>{m});
    EXPECT_EQ(QApplication::activePopupWidget(), m);
    EXPECT_EQ(select->get(), "720p");
    EXPECT_EQ(commands, 0);
}

// However the menu closes without a press on an available row, the value stays and nothing is emitted.
TEST_F(MenuTest, ClosingWithoutARowChoosesNothing) {
    struct Case {
        const char* what;
        std::function<void(Menu*)> act;
    };
    const Case cases[] = {
        {"press in the band above the rows", [](Menu* m) { click(m, QPoint(60, 0)); }},
        {"press at the band's lower edge", [](Menu* m) { click(m, QPoint(60, 7)); }},
        {"press in the band below the rows", [](Menu* m) { click(m, QPoint(60, 304 - 8)); }},
        {"press on the last pixel", [](Menu* m) { click(m, QPoint(60, 303)); }},
        {"press elsewhere", [this](Menu*) { click(other, QPoint(50, 30)); }},
        {"escape", [this](Menu*) { key(&root, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        Menu* m = open_menu();
        ASSERT_NE(m, nullptr) << c.what;
        c.act(m);
        EXPECT_TRUE(m->closing()) << c.what;
        EXPECT_EQ(select->menu(), nullptr) << c.what;
        EXPECT_EQ(select->get(), "720p") << c.what;
        EXPECT_EQ(commands, 0) << c.what;
        QTest::qWait(20);
    }
}

// The chevron follows the menu, not the pointer: up while it is open, down again as it closes.
TEST_F(MenuTest, ChevronTurnsUpWhileTheMenuIsOpenAndBackAsItCloses) {
    Menu* m = open_menu();
    ASSERT_NE(m, nullptr);
    clock.advance(180);
    EXPECT_EQ(select->turn(), 1.0);
    press(select, QPoint(30, 20));
    release(select, QPoint(30, 20));
    EXPECT_TRUE(m->closing());
    clock.advance(90); // halfway: eased most of the way back, 1 - 0.9614
    EXPECT_NEAR(select->turn(), 0.0386, 0.00005);
    clock.advance(90);
    EXPECT_EQ(select->turn(), 0.0);
    EXPECT_EQ(select->menu(), nullptr);
}

// The picture: 'bg' (or see-through) corners, the card, the highlight and text in the rows.
TEST_F(MenuTest, LooksRightInBothPalettes) {
    for (const Palette* t : {&light(), &dark()}) {
        select->theme(*t);
        select->set_notes({{"4320p", NOT_HERE}});
        Menu* m = open_menu();
        ASSERT_NE(m, nullptr);
        revealed(m);
        const QImage shot = m->grab().toImage();
        if (const char* dir = std::getenv("VORN_SHOT_DIR"))
            shot.save(QDir(dir).filePath(t == &light() ? "menu-light.png" : "menu-dark.png"));
        if (!popups_translucent()) {
            EXPECT_EQ(at(shot, 0, 0), QColor((*t)[Role::bg]));
        }
        EXPECT_TRUE(near(at(shot, m->width() / 2, 0), QColor((*t)[Role::border]), 6));
        EXPECT_TRUE(near(at(shot, 0, m->height() / 2), QColor((*t)[Role::border]), 6));
        EXPECT_EQ(at(shot, m->width() - 30, row_point(6).y()), QColor((*t)[Role::card]));
        EXPECT_EQ(at(shot, 8, row_point(4).y()), QColor(mix((*t)[Role::card], (*t)[Role::accent], 0.14)));
        // Some ink in the text of row 6 ("360p") and of the note of row 0.
        bool ink = false, note = false;
        for (int x = 18; x < 60; ++x)
            for (int y = row_point(6).y() - 6; y < row_point(6).y() + 6; ++y)
                ink = ink || at(shot, x, y) != QColor((*t)[Role::card]);
        for (int x = m->width() - 60; x < m->width() - 16; ++x)
            for (int y = row_point(0).y() - 6; y < row_point(0).y() + 6; ++y)
                note = note || at(shot, x, y) != QColor((*t)[Role::card]);
        EXPECT_TRUE(ink);
        EXPECT_TRUE(note);
        m->close_popup();
        QTest::qWait(10);
    }
}
