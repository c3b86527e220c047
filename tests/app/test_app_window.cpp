// The main window as a whole, built on the offscreen platform: layout, placement, theme switching, the
// status line, the title bar's window operations and the settings it writes.
#include <chrono>
#include <functional>

#include <QAccessible>
#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/bodygrid.h"
#include "app/settings.h"
#include "app/statusline.h"
#include "base/paths.h"
#include "chrome/titlebutton.h"
#include "preview/rangeslider.h"
#include "tests/support/anim_clock.h"
#include "tests/support/http_server.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"
#include "widgets/button.h"
#include "widgets/chip.h"
#include "widgets/entry.h"
#include "widgets/menu.h"
#include "widgets/popups.h"
#include "widgets/select.h"
#include "widgets/toggle.h"

using namespace vorn;
using vorn::test::read_file;
using vorn::test::TempDir;
using vorn::test::wait_until;
using vorn::test::write_file;

namespace {

class AppWindow : public ::testing::Test {
protected:
    TempDir dir;
    AppConfig cfg;
    std::vector<std::pair<QString, QString>> warnings;
    std::optional<QString> next_folder; // what the folder chooser answers; nothing = cancel
    QString chooser_started_in;

    void SetUp() override {
        AppPaths p;
        p.app_dir = dir.path();
        p.res_dir = dir.path();
        p.icon_path = dir / "no-icon.ico";
        p.ffmpeg_dir = dir / "ffmpeg";
        p.settings_dir = dir.path();
        p.settings = dir / "settings.json";
        p.default_outdir = dir / "downloads";
        set_paths(p);
        cfg.settings_file = p.settings;
        cfg.app_dir = p.app_dir;
        cfg.default_outdir = p.default_outdir;
        cfg.check_updates = false;
        cfg.warn = [this](QWidget*, const QString& title, const QString& text) {
            warnings.emplace_back(title, text);
        };
        cfg.choose_folder = [this](QWidget*, const QString& start) {
            chooser_started_in = start;
            return next_folder.value_or(QString());
        };
    }

    std::unique_ptr<App> make() {
        auto app = std::make_unique<App>(cfg);
        QApplication::processEvents();
        return app;
    }
};

} // namespace

TEST(WindowOrigin, CentredThirtyAboveTheMiddleNeverPastTheEdges) {
    EXPECT_EQ(window_origin(1920, 1080, 720, 900), QPoint(600, 60));
    EXPECT_EQ(window_origin(1920, 950, 720, 900), QPoint(600, 0));   // less than 60 px taller
    EXPECT_EQ(window_origin(700, 800, 720, 900), QPoint(0, 0));      // smaller than the window
    EXPECT_EQ(window_origin(1921, 1081, 720, 900), QPoint(600, 60)); // floor division
}

TEST_F(AppWindow, LayoutFollowsTheColumnRule) {
    auto app = make();
    const auto& ui = app->ui();
    EXPECT_EQ(app->root()->width(), 720);
    EXPECT_EQ(ui.body->columns(720), (std::array<int, 3>{275, 275, 126}));
    EXPECT_EQ(ui.url->width(), 550);
    EXPECT_EQ(ui.load_btn->geometry().left(), 22 + 550 + 12);
    EXPECT_EQ(ui.load_btn->geometry().right(), 720 - 22 - 1);
    EXPECT_EQ(ui.quality->width(), 275 - 12);
    EXPECT_EQ(ui.vcodec->geometry().left(), 22 + 275);
    EXPECT_EQ(ui.vcodec->width(), 275 + 126);
    EXPECT_EQ(ui.full_btn->width(), 126);
    EXPECT_EQ(ui.btn->width(), 676);
    EXPECT_EQ(ui.btn->height(), 52);

    // Title buttons: 220 px together against the right edge, info first.
    const QWidget* order[] = {ui.info_btn, ui.theme_btn, ui.min_btn, ui.max_btn, ui.close_btn};
    int x = 500;
    for (const QWidget* b : order) {
        EXPECT_EQ(b->mapTo(app->root(), QPoint(0, 0)), QPoint(x, 0));
        EXPECT_EQ(b->size(), QSize(44, 40));
        x += 44;
    }
    EXPECT_EQ(ui.header->height(), 40);
    EXPECT_EQ(ui.rule->geometry(), QRect(0, 40, 720, 1));

    // The window is as high as its content asks and placed by the rule.
    const QRect screen = app->root()->screen()->geometry();
    EXPECT_EQ(app->root()->height(), app->root()->sizeHint().height());
    EXPECT_EQ(app->root()->pos(), window_origin(screen.width(), screen.height(), 720, app->root()->height()));
}

