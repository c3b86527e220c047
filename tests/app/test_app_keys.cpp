// The window without a mouse: the Tab order, every control driven by real key events, the window's
// shortcuts, and keys typed into the link box while a list or the info panel is open. Input goes through
// the window system layer, as a user's does, so shortcuts and the pop-ups' grab take part.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "app/session/session.h"
#include "app/window/downloadform.h"
#include "app/window/mainwindow.h"
#include "app/window/statusline.h"
#include "base/paths.h"
#include "chrome/titlebar.h"
#include "chrome/titlebutton.h"
#include "preview/rangeslider.h"
#include "tests/support/app_paths.h"
#include "tests/support/find.h"
#include "tests/support/popup_input.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"
#include "widgets/button.h"
#include "widgets/entry.h"
#include "widgets/infopanel.h"
#include "widgets/menu.h"
#include "widgets/popups.h"
#include "widgets/select.h"
#include "widgets/toggle.h"

using namespace vorn;
using test::control;
using vorn::test::TempDir;
using vorn::test::wait_until;

namespace {

// A six-second video whose best height is 480, so 720p and above cannot be chosen.
nlohmann::json six_seconds() {
    return {{"title", "t"},
            {"duration", 6},
            {"formats", {{{"format_id", "a"}, {"height", 240}}, {{"format_id", "b"}, {"height", 480}}}}};
}

std::vector<std::string> plain(const QStringList& l) {
    std::vector<std::string> out;
    for (const QString& s : l)
        out.push_back(s.toStdString());
    return out;
}

// The name a screen reader gives the control that has the keyboard focus; for the trim slider, the
// focused handle's.
QString focused_name() {
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return "(nothing)";
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    if (auto* s = qobject_cast<RangeSlider*>(w))
        return i->child(s->focused())->text(QAccessible::Name);
    return i->text(QAccessible::Name);
}

class AppKeys : public ::testing::Test {
protected:
    TempDir dir;
    int warned = 0, browsed = 0, loads = 0, downloads = 0, changes = 0, scrubs = 0;
    std::unique_ptr<MainWindow> win;
    DownloadForm* form = nullptr;
    Entry* url = nullptr;
    Select* quality = nullptr;
    Toggle* audio_only = nullptr;
    RangeSlider* slider = nullptr;

    void SetUp() override {
        const AppPaths p = test::temp_app_paths(dir);
        set_paths(p);
        AppConfig cfg;
        cfg.settings_file = p.settings;
        cfg.app_dir = p.app_dir;
        cfg.default_outdir = p.default_outdir;
        cfg.check_updates = false;
        cfg.warn = [this](QWidget*, const QString&, const QString&) { ++warned; };
        cfg.choose_folder = [this](QWidget*, const QString&) {
            ++browsed;
            return QString();
        };
        win = std::make_unique<MainWindow>(cfg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
        // The window takes the focus itself once it is up; the test starts after that.
        ASSERT_TRUE(wait_until([&] { return QApplication::focusWidget() == win.get(); }));
        form = win->form();
        QObject::connect(form, &DownloadForm::loadRequested, form, [this] { ++loads; });
        QObject::connect(form, &DownloadForm::downloadRequested, form, [this] { ++downloads; });
        QObject::connect(form, &DownloadForm::choicesChanged, form, [this] { ++changes; });
        QObject::connect(form, &DownloadForm::scrubbed, form, [this] { ++scrubs; });
        url = test::text_box<Entry>(win.get(), "Video URL");
        quality = control<Select>(win.get(), QAccessible::ComboBox, "Video quality");
        audio_only = control<Toggle>(win.get(), QAccessible::CheckBox, "Audio only (no video)");
        slider = win->findChild<RangeSlider*>();
        ASSERT_TRUE(url && quality && audio_only && slider);
    }
    void TearDown() override {
        close_all_menus();
        QTest::qWait(150); // the close's fade
    }

    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(win->windowHandle(), k, mods);
    }
    QWidget* named(QAccessible::Role role, const char* name) {
        return control<QWidget>(win.get(), role, name);
    }
};

} // namespace

