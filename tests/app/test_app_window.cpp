// The main window as a whole, built on the offscreen platform: layout, placement, theme switching, the
// status line, the title bar's window operations and the settings it writes.
#include <chrono>
#include <cstdlib>
#include <functional>

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFontInfo>
#include <QLineEdit>
#include <QLayout>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "app/session/session.h"
#include "app/settings/settings.h"
#include "app/window/bodygrid.h"
#include "app/window/downloadform.h"
#include "app/window/mainwindow.h"
#include "app/window/statusline.h"
#include "base/paths.h"
#include "chrome/titlebar.h"
#include "chrome/titlebutton.h"
#include "engine/upkeep/upkeepstate.h"
#include "preview/rangeslider.h"
#include "preview/screen.h"
#include "preview/storyboard.h"
#include "tests/support/anim_clock.h"
#include "tests/support/app_paths.h"
#include "tests/support/find.h"
#include "tests/support/http_server.h"
#include "tests/support/skip.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"
#include "widgets/button.h"
#include "widgets/chip.h"
#include "widgets/entry.h"
#include "widgets/infopanel.h"
#include "widgets/menu.h"
#include "widgets/popups.h"
#include "widgets/select.h"
#include "widgets/toggle.h"

using namespace vorn;
using test::control;
using test::described;
using vorn::test::HttpServer;
using vorn::test::read_file;
using vorn::test::TempDir;
using vorn::test::wait_until;
using vorn::test::write_file;

namespace {

// The window's controls, found as a screen reader finds them.
struct Ui {
    // Every pointer is borrowed from the window, so a Ui must not outlive the window it was built
    // from. The chip and the status line go through described() because their accessible names are
    // the text they currently show, which changes as the window works.
    explicit Ui(QWidget* w)
        : url(test::text_box<Entry>(w, "Video URL")), load(control<Button>(w, QAccessible::Button, "Load")),
          quality(control<Select>(w, QAccessible::ComboBox, "Video quality")),
          vcodec(control<Select>(w, QAccessible::ComboBox, "Video codec")),
          abitrate(control<Select>(w, QAccessible::ComboBox, "Audio quality")),
          acodec(control<Select>(w, QAccessible::ComboBox, "Audio codec")),
          audio_only(control<Toggle>(w, QAccessible::CheckBox, "Audio only (no video)")),
          whole(control<Button>(w, QAccessible::Button, "Whole video")),
          folder(test::text_box<Entry>(w, "Save to")),
          download(control<Button>(w, QAccessible::Button, "Download")),
          chip(described<Chip>(w, "Estimated size")), status(described<StatusLine>(w, "Status")),
          info(control<TitleButton>(w, QAccessible::Button, "About this program")),
          min(control<TitleButton>(w, QAccessible::Button, "Minimise")),
          close(control<TitleButton>(w, QAccessible::Button, "Close")) {}

    // The button's accessible name says what a press will do, not which theme is on, so it changes
    // with each switch. Pass the theme now in use: dark = true looks for "Switch to the light
    // theme". That is why this is a lookup and not a field.
    TitleButton* theme(QWidget* w, bool dark) const {
        return control<TitleButton>(w, QAccessible::Button,
                                    dark ? "Switch to the light theme" : "Switch to the dark theme");
    }

    Entry* url;
    Button* load;
    Select *quality, *vcodec, *abitrate, *acodec;
    Toggle* audio_only;
    Button* whole;
    Entry* folder;
    Button* download;
    Chip* chip;
    StatusLine* status;
    TitleButton *info, *min, *close;
};

// Builds windows against a private directory and a configuration whose dialogs are replaced by
// recorders. A test changes cfg first and calls make() afterwards, since the window is constructed
// from cfg.
class AppWindow : public ::testing::Test {
protected:
    // Declared first, so it is destroyed last of the members. A window held by a test body is gone
    // before it as well.
    TempDir dir;
    AppConfig cfg;
    // Title and text of each warning, in order, where the program would otherwise open a dialog
    // and block the test.
    std::vector<std::pair<QString, QString>> warnings;
    std::optional<QString> next_folder; // what the folder chooser answers; nothing = cancel
    QString chooser_started_in;

    // The paths are set globally as well as in cfg, and both must point into the temporary
    // directory before a window is built. The update check is off here; a test that wants it turns
    // it on before make().
    void SetUp() override {
        const AppPaths p = test::temp_app_paths(dir);
        set_paths(p);
        cfg.settings_file = p.settings;
        cfg.app_dir = p.app_dir;
        cfg.default_outdir = p.default_outdir;
        cfg.check_updates = false;
        cfg.warn = [this](QWidget*, const QString& title, const QString& text) {
            warnings.emplace_back(title, text);
        };
        // An empty string is how a cancelled chooser answers, so an unset next_folder means
        // cancel. The starting folder is recorded so that a test can check where the chooser
        // opened.
        cfg.choose_folder = [this](QWidget*, const QString& start) {
            chooser_started_in = start;
            return next_folder.value_or(QString());
        };
    }

    // Events queued during construction are handled before the window is returned, so tests start
    // from a settled layout and not from half-applied geometry.
    std::unique_ptr<MainWindow> make() {
        auto win = std::make_unique<MainWindow>(cfg);
        QApplication::processEvents();
        return win;
    }
};

} // namespace

