// The playlist's entry picker on the offscreen platform: checks by mouse and keys, unavailable entries,
// All and None, scrolling a long list, its accessible face, how it looks in both palettes, and the form
// around it when a list is shown.
#include <cstdlib>
#include <memory>
#include <string>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include "app/picker/entrypicker.h"
#include "app/window/downloadform.h"
#include "app/window/mainwindow.h"
#include "base/paths.h"
#include "preview/rangeslider.h"
#include "preview/screen.h"
#include "tests/support/app_config.h"
#include "tests/support/app_paths.h"
#include "tests/support/tempdir.h"
#include "widgets/button.h"
#include "widgets/entry.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"

using namespace vorn;
using vorn::test::TempDir;

namespace {

// Builds a list of n entries whose index counts from 1, while unavailable_at counts rows from 0.
// The default of -1 matches no row, so every entry is then available. n must be at least 2,
// because the second entry's title is cleared without looking at the size.
std::shared_ptr<const Playlist> make_list(int n, int unavailable_at = -1) {
    auto p = std::make_shared<Playlist>();
    p->title = "Tour: the whole trip";
    p->uploader = "Road Films";
    for (int i = 1; i <= n; ++i) {
        PlaylistEntry e;
        e.index = i;
        e.url = "https://example.com/v/" + std::to_string(i);
        e.title = "Stop number " + std::to_string(i);
        // Entries 3, 6, 9 and so on keep the default duration. The others get one that gives a
        // telling clock text: entry 1 has 67 seconds, read as 1:07, and entry 2 has 127, read as
        // 2:07.
        if (i % 3 != 0)
            e.duration = 60.0 * i + 7;
        // make_list(5, 2) makes the entry with index 3 unavailable, which is row 2 in the picker.
        e.available = i - 1 != unavailable_at;
        p->entries.push_back(e);
    }
    p->entries[1].title.clear(); // an entry the list gives no title
    return p;
}

// Gives each test a fresh picker that is already shown, with a fixed size and the light palette.
// Clicks, row rectangles and scroll limits depend on that size. No list is set here, so a test
// that needs rows calls set_list first.
struct Picker : ::testing::Test {
    void SetUp() override {
        picker.resize(480, 247);
        picker.theme(THEMES.at("light"));
        picker.show();
    }
    EntryPicker picker;
};

} // namespace

TEST_F(Picker, EveryEntryThatCanBeFetchedStartsCheckedAndOthersNeverAre) {
    // The spy is attached before set_list, so a signal sent while the list is being set counts
    // too. The clicks on None, All and row 3 change the picks three times; the floor of 4 at the
    // end therefore needs at least one signal from another call.
    QSignalSpy changed(&picker, &EntryPicker::pickedChanged);
    picker.set_list(make_list(5, 2));
    EXPECT_EQ(picker.picked_count(), 4);
    EXPECT_EQ(picker.count_text(), "4 of 5 selected");
    // picked() gives rows counted from 0, not the entries' own index. Row 2 is missing because it
    // is the unavailable one.
    EXPECT_EQ(picker.picked(), (std::vector<std::size_t>{0, 1, 3, 4}));
    picker.set_checked(2, true);
    picker.toggle(2);
    EXPECT_FALSE(picker.checked(2));

    QTest::mouseClick(&picker, Qt::LeftButton, {}, picker.none_rect().center());
    EXPECT_EQ(picker.picked_count(), 0);
    // After None, All brings the count back to 4 and not 5, since it passes over the unavailable
    // row.
    QTest::mouseClick(&picker, Qt::LeftButton, {}, picker.all_rect().center());
    EXPECT_EQ(picker.picked_count(), 4);
    // A click on a row toggles it and makes it current.
    QTest::mouseClick(&picker, Qt::LeftButton, {}, picker.row_rect(3).center());
    // All had just checked row 3, so one click clears it.
    EXPECT_FALSE(picker.checked(3));
    EXPECT_EQ(picker.current(), 3);
    // A click right on the box of the unavailable row must leave it unchecked, as set_checked and
    // toggle did above.
    QTest::mouseClick(&picker, Qt::LeftButton, {}, picker.box_rect(2).center());
    EXPECT_FALSE(picker.checked(2));
    EXPECT_GE(changed.count(), 4);
}