TEST_F(AppKeys, TabWalksTheControlsInReadingOrderAndShiftTabWalksBack) {
    const QStringList without_video = {"Video URL",
                                       "Load",
                                       "Video quality",
                                       "Video codec",
                                       "Audio quality",
                                       "Audio codec",
                                       "Audio only (no video)",
                                       "Whole video",
                                       "Save to",
                                       "Browse",
                                       "Download",
                                       "Cancel",
                                       "Options",
                                       "Downloads",
                                       "About this program",
                                       "Switch to the dark theme",
                                       "Minimise",
                                       "Maximise",
                                       "Close",
                                       "Video URL"};
    QStringList with_video = without_video;
    const auto slider_at = with_video.indexOf("Save to");
    with_video.insert(slider_at, "End");
    with_video.insert(slider_at, "Start");

    for (const QStringList* walk : std::initializer_list<const QStringList*>{&without_video, &with_video}) {
        const QStringList& want = *walk;
        if (walk == &with_video)
            form->show_media(six_seconds());
        key(Qt::Key_L, Qt::ControlModifier);
        QStringList seen = {focused_name()};
        for (int i = 1; i < want.size(); ++i) {
            key(Qt::Key_Tab);
            seen << focused_name();
            // Every stop shows where the keyboard is: the text fields by their outline, the rest by the ring.
            if (auto* t = qobject_cast<Themed*>(QApplication::focusWidget())) {
                EXPECT_TRUE(t->ring_shown()) << seen.back().toStdString();
            }
        }
        EXPECT_EQ(plain(seen), plain(want));
        QStringList back = {focused_name()};
        for (int i = 1; i < want.size(); ++i) {
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            back << focused_name();
        }
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(plain(back), plain(want));
    }
}