// The rule is half the spare width, and half the spare height less 30, neither below 0. Here (1920
// - 720) / 2 = 600 and (1080 - 900) / 2 - 30 = 60.
TEST(WindowOrigin, CentredThirtyAboveTheMiddleNeverPastTheEdges) {
    EXPECT_EQ(window_origin(1920, 1080, 720, 900), QPoint(600, 60));
    // Half of the 50 spare pixels is 25, and 25 - 30 = -5 is raised to 0, which keeps the title
    // bar on the screen.
    EXPECT_EQ(window_origin(1920, 950, 720, 900), QPoint(600, 0));   // less than 60 px taller
    // Both spare sizes are negative: -10 across and -50 - 30 = -80 down, each raised to 0.
    EXPECT_EQ(window_origin(700, 800, 720, 900), QPoint(0, 0));      // smaller than the window
    // The odd pixel is dropped: 1201 / 2 gives 600, and 181 / 2 gives 90, less 30 is 60.
    EXPECT_EQ(window_origin(1921, 1081, 720, 900), QPoint(600, 60)); // floor division
}

TEST_F(AppWindow, LayoutLinesUpTheControlsAcrossTheBody) {
    auto win = make();
    const Ui ui(win.get());
    // Controls sit in different parents, so their boxes are compared only after mapping to the
    // window. QRect::right() is the last pixel inside the box, left + width - 1, which explains
    // the ones added and taken away below.
    auto box = [&](const QWidget* w) { return QRect(w->mapTo(win.get(), QPoint(0, 0)), w->size()); };
    const QRect url = box(ui.url), load = box(ui.load), download = box(ui.download);
    const QRect cancel = box(control<Button>(win.get(), QAccessible::Button, "Cancel"));

    // The first two columns share the spare width; the third is as wide as its widest control.
    const auto cols = win->form()->columns(win->width());
    EXPECT_EQ(cols[0], cols[1]);
    // Load and Whole video are compared because the wider of the two sets the column for both.
    EXPECT_EQ(cols[2], std::max({ui.load->sizeHint().width(), ui.whole->sizeHint().width()}));

    // Download and Cancel span the body, Cancel under Browse; the link box and Load share their width,
    // Load flush right.
    EXPECT_EQ(download.left(), url.left());
    EXPECT_EQ(load.right(), cancel.right());
    EXPECT_GT(cancel.left(), download.right());
    EXPECT_EQ(cancel.top(), download.top());
    EXPECT_EQ(cancel.left(), box(control<Button>(win.get(), QAccessible::Button, "Browse")).left());
    // The left side counts the pixels to the right of Cancel. In a window 720 wide with Cancel
    // ending at pixel 699, it is 720 - 1 - 699 = 20, which must equal the 20 pixels before
    // Download.
    EXPECT_EQ(win->width() - 1 - cancel.right(), download.left()); // as far from either edge
    EXPECT_GT(load.left(), url.right());
    EXPECT_EQ(load.top(), url.top());
    EXPECT_EQ(box(ui.folder).left(), url.left());
    EXPECT_EQ(box(ui.whole).right(), cancel.right());
    // The quality box ends a gap before the codec box, which runs to the right edge of the body.
    EXPECT_GT(box(ui.vcodec).left(), box(ui.quality).right());
    EXPECT_EQ(box(ui.vcodec).right(), cancel.right());
    EXPECT_EQ(box(ui.acodec).left(), box(ui.vcodec).left());
    EXPECT_EQ(box(ui.abitrate).width(), box(ui.quality).width());
    // The chip runs from the left edge of Download to the right edge of Cancel, both end pixels
    // included, hence the + 1.
    EXPECT_EQ(box(ui.chip).width(), cancel.right() - download.left() + 1);

    // Title buttons: side by side against the window's right edge, options first, close last.
    const TitleButton* order[] = {control<TitleButton>(win.get(), QAccessible::Button, "Options"),
                                  control<TitleButton>(win.get(), QAccessible::Button, "Downloads"),
                                  ui.info,
                                  ui.theme(win.get(), false),
                                  ui.min,
                                  control<TitleButton>(win.get(), QAccessible::Button, "Maximise"),
                                  ui.close};
    // Each button must start on the pixel right after its neighbour ends, so a gap or an overlap
    // of a single pixel fails, and << i names the button. The order of the array is the order on
    // screen.
    for (std::size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(box(order[i]).top(), 0);
        if (i > 0) {
            EXPECT_EQ(box(order[i]).left(), box(order[i - 1]).right() + 1) << i;
        }
    }
    EXPECT_EQ(box(ui.close).right(), win->width() - 1);
    EXPECT_EQ(box(ui.close).height(), win->title_bar()->height());

    // The window is as high as its content asks and placed by the rule.
    const QRect screen = win->screen()->geometry();
    EXPECT_EQ(win->height(), win->sizeHint().height());
    // The expected place is worked out from the whole screen geometry and the window's actual
    // size, so the check holds for whatever size the fonts give.
    EXPECT_EQ(win->pos(), window_origin(screen.width(), screen.height(), win->width(), win->height()));
}