TEST_F(AppWindow, MissingSettingsGiveTheDefaultsAndStoredOnesAreApplied) {
    {
        auto app = make();
        const auto& ui = app->ui();
        EXPECT_EQ(app->theme_name(), "light");
        EXPECT_EQ(app->palette(), THEMES.at("light"));
        EXPECT_EQ(ui.quality->get(), "1080p");
        EXPECT_EQ(ui.vcodec->get(), "H.264 (most compatible)");
        EXPECT_EQ(ui.abitrate->get(), "Best available");
        EXPECT_EQ(ui.acodec->get(), "AAC (most compatible)");
        EXPECT_FALSE(ui.ao_chk->isChecked());
        EXPECT_EQ(ui.folder_entry->get().toStdString(), (dir / "downloads").string());
        EXPECT_EQ(ui.size_lbl->text(), "Estimated size: load a video first");
        EXPECT_EQ(ui.status->text(), "Ready");
        EXPECT_EQ(ui.theme_btn->glyph(), Glyph::sun);
    }
    write_file(dir / "settings.json", R"j({"theme": "dark", "quality": "720p (HD)", "abitrate": "999 kbps",
        "audio_only": 1, "folder": "/srv/media", "vcodec": "VP9"})j");
    auto app = make();
    const auto& ui = app->ui();
    EXPECT_EQ(app->theme_name(), "dark");
    EXPECT_EQ(ui.theme_btn->glyph(), Glyph::moon);
    EXPECT_EQ(ui.quality->get(), "720p");
    EXPECT_EQ(ui.abitrate->get(), "96 kbps"); // outside the list: the box stays on its first entry
    EXPECT_EQ(ui.vcodec->get(), "VP9");
    EXPECT_TRUE(ui.ao_chk->isChecked());
    EXPECT_EQ(ui.folder_entry->get(), "/srv/media");
}

TEST_F(AppWindow, ThemeFadeSwitchesTheGlyphAtOnceAndSavesOnceAtTheEnd) {
    auto app = make();
    const auto& ui = app->ui();
    test::SteppedClock clock;
    QTest::mouseClick(ui.theme_btn, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(ui.theme_btn->glyph(), Glyph::moon);
    EXPECT_EQ(app->theme_name(), "dark");
    EXPECT_NE(app->palette(), THEMES.at("dark"));
    clock.advance(200);
    const Palette mid = app->palette();
    EXPECT_NE(mid, THEMES.at("light"));
    EXPECT_NE(mid, THEMES.at("dark"));
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));

    // A second press 200 ms in turns back from the colours on screen; only that fade saves.
    QTest::mouseClick(ui.theme_btn, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(ui.theme_btn->glyph(), Glyph::sun);
    clock.advance(420);
    ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(dir / "settings.json"); }, 3000));
    EXPECT_EQ(app->palette(), THEMES.at("light"));
    const std::string saved = read_file(dir / "settings.json");
    EXPECT_EQ(saved.rfind("{\n \"theme\": \"light\",\n \"quality\": \"1080p\",", 0), 0u) << saved;
    std::filesystem::remove(dir / "settings.json");
    QTest::qWait(600);
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json")); // the first fade never completed
}