TEST_F(Picker, KeysMoveTheCurrentRowAndSpaceTogglesIt) {
    // Row 1 is unavailable, so 39 of the 40 rows start checked.
    picker.set_list(make_list(40, 1));
    picker.setFocus();
    // No row was chosen before this key, so the check below also shows that the current row starts
    // as row 0.
    QTest::keyClick(&picker, Qt::Key_Space);
    EXPECT_FALSE(picker.checked(0));
    QTest::keyClick(&picker, Qt::Key_Down);
    QTest::keyClick(&picker, Qt::Key_Space); // unavailable: nothing
    EXPECT_FALSE(picker.checked(1));
    // 39 less row 0 is 38. The count also shows that Down stops on the unavailable row: had it
    // stayed on row 0, Space would have made 39, and had it skipped to row 2, Space would have
    // made 37.
    EXPECT_EQ(picker.picked_count(), 38);
    QTest::keyClick(&picker, Qt::Key_Up);
    QTest::keyClick(&picker, Qt::Key_Space);
    EXPECT_TRUE(picker.checked(0));
    QTest::keyClick(&picker, Qt::Key_Up); // stays at the top
    EXPECT_EQ(picker.current(), 0);

    // Moving past the view scrolls it so the current row is whole on screen.
    QTest::keyClick(&picker, Qt::Key_End);
    EXPECT_EQ(picker.current(), 39);
    // scroll_target() is where the view is heading, while scroll() is where it stands now, so the
    // target can be checked before the glide has ended.
    EXPECT_DOUBLE_EQ(picker.scroll_target(), picker.max_scroll());
    // Taken before the jump below and used just for the failure message. The check itself asks for
    // the row's rectangle again, because it moves with the scroll position.
    const QRect last = picker.row_rect(39);
    // Passing false goes to the target at once. Without this jump the last row could still be on
    // its way into view when its rectangle is compared with the list's.
    picker.scroll_to(picker.scroll_target(), false);
    EXPECT_TRUE(picker.list_rect().contains(picker.row_rect(39))) << last.top();
    QTest::keyClick(&picker, Qt::Key_Home);
    EXPECT_DOUBLE_EQ(picker.scroll_target(), 0.0);
    // Ctrl+A checks what can be fetched: 40 rows less the unavailable one make 39.
    QTest::keyClick(&picker, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(picker.picked_count(), 39);
}

TEST_F(Picker, AWheelNotchGlidesThreeRowsAndStaysWithinTheList) {
    picker.set_list(make_list(5000));
    const QPoint at = picker.row_rect(1).center();
    // An angle delta of 120 is one notch of a common wheel, and the minus sign scrolls down. The
    // pixel delta is left empty, as with a plain mouse, so the distance must come from the notch.
    QWheelEvent down(at, picker.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    // sendEvent returns after the handler has run, without turning the event loop. The checks
    // below thus see the new target while the glide has hardly begun.
    QApplication::sendEvent(&picker, &down);
    EXPECT_DOUBLE_EQ(picker.scroll_target(), 3.0 * EntryPicker::ROW);
    EXPECT_LT(picker.scroll(), picker.scroll_target()); // on its way, not there in one jump
    // A position far past the end is held at the largest one, which is the height of 5000 rows
    // less the height of the list's view.
    picker.scroll_to(1e9, false);
    EXPECT_DOUBLE_EQ(picker.scroll(), 5000.0 * EntryPicker::ROW - picker.list_rect().height());
    // A point 20 pixels in from the left and just above the bottom edge. With the list scrolled to
    // its end it must fall on the last row, 4999 counted from 0.
    EXPECT_EQ(picker.row_at(picker.list_rect().bottomLeft() + QPoint(20, -1)), 4999);
}

TEST_F(Picker, AScreenReaderSeesAListOfCheckableEntries) {
    picker.set_list(make_list(4, 2));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&picker);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    // The two header buttons come first among the children, so row r is child r + 2.
    ASSERT_EQ(list->childCount(), 2 + 4);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "All");
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), "None");
    QAccessibleInterface* first = list->child(2);
    EXPECT_EQ(first->role(), QAccessible::ListItem);
    EXPECT_EQ(first->text(QAccessible::Name), "1. Stop number 1, 1:07");
    EXPECT_EQ(list->child(3)->text(QAccessible::Name), "2. Untitled video, 2:07");
    EXPECT_TRUE(first->state().checkable);
    EXPECT_TRUE(first->state().checked);
    // Child 4 is row 2, the unavailable entry. It is announced as disabled and offers no action at
    // all, so a screen reader cannot check it either.
    QAccessibleInterface* gone = list->child(4);
    EXPECT_TRUE(gone->state().disabled);
    EXPECT_FALSE(gone->state().checked);
    EXPECT_TRUE(gone->actionInterface()->actionNames().isEmpty());
    // Actions taken through the accessible interface must reach the picker's own state, so the
    // results are read from the picker and not from the interface.
    first->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(picker.checked(0));
    list->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(picker.picked_count(), 0);
}