TEST_F(AppWindow, MissingSettingsGiveTheDefaultsAndStoredOnesAreApplied) {
    {
        // The inner scope destroys the first window before the settings file is written, so the
        // two windows never share it and the second one reads only what the test wrote.
        auto win = make();
        const Ui ui(win.get());
        EXPECT_EQ(win->theme_name(), "light");
        EXPECT_EQ(win->palette(), THEMES.at("light"));
        EXPECT_EQ(ui.quality->get(), "1080p");
        EXPECT_EQ(ui.vcodec->get(), "H.264 (most compatible)");
        EXPECT_EQ(ui.abitrate->get(), "Best available");
        EXPECT_EQ(ui.acodec->get(), "AAC (most compatible)");
        EXPECT_FALSE(ui.audio_only->isChecked());
        EXPECT_EQ(ui.folder->get().toStdString(), (dir / "downloads").string());
        EXPECT_EQ(ui.chip->text(), "Estimated size: load a video first");
        EXPECT_EQ(ui.status->text(), "Ready");
        EXPECT_EQ(ui.theme(win.get(), false)->glyph(), Glyph::sun);
    }
    // Mixes values that need different handling: a label with a suffix, a rate that is not
    // offered, a number in place of a boolean, and plain valid entries. One bad value must not
    // stop the others from being applied.
    write_file(dir / "settings.json", R"j({"theme": "dark", "quality": "720p (HD)", "abitrate": "999 kbps",
        "audio_only": 1, "folder": "/srv/media", "vcodec": "VP9"})j");
    auto win = make();
    const Ui ui(win.get());
    EXPECT_EQ(win->theme_name(), "dark");
    EXPECT_EQ(ui.theme(win.get(), true)->glyph(), Glyph::moon);
    // The stored "720p (HD)" is matched to the list's own entry "720p".
    EXPECT_EQ(ui.quality->get(), "720p");
    EXPECT_EQ(ui.abitrate->get(), "96 kbps"); // outside the list: the box stays on its first entry
    EXPECT_EQ(ui.vcodec->get(), "VP9");
    EXPECT_TRUE(ui.audio_only->isChecked());
    EXPECT_EQ(ui.audio_only->knob_x(), Toggle::knob_at(1.0)); // drawn on, not only stored
    // In the system's own form: on Windows \srv\media, as its users write folders.
    EXPECT_EQ(ui.folder->get(), QDir::toNativeSeparators("/srv/media"));
}

// Fuzzing found a settings file nested 100,000 deep that crashed every start.
// The field shows its folder in a face that is really drawn: where the asked face is missing, a name the
// font mapper only stands another face in for (Windows' message font under Wine without its fonts, which
// became a maths face) would leave the field blank. Checked on the windows platform too
// (scripts/windows/test-window.sh).
TEST_F(AppWindow, TheSaveToFieldDrawsItsFolderInAFaceThatIsReallyThere) {
    if (QFontInfo(QFont()).family().isEmpty())
        GTEST_SKIP() << "this platform has no fonts to draw with (the offscreen platform on Windows)";
    auto win = make();
    const Ui ui(win.get());
    QLineEdit* field = ui.folder->field();
    EXPECT_EQ(field->text().toStdString(), (dir / "downloads").string());
    const QFont font = field->font();
    const QString drawn = QFontInfo(font).family();
    // QFont::family() is the name that was asked for, QFontInfo::family() the face really used.
    // They are equal only when nothing was substituted.
    EXPECT_EQ(drawn, font.family());
    // A sans-serif family may itself carry the word Serif, so a name that also contains "Sans" is
    // let through.
    for (const char* serif : {"Serif", "Math", "Times", "Georgia"})
        EXPECT_TRUE(!drawn.contains(QLatin1String(serif)) || drawn.contains(QLatin1String("Sans")))
            << drawn.toStdString();

    // Text pixels: far from the field's own background.
    auto inked = [&] {
        // grab() renders the field as it would be painted, so the count covers what a user would
        // see and not merely what the text property holds.
        const QImage img = field->grab().toImage();
        const QColor base = field->palette().color(QPalette::Base);
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // The comparison binds looser than the sums and tighter than +=, so each pixel
                // adds 0 or 1. Differences of 60, 50 and 50 sum to 160 and count; 50 in each
                // channel gives 150 and does not.
                n += std::abs(c.red() - base.red()) + std::abs(c.green() - base.green()) +
                         std::abs(c.blue() - base.blue()) > 150;
            }
        return n;
    };
    // The threshold asks only for clearly drawn glyphs and does not depend on the exact path or
    // the rasteriser.
    EXPECT_GT(inked(), 40);
    // Emptying the field must bring the count to 0. This shows that the pixels counted above came
    // from the text and not from a border or the background.
    field->clear();
    EXPECT_EQ(inked(), 0);
}