TEST_F(AppWindow, StatusIsDeferredColouredByKindAndKeepsItsKindThroughThemes) {
    auto app = make();
    const auto& ui = app->ui();
    auto colour = [&] { return ui.status->palette().color(QPalette::WindowText); };
    app->set_status("Broken", "bad");
    EXPECT_EQ(ui.status->text(), "Ready"); // shown once the current event has been handled
    ASSERT_TRUE(wait_until([&] { return ui.status->text() == "Broken"; }));
    EXPECT_EQ(colour(), QColor(THEMES.at("light")[Role::bad]));
    app->apply_theme(THEMES.at("dark"));
    EXPECT_EQ(colour(), QColor(THEMES.at("dark")[Role::bad]));
    app->set_status("Odd", "sparkly");
    ASSERT_TRUE(wait_until([&] { return ui.status->text() == "Odd"; }));
    EXPECT_EQ(colour(), QColor(THEMES.at("dark")[Role::dim]));
}

TEST_F(AppWindow, UpdateNoticeIsAccentClickableAndReplacedByTheNextStatus) {
    vorn::test::HttpServer site;
    site.serve(
        "/updates.json",
        R"({"vevaroziduraro": {"version": "9.1.0", "notes": "x", "url": "https://example.invalid/dl"}})", 200,
        "application/json");
    cfg.check_updates = true;
    cfg.update.url = site.url("/updates.json");
    auto app = make();
    const auto& ui = app->ui();
    ASSERT_TRUE(
        wait_until([&] { return ui.status->text() == "Version 9.1.0 is available - click to download"; }));
    EXPECT_EQ(app->status_kind(), "accent");
    EXPECT_TRUE(ui.status->has_action());
    EXPECT_EQ(ui.status->cursor().shape(), Qt::PointingHandCursor);
    app->apply_theme(THEMES.at("dark"));
    EXPECT_EQ(ui.status->palette().color(QPalette::WindowText), QColor(THEMES.at("dark")[Role::accent]));
    ASSERT_EQ(site.requests().size(), 1u);
    EXPECT_EQ(site.requests()[0].user_agent, "VornApps/1.0.0");

    app->set_status("Loading video info...");
    ASSERT_TRUE(wait_until([&] { return ui.status->text() == "Loading video info..."; }));
    EXPECT_FALSE(ui.status->has_action());
    EXPECT_NE(ui.status->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(AppWindow, MaximiseRestoresTheExactGeometryAndADragRestoresUnderThePointer) {
    auto app = make();
    QWidget* root = app->root();
    root->move(130, 70);
    const QRect before(root->pos(), root->size());
    app->toggle_maximize();
    EXPECT_EQ(app->ui().max_btn->glyph(), Glyph::restore);
    EXPECT_EQ(root->size(), root->screen()->availableGeometry().size());
    // Laying the window out again (a font or screen change does) keeps the maximised size.
    root->layout()->invalidate();
    root->layout()->activate();
    QApplication::processEvents();
    EXPECT_EQ(root->size(), root->screen()->availableGeometry().size());
    app->toggle_maximize();
    EXPECT_EQ(QRect(root->pos(), root->size()), before);
    EXPECT_EQ(app->ui().max_btn->glyph(), Glyph::max);

    // Grabbed 600 px from the left of a maximised window: it restores and keeps the pointer at 600.
    for (int grab : {600, 1500}) {
        app->toggle_maximize();
        QWidget* header = app->ui().header;
        const QPoint local(std::min(grab, header->width() - 1), 20);
        QTest::mousePress(header, Qt::LeftButton, {}, local);
        const QPoint global = header->mapToGlobal(local) + QPoint(5, 5);
        QMouseEvent move(QEvent::MouseMove, header->mapFromGlobal(global), global, Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(header, &move);
        QTest::mouseRelease(header, Qt::LeftButton, {}, header->mapFromGlobal(global));
        EXPECT_EQ(root->size(), before.size());
        EXPECT_FALSE(app->restore_geometry());
        EXPECT_EQ(global.x() - root->x(), std::min(local.x(), 720 - 40)) << grab;
    }
}

TEST_F(AppWindow, TitleButtonsDoNotDragAndFolderChooserCancelKeepsTheText) {
    auto app = make();
    const QPoint at = app->root()->pos();
    // The pointer grab keeps every event of a press on a title button with that button.
    QTest::mousePress(app->ui().min_btn, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(app->ui().min_btn, QPoint(-100, 20));
    QTest::mouseRelease(app->ui().min_btn, Qt::LeftButton, {}, QPoint(-100, 20));
    EXPECT_FALSE(app->root()->isMinimized());
    EXPECT_EQ(app->root()->pos(), at);

    const QString before = app->ui().folder_entry->get();
    next_folder.reset();
    app->pick_folder();
    EXPECT_EQ(app->ui().folder_entry->get(), before);
    EXPECT_EQ(chooser_started_in, before);
    next_folder = "/tmp/elsewhere";
    app->pick_folder();
    EXPECT_EQ(app->ui().folder_entry->get(), "/tmp/elsewhere");
    app->ui().folder_entry->field()->clear();
    next_folder.reset();
    app->pick_folder();
    EXPECT_EQ(chooser_started_in.toStdString(), dir.path().string());
}

TEST_F(AppWindow, EmptyAndBadLinksAreTurnedAwayWithoutAJob) {
    auto app = make();
    const auto& ui = app->ui();
    QTest::mouseClick(ui.load_btn, Qt::LeftButton);
    QTest::mouseClick(ui.btn, Qt::LeftButton);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], std::make_pair(QString("No URL"), QString("Paste a link first.")));
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json")); // Download without a link saves nothing

    ui.url->field()->setText("  just some words ");
    QTest::keyClick(ui.url->field(), Qt::Key_Return);
    ASSERT_TRUE(wait_until([&] { return ui.status->text() != "Ready"; }));
    EXPECT_EQ(ui.status->text(), "That doesn't look like a link. Paste a full web address.");
    EXPECT_EQ(app->status_kind(), "bad");
    EXPECT_TRUE(ui.load_btn->enabled());
}

namespace {

// Every accessible element under iface, depth first.
void collect(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& out) {
    if (!iface)
        return;
    out.push_back(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), out);
}

QAccessibleInterface* by_name(QWidget* root, const QString& name, QAccessible::Role role) {
    std::vector<QAccessibleInterface*> all;
    collect(QAccessible::queryAccessibleInterface(root), all);
    for (auto* i : all)
        if (i->role() == role && i->text(QAccessible::Name) == name)
            return i;
    return nullptr;
}

} // namespace

TEST_F(AppWindow, ControlsAreFoundByNameWithRoleStateAndValue) {
    auto app = make();
    QWidget* root = app->root();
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
        {"Start", QAccessible::Indicator, "0:00"},
        {"End", QAccessible::Indicator, "0:00"},
        {"Ready", QAccessible::StaticText, nullptr},
        {"Video URL", QAccessible::EditableText, nullptr},
    };
    for (const auto& w : wants) {
        QAccessibleInterface* i = by_name(root, w.name, w.role);
        ASSERT_NE(i, nullptr) << w.name;
        if (w.value) {
            EXPECT_EQ(i->text(QAccessible::Value), w.value) << w.name;
        }
    }
    QAccessibleInterface* ao = by_name(root, "Audio only (no video)", QAccessible::CheckBox);
    ASSERT_NE(ao, nullptr);
    EXPECT_FALSE(ao->state().checked);
    QTest::mouseClick(app->ui().ao_chk, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(ao->state().checked);

    app->ui().btn->set_enabled(false);
    EXPECT_TRUE(by_name(root, "Download", QAccessible::Button)->state().disabled);
}

TEST_F(AppWindow, MinimisingOrHidingClosesOpenPopups) {
    auto app = make();
    QTest::mouseClick(app->ui().info_btn, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(wait_until([&] { return app->info_panel() != nullptr; }));
    EXPECT_EQ(open_menus().size(), 1u);
    app->minimize();
    EXPECT_TRUE(open_menus().empty());

    app->root()->showNormal();
    QTest::mouseClick(app->ui().quality, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(open_menus().size(), 1u);
    app->root()->hide(); // unmapped by the window system
    EXPECT_TRUE(open_menus().empty());
}