// A title longer than its row is cut with an ellipsis; the tool tip over it tells the whole, and over a
// title shown whole there is none.
TEST_F(Picker, ACutTitleIsWholeInItsToolTip) {
    // make_list hands out a const list, so the test copies it to change a title, and does so
    // before the picker gets it.
    auto list = std::make_shared<Playlist>(*make_list(3));
    list->entries[0].title =
        std::string(20, 'W') + " and a title far longer than any row of the list is wide";
    picker.set_list(list);
    // Paints the picker at once, so the tips are asked for after the rows have been drawn with
    // this list.
    picker.grab();
    EXPECT_EQ(picker.tip_at(picker.row_rect(0).center()).toStdString(), list->entries[0].title);
    // "Stop number 3" fits in its row, so the tip is empty. A point on the header, outside the
    // rows, gives none either.
    EXPECT_EQ(picker.tip_at(picker.row_rect(2).center()), QString());
    EXPECT_EQ(picker.tip_at(picker.all_rect().center()), QString());
}

// All and None are as wide as a language's words for them ask, side by side.
TEST_F(Picker, TheHeaderButtonsHoldALanguagesWordsForThem) {
    QTranslator polish;
    ASSERT_TRUE(polish.load(QStringLiteral(":/i18n/vorn_pl.qm")));
    QCoreApplication::installTranslator(&polish);
    // The words are measured in the 8.5 point interface font, and each button must leave 16 pixels
    // beside them: a word 50 pixels wide asks for a button of at least 66.
    const QFontMetricsF fm(ui_font("Segoe UI", 8.5));
    const QRect all = picker.all_rect(), none = picker.none_rect();
    const QString all_text = QCoreApplication::translate("vorn::EntryPicker", "All");
    // Makes sure the Polish words are really in use. With the short English word the width checks
    // could pass without showing anything.
    EXPECT_EQ(all_text, QStringLiteral("Wszystkie"));
    EXPECT_GE(all.width(), fm.horizontalAdvance(all_text) + 16);
    EXPECT_GE(none.width(),
              fm.horizontalAdvance(QCoreApplication::translate("vorn::EntryPicker", "None")) + 16);
    // QRect::right() is the last pixel inside the rectangle, so a greater left edge means that the
    // two buttons share no pixel.
    EXPECT_GT(none.left(), all.right());
    // The translator is installed for the whole application, and other tests compare English
    // words, so it is taken out again here.
    QCoreApplication::removeTranslator(&polish);
}

// A hidden picker (no list loaded) must not have its buttons or entries announced.
TEST_F(Picker, NothingOfAHiddenPickerIsAnnounced) {
    picker.set_list(make_list(3));
    // The same interface is asked before and after hiding, so its state must be worked out anew on
    // each question and not kept from the first.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&picker);
    ASSERT_NE(list, nullptr);
    // Runs over five children: the two header buttons and three entries.
    for (int i = 0; i < list->childCount(); ++i)
        EXPECT_FALSE(list->child(i)->state().invisible) << i;
    picker.hide();
    EXPECT_TRUE(list->state().invisible);
    for (int i = 0; i < list->childCount(); ++i)
        EXPECT_TRUE(list->child(i)->state().invisible) << i;
}