TEST_F(AppWindow, SettingsThatCannotBeReadAreSetAsideAndTheStatusLineSaysSo) {
    // The brackets balance, so the text is well formed and only its depth is extreme. The valid
    // "theme": "dark" comes first to show that nothing is taken from a file that is rejected: the
    // window must still come up light.
    const std::string deep =
        "{\"theme\": \"dark\", \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    write_file(dir / "settings.json", deep);
    {
        auto win = make();
        const Ui ui(win.get());
        // The status text is set a little after construction, so the message has to be waited for.
        ASSERT_TRUE(wait_until([&] { return ui.status->text() != "Ready"; }));
        EXPECT_EQ(
            ui.status->text(),
            "Your settings could not be read and were set aside as settings.bad.json; defaults are in use.");
        EXPECT_EQ(win->status_kind(), StatusKind::bad);
        EXPECT_EQ(win->theme_name(), "light");
        EXPECT_EQ(ui.quality->get(), "1080p");
        // Set aside means kept byte for byte, so that the user can still recover it.
        EXPECT_EQ(read_file(dir / "settings.bad.json"), deep);

        win->remember(); // the next save writes fresh settings and leaves the set-aside file alone
        EXPECT_EQ(read_file(dir / "settings.bad.json"), deep);
    }
    auto again = make();
    const Ui ui(again.get());
    // Nothing signals that no message is coming, so the test gives a late one 50 ms to appear
    // before checking that the line still says Ready.
    QTest::qWait(50);
    EXPECT_EQ(ui.status->text(), "Ready"); // said once: the fresh file reads without a word
}

// The glyph and the theme name change with the press, the palette moves through blends, and the
// file is written only when a fade has run to its end. Each of these is checked at a moment when
// the other two would give a different answer.
TEST_F(AppWindow, ThemeFadeSwitchesTheGlyphAtOnceAndSavesOnceAtTheEnd) {
    auto win = make();
    TitleButton* theme = Ui(win.get()).theme(win.get(), false);
    // The fade's time is moved on by advance(), so 200 ms is an exact point in it and not a guess
    // that depends on the machine.
    test::SteppedClock clock;
    QTest::mouseClick(theme, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(theme->glyph(), Glyph::moon);
    EXPECT_EQ(win->theme_name(), "dark");
    EXPECT_NE(win->palette(), THEMES.at("dark"));
    clock.advance(200);
    const Palette mid = win->palette();
    EXPECT_NE(mid, THEMES.at("light"));
    EXPECT_NE(mid, THEMES.at("dark"));
    // No file in mid-fade: a save here would record a theme the user may still turn back from.
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));

    // A second press 200 ms in turns back from the colours on screen; only that fade saves.
    QTest::mouseClick(theme, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(theme->glyph(), Glyph::sun);
    clock.advance(420);
    ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(dir / "settings.json"); }, 3000));
    EXPECT_EQ(win->palette(), THEMES.at("light"));
    const std::string saved = read_file(dir / "settings.json");
    // rfind() with position 0 can match only at the start of the text, so it returns 0 exactly
    // when the file begins with this prefix. That fixes the order of the first two keys and the
    // one-space indent.
    EXPECT_EQ(saved.rfind("{\n \"theme\": \"light\",\n \"quality\": \"1080p\",", 0), 0u) << saved;
    // With the file removed, a late save by the interrupted fade would bring it back, and the wait
    // of 600 ms gives it the time to do so.
    std::filesystem::remove(dir / "settings.json");
    QTest::qWait(600);
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json")); // the first fade never completed
}

TEST_F(AppWindow, StatusIsDeferredColouredByKindAndKeepsItsKindThroughThemes) {
    auto win = make();
    const Ui ui(win.get());
    auto colour = [&] { return ui.status->palette().color(QPalette::WindowText); };
    win->set_status("Broken", StatusKind::bad);
    EXPECT_EQ(ui.status->text(), "Ready"); // shown once the current event has been handled
    ASSERT_TRUE(wait_until([&] { return ui.status->text() == "Broken"; }));
    EXPECT_EQ(colour(), THEMES.at("light")[Role::bad]);
    // The line remembers its kind and not a colour, so a theme change looks the same role up in
    // the new palette.
    win->apply_theme(THEMES.at("dark"));
    EXPECT_EQ(colour(), THEMES.at("dark")[Role::bad]);
    // Without a kind the message is dim, which also shows that the earlier bad does not stick to
    // the next text.
    win->set_status("Plain");
    ASSERT_TRUE(wait_until([&] { return ui.status->text() == "Plain"; }));
    EXPECT_EQ(colour(), THEMES.at("dark")[Role::dim]);
}

TEST(StatusKinds, AJobsReportKindGivesTheLinesColour) {
    struct Case {
        const char* job_kind;
        StatusKind kind;
        Role role;
    };
    // The kind arrives as free text, so a word that is not known and the empty string both fall
    // back to dim and are not treated as an error.
    for (const Case& c :
         {Case{"ok", StatusKind::ok, Role::ok}, Case{"bad", StatusKind::bad, Role::bad},
          Case{"dim", StatusKind::dim, Role::dim}, Case{"sparkly", StatusKind::dim, Role::dim},
          Case{"", StatusKind::dim, Role::dim}}) {
        EXPECT_EQ(status_kind_of(c.job_kind), c.kind) << c.job_kind;
        EXPECT_EQ(status_role(c.kind), c.role) << c.job_kind;
    }
    // Checked apart from the table because none of the job kinds there leads to accent; the update
    // notice uses it.
    EXPECT_EQ(status_role(StatusKind::accent), Role::accent);
}