TEST_F(AppKeys, EachControlAnswersItsKeys) {
    form->show_media(six_seconds());
    auto* load = named(QAccessible::Button, "Load");
    auto* download = control<Button>(win.get(), QAccessible::Button, "Download");
    auto* cancel = control<Button>(win.get(), QAccessible::Button, "Cancel");
    auto* browse = named(QAccessible::Button, "Browse");
    auto* whole = named(QAccessible::Button, "Whole video");
    auto* theme = named(QAccessible::Button, "Switch to the dark theme");
    auto* info = named(QAccessible::Button, "About this program");
    auto* maximise = named(QAccessible::Button, "Maximise");
    ASSERT_TRUE(load && download && browse && whole && theme && info && maximise);
    auto value = [&] { return quality->get(); };
    auto handles = [&] { return std::make_pair(slider->start(), slider->end()); };
    auto handle = [&](int which) {
        return [this, which] {
            slider->setFocus(Qt::TabFocusReason);
            slider->focus_handle(which);
        };
    };
    auto at = [&](double s, double e) {
        return [this, s, e] {
            slider->put(1, e);
            slider->put(0, s);
        };
    };
    auto open_list = [&] {
        quality->set("480p");
        quality->open();
    };

    struct Case {
        const char* what;
        QWidget* target;
        std::function<void()> before;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::function<bool()> effect;
    };
    const Case cases[] = {
        {"Load, Space", load, {}, Qt::Key_Space, {}, [&] { return loads == 1 && warned == 1; }},
        {"Load, Return", load, {}, Qt::Key_Return, {}, [&] { return loads == 1; }},
        {"Load, keypad Enter", load, {}, Qt::Key_Enter, Qt::KeypadModifier, [&] { return loads == 1; }},
        {"Load, Ctrl+Space does nothing",
         load,
         {},
         Qt::Key_Space,
         Qt::ControlModifier,
         [&] { return loads == 0; }},
        {"Browse, Space", browse, {}, Qt::Key_Space, {}, [&] { return browsed == 1; }},
        {"Download, Return", download, {}, Qt::Key_Return, {}, [&] { return downloads == 1; }},
        // Download while one runs adds another to the queue.
        {"Download while downloading, Space",
         download,
         [&] { form->set_downloading(true); },
         Qt::Key_Space,
         {},
         [&] { return downloads == 1 && download->hasFocus(); }},
        {"Cancel with nothing running, Space: unavailable, and it keeps the focus",
         cancel,
         {},
         Qt::Key_Space,
         {},
         [&] { return downloads == 0 && cancel->hasFocus(); }},
        {"Whole video, Space",
         whole,
         at(2, 4),
         Qt::Key_Space,
         {},
         [&] { return handles() == std::make_pair(0.0, 6.0); }},
        {"switch, Space",
         audio_only,
         [&] { audio_only->setChecked(false); },
         Qt::Key_Space,
         {},
         [&] { return audio_only->isChecked() && changes == 1; }},
        {"switch, Return does nothing",
         audio_only,
         [&] { audio_only->setChecked(false); },
         Qt::Key_Return,
         {},
         [&] { return !audio_only->isChecked(); }},
        {"box, Up skips what cannot be chosen",
         quality,
         [&] { quality->set("1080p"); },
         Qt::Key_Up,
         {},
         [&] { return value() == "480p" && changes == 1 && !quality->menu(); }},
        {"box, Down at the last available value",
         quality,
         [&] { quality->set("480p"); },
         Qt::Key_Down,
         {},
         [&] { return value() == "480p" && changes == 0; }},
        {"box, Down",
         quality,
         [&] { quality->set("144p"); },
         Qt::Key_Down,
         {},
         [&] { return value() == "240p" && changes == 1; }},
        {"box, Home",
         quality,
         [&] { quality->set("480p"); },
         Qt::Key_Home,
         {},
         [&] { return value() == "144p"; }},
        {"box, End",
         quality,
         [&] { quality->set("144p"); },
         Qt::Key_End,
         {},
         [&] { return value() == "480p"; }},
        {"box, Space opens", quality, {}, Qt::Key_Space, {}, [&] { return quality->menu() != nullptr; }},
        {"box, Return opens", quality, {}, Qt::Key_Return, {}, [&] { return quality->menu() != nullptr; }},
        {"box, Alt+Down opens",
         quality,
         {},
         Qt::Key_Down,
         Qt::AltModifier,
         [&] { return quality->menu() != nullptr; }},
        {"open list, Up moves the highlight only",
         quality,
         open_list,
         Qt::Key_Up,
         {},
         [&] { return quality->menu() && quality->menu()->hot() == 2 && value() == "480p"; }},
        {"open list, Down stops at the last available row",
         quality,
         open_list,
         Qt::Key_Down,
         {},
         [&] { return quality->menu() && quality->menu()->hot() == 3; }},
        {"open list, Return chooses",
         quality,
         [&] {
             open_list();
             quality->menu()->light(0);
         },
         Qt::Key_Return,
         {},
         [&] { return !quality->menu() && value() == "144p" && changes == 1; }},
        {"open list, Escape closes without a choice",
         quality,
         [&] {
             open_list();
             quality->menu()->light(0);
         },
         Qt::Key_Escape,
         {},
         [&] { return !quality->menu() && value() == "480p" && changes == 0; }},
        {"start handle, Right",
         slider,
         handle(0),
         Qt::Key_Right,
         {},
         [&] { return handles() == std::make_pair(1.0, 6.0) && scrubs == 1 && changes == 1; }},
        {"start handle, Page Up stops a second before the end",
         slider,
         [&] {
             at(0, 6)();
             handle(0)();
         },
         Qt::Key_PageUp,
         {},
         [&] { return handles() == std::make_pair(5.0, 6.0); }},
        {"start handle, Home",
         slider,
         [&] {
             at(3, 6)();
             handle(0)();
         },
         Qt::Key_Home,
         {},
         [&] { return handles() == std::make_pair(0.0, 6.0); }},
        {"end handle, Left",
         slider,
         [&] {
             at(0, 6)();
             handle(1)();
         },
         Qt::Key_Left,
         {},
         [&] { return handles() == std::make_pair(0.0, 5.0); }},
        {"end handle, Page Down stops a second after the start",
         slider,
         [&] {
             at(2, 6)();
             handle(1)();
         },
         Qt::Key_PageDown,
         {},
         [&] { return handles() == std::make_pair(2.0, 3.0); }},
        {"end handle, End",
         slider,
         [&] {
             at(0, 2)();
             handle(1)();
         },
         Qt::Key_End,
         {},
         [&] { return handles() == std::make_pair(0.0, 6.0); }},
        {"theme button, Space", theme, {}, Qt::Key_Space, {}, [&] { return win->theme_name() == "dark"; }},
        {"info button, Return", info, {}, Qt::Key_Return, {}, [&] { return win->info_panel() != nullptr; }},
        {"maximise button, Space",
         maximise,
         {},
         Qt::Key_Space,
         {},
         [&] { return win->title_bar()->restore_geometry().has_value(); }},
    };
    for (const Case& c : cases) {
        close_all_menus();
        form->set_downloading(false);
        // The offscreen platform leaves no window active once a pop-up has gone.
        win->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(win.get())) << c.what;
        c.target->setFocus(Qt::TabFocusReason);
        if (c.before)
            c.before();
        warned = browsed = loads = downloads = changes = scrubs = 0;
        key(c.key, c.mods);
        EXPECT_TRUE(wait_until(c.effect, 2000)) << c.what;
        // No key moves the focus away.
        EXPECT_EQ(win->focusWidget(), c.target) << c.what << ": " << focused_name().toStdString();
    }
}