TEST_F(Picker, BoxesAreDrawnInThePalette) {
    picker.set_list(make_list(4, 1));
    // Leaves one row of each kind: row 0 checked, row 1 unavailable, and row 2 available but
    // unchecked.
    picker.toggle(2);
    for (const char* name : {"light", "dark"}) {
        const Palette& t = THEMES.at(name);
        picker.theme(t);
        const QImage img = picker.grab().toImage();
        // Reads one pixel of a row's box, 4 left of and 4 below its centre, so the colour is that
        // of the fill a little off the middle.
        const auto at = [&](int row) {
            return QColor(img.pixel(picker.box_rect(row).center() + QPoint(-4, 4)));
        };
        // Adds up the differences in red, green and blue and allows less than 24 in total: 7 in
        // each channel makes 21 and passes, 8 in each makes 24 and does not.
        const auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                       std::abs(a.blue() - b.blue()) <
                   24;
        };
        EXPECT_TRUE(near(at(0), t[Role::accent])) << name << " checked: " << at(0).name().toStdString();
        EXPECT_FALSE(near(at(2), t[Role::accent])) << name << " unchecked";
        EXPECT_FALSE(near(at(1), t[Role::accent])) << name << " unavailable";
        EXPECT_TRUE(near(at(2), t[Role::card])) << name << " unchecked: " << at(2).name().toStdString();
    }
}

TEST(PickerInTheWindow, AListMovesThePanelAsideAndCountsTheDownload) {
    TempDir dir;
    const AppPaths p = test::temp_app_paths(dir);
    // The paths point into the temporary folder before the window is built, so what the window
    // looks up through them stays in there.
    set_paths(p);
    AppConfig cfg = test::temp_app_config(p);
    MainWindow win(cfg);
    // Lets the events waiting after construction run, so the height noted below is that of a
    // settled window.
    QApplication::processEvents();
    DownloadForm* form = win.form();
    const int height = win.height();
    const std::string link = "https://example.com/playlist?list=PL1";
    // The box must hold the same link that show_list is given. The button counts the list's videos
    // while the two agree, as the change of link further down shows.
    form->findChild<Entry*>()->field()->setText(QString::fromStdString(link));
    // Twelve entries with row 4 unavailable leave 11 picked, the number expected on the button and
    // in the choices.
    form->show_list(make_list(12, 4), link);
    QApplication::processEvents();
    EXPECT_TRUE(form->picker()->isVisible());
    // The preview shrinks from 400 by 225 to 160 by 90 to make room for the list. Both sizes are
    // 16 to 9.
    EXPECT_EQ(form->screen()->frame_size(), QSize(160, 90));
    EXPECT_EQ(form->findChild<RangeSlider*>()->duration(), 0.0);
    EXPECT_EQ(form->download_button()->accessibleName(), "Download 11 videos");
    EXPECT_EQ(win.height(), height) << "the window keeps its size";
    EXPECT_FALSE(form->screen()->geometry().intersects(form->picker()->geometry()));
    EXPECT_EQ(form->choices().entries.size(), 11u);
    // Pictures of the window are saved just when this variable names a folder. In that case the
    // rest of the test runs with the dark palette, which the later checks do not depend on.
    if (const char* shots = std::getenv("VORN_SHOT_DIR")) {
        win.grab().save(QDir(shots).filePath("window-list-light.png"));
        win.apply_theme(THEMES.at("dark"));
        win.grab().save(QDir(shots).filePath("window-list-dark.png"));
    }

    form->picker()->check_none();
    EXPECT_EQ(form->download_button()->accessibleName(), "Download 0 videos");
    EXPECT_FALSE(form->download_button()->enabled());
    // Another link in the box is a download of its own.
    form->findChild<Entry*>()->field()->setText("https://example.com/watch?v=other");
    EXPECT_EQ(form->download_button()->accessibleName(), "Download");
    EXPECT_TRUE(form->download_button()->enabled());

    // Showing a single video undoes what the list changed: the picker is hidden, the preview has
    // its full size, and the choices carry no entries.
    form->show_media({{"title", "A video"}, {"duration", 30}});
    EXPECT_FALSE(form->picker()->isVisible());
    EXPECT_EQ(form->screen()->frame_size(), QSize(400, 225));
    EXPECT_TRUE(form->choices().entries.empty());
    EXPECT_EQ(form->download_button()->accessibleName(), "Download");
}