TEST_F(AppWindow, UpdateNoticeIsAccentClickableAndReplacedByTheNextStatus) {
    VORN_SKIP_ON_WINDOWS("HTTPS from under Wine to the test server's TLS front does not come through yet");
    vorn::test::HttpServer site(vorn::test::HttpServer::Scheme::Https);
    site.serve(
        "/updates.json",
        R"({"vevaroziduraro": {"version": "9.1.0", "notes": "x", "url": "https://example.invalid/dl"}})", 200,
        "application/json");
    // These must be set before make(), because the window begins its check on its own at the
    // start. The test server's certificate is accepted through its own CA file.
    cfg.check_updates = true;
    cfg.update.url = site.url("/updates.json");
    cfg.update.ca_file = vorn::test::HttpServer::ca_file();
    auto win = make();
    const Ui ui(win.get());
    ASSERT_TRUE(
        wait_until([&] { return ui.status->text() == "Version 9.1.0 is available - click to download"; }));
    EXPECT_EQ(win->status_kind(), StatusKind::accent);
    EXPECT_TRUE(ui.status->has_link());
    EXPECT_EQ(ui.status->cursor().shape(), Qt::PointingHandCursor);
    win->apply_theme(THEMES.at("dark"));
    EXPECT_EQ(ui.status->palette().color(QPalette::WindowText), THEMES.at("dark")[Role::accent]);
    // One start makes one request. The assertion stops the test here if there is none, since the
    // next line indexes the list.
    ASSERT_EQ(site.requests().size(), 1u);
    EXPECT_EQ(site.requests()[0].user_agent, "VornApps/1.0.0");

    win->set_status("Loading video info...");
    ASSERT_TRUE(wait_until([&] { return ui.status->text() == "Loading video info..."; }));
    // The next message must take away the link and the hand cursor together with the text, or a
    // click on an ordinary status would still act as the download link.
    EXPECT_FALSE(ui.status->has_link());
    EXPECT_NE(ui.status->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(AppWindow, MaximiseRestoresTheExactGeometryAndADragRestoresUnderThePointer) {
    VORN_SKIP_ON_WINDOWS(
        "maximising asks Windows for the work area, which the offscreen screen does not match");
    auto win = make();
    TitleBar* bar = win->title_bar();
    win->move(130, 70);
    const QRect before(win->pos(), win->size());
    bar->toggle_maximize();
    // The button is renamed while the window is maximised, so "Maximise" would no longer find it.
    // It is the same object throughout, and the pointer stays good for the glyph check after
    // restoring.
    TitleButton* max = control<TitleButton>(win.get(), QAccessible::Button, "Restore");
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->glyph(), Glyph::restore);
    EXPECT_EQ(win->size(), win->screen()->availableGeometry().size());
    // Laying the window out again (a font or screen change does) keeps the maximised size.
    win->layout()->invalidate();
    // activate() recomputes the layout at once from the size hints that invalidate() dropped,
    // which is the moment the window could fall back to its natural size.
    win->layout()->activate();
    QApplication::processEvents();
    EXPECT_EQ(win->size(), win->screen()->availableGeometry().size());
    bar->toggle_maximize();
    EXPECT_EQ(QRect(win->pos(), win->size()), before);
    EXPECT_EQ(max->glyph(), Glyph::max);

    // Grabbed 600 px from the left of a maximised window: it restores and keeps the pointer at 600.
    for (int grab : {600, 1500}) {
        // Each pass starts from the restored window, because the drag of the pass before has
        // already ended the maximised state.
        bar->toggle_maximize();
        // Keeps the press on the bar: on one 800 px wide, 1500 becomes 799, its last pixel.
        const QPoint local(std::min(grab, bar->width() - 1), 20);
        QTest::mousePress(bar, Qt::LeftButton, {}, local);
        // Taken in screen coordinates before the drag, because the window moves under the pointer
        // and a local position would then mean another place. The release below maps it back
        // through the bar's new position.
        const QPoint global = bar->mapToGlobal(local) + QPoint(5, 5);
        // A move has no button as its cause but must report the left one as held, otherwise it is
        // a hover and not a drag.
        QMouseEvent move(QEvent::MouseMove, bar->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(global));
        EXPECT_EQ(win->size(), before.size());
        EXPECT_FALSE(bar->restore_geometry());
        // The pointer keeps its distance from the left edge, but at most the restored width less
        // 40. For a window 720 wide, a grab at 600 stays at 600, while one at 799 ends at 680,
        // still on the title bar.
        EXPECT_EQ(global.x() - win->x(), std::min(local.x(), before.width() - 40)) << grab;
    }
}

TEST_F(AppWindow, TitleButtonsDoNotDragAndFolderChooserCancelKeepsTheText) {
    auto win = make();
    const Ui ui(win.get());
    const QPoint at = win->pos();
    // The pointer grab keeps every event of a press on a title button with that button.
    QTest::mousePress(ui.min, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(ui.min, QPoint(-100, 20));
    // Releasing outside the button cancels the press, so the window is not minimised, and it must
    // not have followed the pointer either.
    QTest::mouseRelease(ui.min, Qt::LeftButton, {}, QPoint(-100, 20));
    EXPECT_FALSE(win->isMinimized());
    EXPECT_EQ(win->pos(), at);

    const QString before = ui.folder->get();
    next_folder.reset();
    win->pick_folder();
    EXPECT_EQ(ui.folder->get(), before);
    // The chooser opens at the folder in the field, even when it is then cancelled.
    EXPECT_EQ(chooser_started_in, before);
    next_folder = "/tmp/elsewhere";
    win->pick_folder();
    EXPECT_EQ(ui.folder->get(), QDir::toNativeSeparators("/tmp/elsewhere"));
    // With an empty field there is no folder to start from, so the chooser opens at the test's own
    // directory instead.
    ui.folder->field()->clear();
    next_folder.reset();
    win->pick_folder();
    EXPECT_EQ(chooser_started_in.toStdString(), dir.path().string());
}

TEST_F(AppWindow, EmptyAndBadLinksAreTurnedAwayWithoutAJob) {
    auto win = make();
    const Ui ui(win.get());
    QTest::mouseClick(ui.load, Qt::LeftButton);
    QTest::mouseClick(ui.download, Qt::LeftButton);
    // Load and Download each give one warning, so a press that was ignored or answered twice
    // changes the count.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], std::make_pair(QString("No URL"), QString("Paste a link first.")));
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json")); // Download without a link saves nothing

    // Words are not empty, so this passes the first check and fails the second, which answers in
    // the status line and not with a dialog. Return in the field stands in for pressing Load.
    ui.url->field()->setText("  just some words ");
    QTest::keyClick(ui.url->field(), Qt::Key_Return);
    ASSERT_TRUE(wait_until([&] { return ui.status->text() != "Ready"; }));
    EXPECT_EQ(ui.status->text(), "That doesn't look like a link. Paste a full web address.");
    EXPECT_EQ(win->status_kind(), StatusKind::bad);
    // A refused link must leave Load usable, so that the user can correct it and try again.
    EXPECT_TRUE(ui.load->enabled());
}

TEST_F(AppWindow, ControlsAreFoundByNameWithRoleStateAndValue) {
    auto win = make();
    QWidget* root = win.get();
    struct Want {
        const char* name;
        QAccessible::Role role;
        const char* value;
    };
    const Want wants[] = {
        {"Load", QAccessible::Button, nullptr},
        {"Download", QAccessible::Button, nullptr},
        {"Close", QAccessible::Button, nullptr},
        {"Video quality", QAccessible::ComboBox, "1080p"},
        {"Audio codec", QAccessible::ComboBox, "AAC (most compatible)"},
        {"Download progress", QAccessible::ProgressBar, "0%"},
        {"Estimated size: load a video first", QAccessible::StaticText, "Estimated size: load a video first"},
        {"Start", QAccessible::Slider, "0:00"},
        {"End", QAccessible::Slider, "0:00"},
        {"Ready", QAccessible::StaticText, nullptr},
        {"Video URL", QAccessible::EditableText, nullptr},
    };
    for (const auto& w : wants) {
        QAccessibleInterface* i = test::accessible(root, w.role, w.name);
        ASSERT_NE(i, nullptr) << w.name;
        // A null value in the table means that only the role and the name are checked.
        if (w.value) {
            EXPECT_EQ(i->text(QAccessible::Value), w.value) << w.name;
        }
    }
    QAccessibleInterface* ao = test::accessible(root, QAccessible::CheckBox, "Audio only (no video)");
    ASSERT_NE(ao, nullptr);
    EXPECT_FALSE(ao->state().checked);
    // The interface fetched before the click is asked again after it, so the state must be read
    // live from the toggle.
    QTest::mouseClick(Ui(root).audio_only, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(ao->state().checked);

    // Cancel is offered while the followed download runs; Download stays free to queue another.
    EXPECT_TRUE(test::accessible(root, QAccessible::Button, "Cancel")->state().disabled);
    win->form()->set_downloading(true);
    EXPECT_FALSE(test::accessible(root, QAccessible::Button, "Cancel")->state().disabled);
    EXPECT_FALSE(test::accessible(root, QAccessible::Button, "Download")->state().disabled);
}

// Covers the two ways a window can vanish under an open popup: through its own title bar, and by
// being hidden from outside. Either one would otherwise leave a popup floating without its window.
TEST_F(AppWindow, MinimisingOrHidingClosesOpenPopups) {
    auto win = make();
    const Ui ui(win.get());
    QTest::mouseClick(ui.info, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(wait_until([&] { return win->info_panel() != nullptr; }));
    EXPECT_EQ(open_menus().size(), 1u);
    win->title_bar()->minimize();
    EXPECT_TRUE(open_menus().empty());

    // The window has to be back on screen before a second popup can be opened from it.
    win->showNormal();
    QTest::mouseClick(ui.quality, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(open_menus().size(), 1u);
    win->hide(); // unmapped by the window system
    EXPECT_TRUE(open_menus().empty());
}

TEST_F(AppWindow, QualitiesAboveTheBestRealHeightAreMarkedWhateverElseTheSiteSays) {
    auto win = make();
    const Ui ui(win.get());
    struct Case {
        const char* what;
        nlohmann::json heights;
        bool marks_360;
    };
    // The odd heights each defeat a naive conversion: 1e19 is past a signed 64-bit integer,
    // 4294967296 is 2^32 and would become 0 in 32 bits, and -720 and 0.5 are no heights at all.
    // With a best of 240, 360p is marked and 240p is not; with no usable height nothing is marked.
    const Case cases[] = {
        {"a real best of 240", {240, 144}, true},
        {"absurd heights beside it", {240, 1e19, -720, 0.5, 4294967296.0}, true},
        {"nothing but absurd heights", {1e19, -720}, false},
    };
    for (const Case& c : cases) {
        nlohmann::json info = {{"title", "t"}, {"duration", 6}, {"formats", nlohmann::json::array()}};
        for (const auto& h : c.heights)
            info["formats"].push_back({{"format_id", "f"}, {"height", h}});
        // The same window takes all the cases in turn, so the marks of one must be cleared by the
        // next: the last case expects none right after one that had them.
        win->form()->show_media(info);
        EXPECT_EQ(ui.quality->notes().count("360p"), c.marks_360 ? 1u : 0u) << c.what;
        EXPECT_EQ(ui.quality->notes().count("240p"), 0u) << c.what;
    }
}

QString ui_status_text(MainWindow* win) {
    return Ui(win).status->text();
}

TEST_F(AppWindow, InfoPanelNamesTheEngineAndUpdateNowSaysWhatCameOfIt) {
    VORN_SKIP_ON_WINDOWS("the engine is not yet found through its stand-in in the window tests under Wine");
    EngineKeeperConfig k;
    // The engine directory, records and state file lie in the temporary tree, and the search path
    // is fixed, so the result does not depend on the environment of whoever runs the test.
    k.search.engine_dir = dir / "engine";
    k.search.path_value = "/usr/bin";
    k.search.records = dir / "engine-versions.json";
    k.state_file = dir / "engine-update.json";
    // Nothing listens there: the update fails and the window says why.
    k.engine_url = "https://127.0.0.1:9/releases";
    cfg.engine_upkeep = k;
    auto win = make();
    // The lookup ends some time after the window is up, so the test polls for its result before
    // going on.
    ASSERT_TRUE(wait_until([&] { return win->engine_keeper()->lookup().engine.has_value(); }, 60000));
    // The start's own check found no server: offline, so nothing is said.
    ASSERT_TRUE(wait_until([&] { return !win->engine_keeper()->updating(); }, 60000));
    QTest::qWait(50);
    EXPECT_EQ(ui_status_text(win.get()), "Ready");

    const Ui ui(win.get());
    QTest::mouseClick(ui.info, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(wait_until([&] { return win->info_panel() != nullptr; }));
    InfoPanel* p = win->info_panel();
    ASSERT_EQ(p->engine_texts().size(), 2u);
    EXPECT_EQ(p->engine_texts()[0].text, "yt-dlp 2023.03.04 (system package)");
    EXPECT_TRUE(p->engine_texts()[1].text.startsWith("JavaScript runtime: "))
        << p->engine_texts()[1].text.toStdString();

    // The switch is written to the state file as it is pressed; there is no wait before the file
    // is read back.
    QTest::mouseClick(p->automatic_switch(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(read_upkeep_state(dir / "engine-update.json").automatic);

    // The same failure that was passed over at the start must be reported now, because this time
    // the user asked for the update.
    QTest::mouseClick(p->update_button(), Qt::LeftButton, {}, QPoint(20, 16));
    ASSERT_TRUE(wait_until([&] { return ui.status->text().startsWith("yt-dlp was not"); }, 20000))
        << ui.status->text().toStdString();
    EXPECT_TRUE(
        ui.status->text().startsWith("yt-dlp was not updated: the release server could not be reached"))
        << ui.status->text().toStdString();
    EXPECT_EQ(win->status_kind(), StatusKind::bad);
    EXPECT_TRUE(p->update_button()->enabled()); // the update has ended: it can be asked for again
}

namespace {

// Work areas of common small screens: 1366 x 768 and 1920 x 1080 at 150 % less their taskbars, and a
// tall screen where nothing may change.
struct WorkArea {
    const char* what;
    // In screen coordinates; its top need not be 0, since a panel may take the upper edge.
    QRect area;
};

// Carries both parameterised and plain tests. The plain ones (TEST_F) have no parameter, must not
// call GetParam() and pass their own area to make_in().
class AppWindowFits : public AppWindow, public ::testing::WithParamInterface<WorkArea> {
protected:
    std::unique_ptr<MainWindow> make_in(QRect area) {
        // The area is captured by value, because the function is kept in cfg and can be called
        // after make_in() has returned.
        cfg.work_area = [area](QWidget*) { return area; };
        return make();
    }
};

// gtest allows only letters, digits and underscores in these names, and they must be unique within
// the suite, so keep to that when adding an area.
std::string area_name(const ::testing::TestParamInfo<WorkArea>& i) {
    return i.param.what;
}

// Every visible widget of the window, with its box in window coordinates.
std::vector<std::pair<QWidget*, QRect>> boxes(QWidget* win) {
    // findChildren() walks the whole tree in a fixed order, so two windows built alike give lists
    // that can be compared index by index. Popups are windows with coordinates of their own and
    // are left out.
    std::vector<std::pair<QWidget*, QRect>> out;
    for (QWidget* w : win->findChildren<QWidget*>())
        if (w->isVisible() && !w->isWindow())
            out.emplace_back(w, QRect(w->mapTo(win, QPoint(0, 0)), w->size()));
    return out;
}

} // namespace

TEST_P(AppWindowFits, EveryControlIsInsideTheWorkArea) {
    const QRect area = GetParam().area;
    auto win = make_in(area);
    const Ui ui(win.get());
    const QRect frame(win->pos(), win->size());
    // The window is checked in screen coordinates against the area, its controls in window
    // coordinates against the window; together these place every control inside the area.
    EXPECT_TRUE(area.contains(frame)) << frame.y() << " + " << frame.height() << " in " << area.height();
    for (const auto& [w, box] : boxes(win.get()))
        EXPECT_TRUE(QRect(QPoint(0, 0), win->size()).contains(box))
            << w->metaObject()->className() << " " << w->accessibleName().toStdString();
    const QRect download(ui.download->mapTo(win.get(), QPoint(0, 0)), ui.download->size());
    // A low screen must not be met by squeezing Download; it keeps the height it asks for.
    EXPECT_EQ(download.height(), ui.download->sizeHint().height());
    // The preview keeps 16:9 and at least half its size.
    const QSize f = win->findChild<Screen*>()->frame_size();
    // Half is rounded up: a full height of 181 would need at least 91.
    EXPECT_GE(f.height(), (FRAME_H + 1) / 2);
    // Height is a whole number, so it may miss the exact ratio by half a pixel: 300 wide asks for
    // 168.75, and 169 passes.
    EXPECT_NEAR(f.width() * 9.0 / 16.0, f.height(), 0.5);
}

TEST_F(AppWindowFits, OnATallScreenNothingMoves) {
    // This window is destroyed at the end of the statement, so the widget pointers in natural are
    // dangling and only its rectangles may be used. A height of 4000 leaves the layout free to
    // take its natural size.
    const auto natural = boxes(make_in(QRect(0, 0, 1920, 4000)).get());
    auto win = make_in(QRect(0, 0, 1920, 1040));
    const auto fitted = boxes(win.get());
    ASSERT_EQ(fitted.size(), natural.size());
    for (std::size_t i = 0; i < fitted.size(); ++i)
        EXPECT_EQ(fitted[i].second, natural[i].second) << fitted[i].first->metaObject()->className();
    EXPECT_EQ(win->findChild<Screen*>()->frame_size(), QSize(FRAME_W, FRAME_H));
}

TEST_F(AppWindowFits, TheSmallerPanelStillShowsFramesAndTheSliderStillTrims) {
    HttpServer server;
    QImage sheet(320, 180, QImage::Format_RGB888);
    // Each pixel gets its own mix of colours, so the tiles differ and a wrong tile or a shifted
    // cut cannot match by chance. At (10, 5) it is 370 % 256 = 114, 265 % 256 = 9 and 50.
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            sheet.setPixelColor(x, y, QColor((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    // PNG is lossless, so the decoded sheet equals this image and the frames can be compared
    // exactly.
    sheet.save(&buf, "PNG");
    server.serve("/sb/0.png", bytes.toStdString(), 200, "image/png");

    auto win = make_in(QRect(0, 0, 1280, 680));
    auto* screen = win->findChild<Screen*>();
    // Without a reduced preview the rest would prove nothing about the smaller panel, so the test
    // stops here.
    ASSERT_LT(screen->frame_size().height(), FRAME_H);
    // The numbers agree with the sheet: 2 x 2 tiles of 160 x 90 fill 320 x 180, and four tiles at
    // one frame a second cover the 4 seconds. The extra braces make "formats" and "fragments"
    // arrays of one object each.
    const nlohmann::json info = {{"title", "t"},
                                 {"duration", 4},
                                 {"formats",
                                  {{{"format_note", "storyboard"},
                                    {"width", 160},
                                    {"height", 90},
                                    {"rows", 2},
                                    {"columns", 2},
                                    {"fps", 1},
                                    {"fragments", {{{"url", server.url("/sb/0.png")}}}}}}}};
    win->form()->show_media(info);
    auto* slider = win->findChild<RangeSlider*>();
    const int y = RangeSlider::STRIP_Y + RangeSlider::STRIP / 2;
    // The drag starts on the start handle at second 0, halfway down the strip, and x_of() turns
    // seconds into pixels. Rounding to whole pixels is why the start is compared with a tolerance.
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(qRound(slider->x_of(0)), y));
    QTest::mouseMove(slider, QPoint(qRound(slider->x_of(2.5)), y));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(qRound(slider->x_of(2.5)), y));
    EXPECT_NEAR(slider->start(), 2.5, 0.05);
    const QSize device = screen->device_frame_size();
    // The frame of the whole second the cut will use.
    const auto sb = read_storyboard(info);
    // The expected picture is cut from the local sheet and fitted to the panel's size in device
    // pixels, as a comparison at logical size would fail on a scaled screen.
    const QImage want =
        fit(cut_tile(sheet, *sb, tile_index(*sb, slider->seconds()[0])), device.width(), device.height());
    // The sheet has to be fetched from the server and decoded first, so the frame is polled for.
    EXPECT_TRUE(wait_until([&] { return screen->src() == want; }, 5000));
}

// 1366 x 728 is 768 less 40. At 150 %, 1920 x 1080 is 1280 x 720, less 40 gives 680. The last area
// has the same size but starts at y = 40, so a window placed from the top of the screen would fail
// there. Only the TEST_P case is repeated for these.
INSTANTIATE_TEST_SUITE_P(Screens, AppWindowFits,
                         ::testing::Values(WorkArea{"tall", QRect(0, 0, 1920, 1040)},
                                           WorkArea{"laptop", QRect(0, 0, 1366, 728)},
                                           WorkArea{"scaled", QRect(0, 0, 1280, 680)},
                                           // a panel along the top edge
                                           WorkArea{"panel_on_top", QRect(0, 40, 1280, 680)}),
                         area_name);