// The open list is a list of items to a screen reader: the highlight is the focused item, what cannot be
// chosen is disabled with its reason, and pressing an item chooses it.
TEST_F(AppKeys, TheOpenListReadsAsItemsThatCanBePressed) {
    form->show_media(six_seconds());
    quality->set("480p");
    quality->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    ASSERT_NE(quality->menu(), nullptr);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(quality->menu());
    ASSERT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Video quality");
    ASSERT_EQ(list->childCount(), int(quality->values().size()));
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), "480p");
    key(Qt::Key_Up);
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), "360p");
    QAccessibleInterface* hd = list->child(4);
    EXPECT_EQ(hd->text(QAccessible::Name), "720p");
    EXPECT_TRUE(hd->state().disabled);
    EXPECT_EQ(hd->text(QAccessible::Description), "not available for this video");
    EXPECT_TRUE(hd->actionInterface()->actionNames().isEmpty());
    list->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(quality->get(), "144p");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(quality->menu(), nullptr);
}

// Tab out of a box whose list is open: the list's keys would follow the focus, so the list closes.
TEST_F(AppKeys, TabOutOfAnOpenListClosesItWithoutAChoice) {
    quality->set("480p");
    quality->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    ASSERT_NE(quality->menu(), nullptr);
    key(Qt::Key_Up); // a highlight, not a choice
    key(Qt::Key_Tab);
    EXPECT_EQ(quality->menu(), nullptr);
    EXPECT_EQ(quality->get(), "480p");
    EXPECT_EQ(win->focusWidget(), named(QAccessible::ComboBox, "Video codec"));
}

TEST_F(AppKeys, CtrlLTakesTheLinkBoxAndCtrlReturnDownloadsWhenItCan) {
    url->field()->setText("https://example.com/v");
    named(QAccessible::Button, "Browse")->setFocus(Qt::TabFocusReason);
    key(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(url->field()->hasFocus());
    EXPECT_EQ(url->field()->selectedText(), "https://example.com/v"); // typing replaces it
    url->field()->clear(); // the window turns the download away at once: no engine runs

    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool downloading;
        int downloads;
    };
    const Case cases[] = {
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false, 1},
        {"Ctrl+Enter on the keypad", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, false, 1},
        {"Ctrl+Return while a download runs queues another", Qt::Key_Return, Qt::ControlModifier, true, 1},
    };
    for (const Case& c : cases) {
        form->set_downloading(c.downloading);
        downloads = loads = 0;
        key(c.key, c.mods);
        EXPECT_EQ(downloads, c.downloads) << c.what;
        EXPECT_EQ(loads, 0) << c.what; // not taken for the link box's own Return
    }
    form->set_downloading(false);
}

// A list opened with the pointer, or the info panel, over the focused link box: keys still reach the box
// and its outline and caret stay; Escape closes the pop-up and changes nothing in the box.
TEST_F(AppKeys, KeysGoToTheLinkBoxWhileAPopupIsOpen) {
    auto* info = named(QAccessible::Button, "About this program");
    struct Opener {
        const char* what;
        std::function<void()> open;
        std::function<bool()> is_open;
    };
    const Opener openers[] = {
        {"a list", [&] { test::click(quality, QPoint(30, 20)); }, [&] { return quality->menu() != nullptr; }},
        {"the info panel", [&] { test::click(info, QPoint(20, 20)); },
         [&] { return win->info_panel() != nullptr && !win->info_panel()->closing(); }},
    };
    for (const Opener& o : openers) {
        test::click(url, QPoint(url->width() - 20, url->height() / 2));
        url->field()->setText("abc");
        ASSERT_TRUE(url->field()->hasFocus()) << o.what;
        ASSERT_TRUE(wait_until([&] { return url->lit() == 1.0; })) << o.what;
        o.open();
        ASSERT_TRUE(o.is_open()) << o.what;
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << o.what; // it holds the pointer grab

        QTest::keyClick(win->windowHandle(), 'd');
        QTest::keyClick(win->windowHandle(), 'e');
        key(Qt::Key_Backspace);
        key(Qt::Key_F);
        EXPECT_EQ(url->field()->text(), "abcdf") << o.what;
        EXPECT_TRUE(o.is_open()) << o.what;
        // The outline stays lit and the caret is drawn, in the accent, where the text ends.
        QTest::qWait(200);
        EXPECT_EQ(url->lit(), 1.0) << o.what;
        const QImage field = url->field()->grab().toImage();
        const QRect caret = url->field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QColor accent = win->palette()[Role::accent];
        EXPECT_EQ(field.pixelColor(caret.center().x(), caret.center().y()), accent) << o.what;

        key(Qt::Key_Return); // the box's own key: Load
        EXPECT_EQ(loads, 1) << o.what;
        loads = 0;
        key(Qt::Key_Escape);
        EXPECT_FALSE(o.is_open()) << o.what;
        EXPECT_EQ(url->field()->text(), "abcdf") << o.what;
        EXPECT_TRUE(url->field()->hasFocus()) << o.what;
        EXPECT_EQ(url->lit(), 1.0) << o.what;
        close_all_menus();
        QTest::qWait(150);
    }
}

// What an assistive tool reads as the keys go: where the focus is, values, a list open or closed, the
// switch, a button that cannot be pressed. (The offscreen platform has no accessibility bridge, so the
// events that announce these changes are not delivered here; the interfaces they point to are.)
TEST_F(AppKeys, AssistiveToolsReadFocusValuesAndStatesAsTheKeysGo) {
    form->show_media(six_seconds());
    auto state = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->state(); };
    auto value = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value);
    };

    audio_only->setFocus(Qt::TabFocusReason);
    quality->set("144p");
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Backtab, Qt::ShiftModifier); // back over the three other boxes
    EXPECT_TRUE(state(quality).focused);
    EXPECT_TRUE(state(quality).focusable);
    EXPECT_FALSE(state(audio_only).focused);
    key(Qt::Key_Down);
    EXPECT_EQ(value(quality), "240p");
    EXPECT_FALSE(state(quality).expanded);
    key(Qt::Key_Space);
    EXPECT_TRUE(state(quality).expanded);
    key(Qt::Key_Escape);
    EXPECT_FALSE(state(quality).expanded);

    audio_only->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    EXPECT_TRUE(state(audio_only).checked);

    key(Qt::Key_Tab); // Whole video
    key(Qt::Key_Tab);
    QAccessibleInterface* handles = QAccessible::queryAccessibleInterface(slider);
    QAccessibleInterface *start = handles->child(0), *end = handles->child(1);
    EXPECT_EQ(handles->focusChild(), start);
    EXPECT_TRUE(start->state().focused && start->state().focusable);
    key(Qt::Key_Right);
    EXPECT_EQ(start->text(QAccessible::Value), "0:01");
    EXPECT_EQ(start->valueInterface()->currentValue().toDouble(), 1.0);
    key(Qt::Key_Tab);
    EXPECT_EQ(handles->focusChild(), end);
    EXPECT_FALSE(start->state().focused);

    auto* cancel = named(QAccessible::Button, "Cancel");
    form->set_downloading(false);
    EXPECT_TRUE(state(cancel).disabled);
    EXPECT_TRUE(state(cancel).focusable); // still reachable, and read as unavailable
}

TEST_F(AppKeys, EveryControlOffersItsActionToAssistiveTools) {
    form->show_media(six_seconds());
    QWidget* root = win.get();
    auto act = [&](QAccessible::Role role, const char* name, const QString& action) {
        QAccessibleInterface* i = test::accessible(root, role, name);
        ASSERT_NE(i, nullptr) << name;
        ASSERT_NE(i->actionInterface(), nullptr) << name;
        EXPECT_TRUE(i->actionInterface()->actionNames().contains(action))
            << name << " " << action.toStdString();
        i->actionInterface()->doAction(action);
    };
    using A = QAccessibleActionInterface;
    act(QAccessible::Button, "Load", A::pressAction());
    // The tool is answered first: a press may open a modal dialog (here the empty link's warning).
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(wait_until([&] { return loads == 1 && warned == 1; }));
    act(QAccessible::Button, "Download", A::pressAction());
    EXPECT_TRUE(wait_until([&] { return downloads == 1; }));
    act(QAccessible::CheckBox, "Audio only (no video)", A::toggleAction());
    EXPECT_TRUE(audio_only->isChecked());
    quality->set("1080p");
    act(QAccessible::ComboBox, "Video quality", A::decreaseAction());
    EXPECT_EQ(quality->get(), "480p"); // the nearest that can be chosen
    act(QAccessible::ComboBox, "Video quality", A::showMenuAction());
    EXPECT_NE(quality->menu(), nullptr);
    close_all_menus();
    act(QAccessible::Slider, "End", A::decreaseAction());
    act(QAccessible::Slider, "Start", A::increaseAction());
    EXPECT_EQ(std::make_pair(slider->start(), slider->end()), std::make_pair(1.0, 5.0));
    QAccessibleInterface* end = test::accessible(root, QAccessible::Slider, "End");
    ASSERT_NE(end->valueInterface(), nullptr);
    end->valueInterface()->setCurrentValue(1.5); // held a second after the start
    EXPECT_EQ(slider->end(), 2.0);
    act(QAccessible::Slider, "End", A::setFocusAction());
    EXPECT_TRUE(slider->hasFocus());
    EXPECT_EQ(slider->focused(), 1);
    EXPECT_TRUE(slider->ring_shown());
}

// An offer or a link on the status line is a stop between the form and the title bar while it is there:
// the ring shows around its text, Space takes the offer as a click does, and the focus goes on to the
// next control; a plain status is no stop. Screen readers see a button for the offer, a link for a link.
TEST_F(AppKeys, AnOfferOnTheStatusLineIsATabStopThatSpacePresses) {
    auto* status = test::described<StatusLine>(win.get(), "Status");
    ASSERT_NE(status, nullptr);
    // The press is counted here; the session, which would go and load a list, is left out of it.
    QObject::disconnect(status, &StatusLine::offerTaken, win->session(), nullptr);
    int taken = 0;
    QObject::connect(status, &StatusLine::offerTaken, status, [&] { ++taken; });
    const QString offer = QStringLiteral("Loaded. This video is in a playlist - click to load the whole list");
    status->show_offer(offer);

    named(QAccessible::Button, "Cancel")->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused_name(), offer);
    EXPECT_TRUE(wait_until([&] { return status->ring() == 1.0; }));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(status);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_TRUE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    key(Qt::Key_Tab);
    EXPECT_EQ(focused_name(), "Options");
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused_name(), offer);

    key(Qt::Key_Space);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(status->has_offer());
    EXPECT_EQ(focused_name(), "Options") << "the focus goes on, not nowhere";
    EXPECT_TRUE(wait_until([&] { return status->ring() == 0.0; }));
    EXPECT_EQ(face->role(), QAccessible::StaticText);
    named(QAccessible::Button, "Cancel")->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused_name(), "Options") << "a plain status is no stop";

    status->show_link(QStringLiteral("Version 9.9 is out - click to download"), QUrl("https://example.org/"));
    named(QAccessible::Button, "Cancel")->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused_name(), "Version 9.9 is out - click to download");
    EXPECT_EQ(face->role(), QAccessible::Link);
    status->show_status(QStringLiteral("Ready"), StatusKind::dim);
    EXPECT_NE(QApplication::focusWidget(), status);
}
