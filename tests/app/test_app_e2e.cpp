// The whole program against the loopback media site with the real yt-dlp and ffmpeg: paste, Load, scrub,
// estimate, Download, and the result line; plus a failed load that must leave the loaded video alone.
#include <chrono>
#include <functional>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "app/downloadform.h"
#include "app/mainwindow.h"
#include "app/session.h"
#include "app/statusline.h"
#include "base/paths.h"
#include "base/timefmt.h"
#include "preview/frames.h"
#include "preview/rangeslider.h"
#include "preview/screen.h"
#include "preview/storyboard.h"
#include "tests/fixtures/media.h"
#include "tests/fixtures/site.h"
#include "tests/support/app_paths.h"
#include "tests/support/find.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"
#include "widgets/button.h"
#include "widgets/chip.h"
#include "widgets/entry.h"
#include "widgets/menu.h"
#include "widgets/progress.h"
#include "widgets/select.h"

using namespace vorn;
using vorn::test::MediaSite;
using vorn::test::read_file;
using vorn::test::TempDir;
using vorn::test::wait_until;

namespace {

// Drags a slider handle from one time to another with real mouse events.
void drag_handle(RangeSlider* s, double from, double to) {
    const int y = RangeSlider::STRIP_Y + RangeSlider::STRIP / 2;
    const QPoint a(qRound(s->x_of(from)), y), b(qRound(s->x_of(to)), y);
    QTest::mousePress(s, Qt::LeftButton, {}, a);
    for (int i = 1; i <= 4; ++i) {
        const QPoint p = a + (b - a) * i / 4;
        QMouseEvent move(QEvent::MouseMove, p, s->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(s, &move);
    }
    QTest::mouseRelease(s, Qt::LeftButton, {}, b);
}

} // namespace

TEST(AppEndToEnd, LoadScrubEstimateDownload) {
    MediaSite& site = MediaSite::shared();
    site.put_video("stated", vorn::test::stated_clip_record());
    TempDir dir;
    const AppPaths p = vorn::test::temp_app_paths(dir);
    set_paths(p);
    AppConfig cfg;
    cfg.settings_file = p.settings;
    cfg.app_dir = p.app_dir;
    cfg.default_outdir = p.default_outdir;
    cfg.check_updates = false;
    cfg.engine = MediaSite::engine_env();
    MainWindow win(cfg);
    Entry* url = test::text_box<Entry>(&win, "Video URL");
    Button* load = test::control<Button>(&win, QAccessible::Button, "Load");
    Button* download = test::control<Button>(&win, QAccessible::Button, "Download");
    auto* quality = test::control<Select>(&win, QAccessible::ComboBox, "Video quality");
    auto* slider = win.findChild<RangeSlider*>();
    auto* screen = win.findChild<Screen*>();
    auto* chip = test::described<Chip>(&win, "Estimated size");
    auto* status = test::described<StatusLine>(&win, "Status");
    auto* title = test::described<QLabel>(&win, "Video title");
    auto* sub = test::described<QLabel>(&win, "Uploader and length");
    auto* bar = test::control<Progress>(&win, QAccessible::ProgressBar, "Download progress");
    ASSERT_TRUE(url && load && download && quality && slider && screen && chip && status && bar);

    // Load.
    url->field()->setText(QString::fromStdString("  " + site.watch_url("stated") + " "));
    QTest::mouseClick(load, Qt::LeftButton);
    EXPECT_FALSE(load->enabled());
    ASSERT_TRUE(wait_until([&] { return load->enabled(); }, 120000)) << status->text().toStdString();
    ASSERT_TRUE(
        wait_until([&] { return status->text() == "Loaded. Drag the handles to trim, then Download."; }));
    EXPECT_EQ(win.status_kind(), StatusKind::ok);
    EXPECT_EQ(title->text(), "Loopback clip");
    EXPECT_EQ(sub->text(), "Loopback Studio     0:06 long");
    // The best height is 240: everything above it is marked, nothing below.
    EXPECT_EQ(quality->notes().count("240p"), 0u);
    EXPECT_EQ(quality->notes().count("360p"), 1u);
    EXPECT_EQ(quality->notes().count("4320p"), 1u);
    EXPECT_EQ(slider->duration(), 6.0);
    EXPECT_EQ(slider->end(), 6.0);
    EXPECT_TRUE(screen->note().isEmpty()); // the link has storyboards
    EXPECT_FALSE(screen->src().isNull());  // the poster arrived before Load came back
    // Resolved along with the load: the chip is right at once.
    EXPECT_EQ(chip->text(), "Download size: ~2.0 MB     (240p, whole video)");

    // Scrub: the start handle to 3 s shows tile 3 of the widest storyboard, from its first sheet.
    drag_handle(slider, 0.0, 3.0);
    EXPECT_NEAR(slider->start(), 3.0, 0.05);
    const auto info = win.session()->info();
    const auto sb = read_storyboard(*info);
    ASSERT_TRUE(sb);
    EXPECT_EQ(sb->w, 80);
    const long long tile = tile_index(*sb, slider->start());
    StoryboardFrames& frames = win.form()->frames();
    ASSERT_TRUE(
        wait_until([&] { return frames.current_frame() == tile && !frames.cached_sheets().empty(); }, 20000));
    const QImage sheet = decode_rgb(default_image_get()(sb->frags[sheet_of(*sb, tile)]));
    const QImage want = fit(cut_tile(sheet, *sb, tile), FRAME_W, FRAME_H);
    ASSERT_TRUE(wait_until([&] { return screen->src() == want; }, 5000));
    // 1728 kbit/s over the three seconds left.
    EXPECT_EQ(chip->text(), "Download size: roughly 0.6 MB     (240p, 0:03 section)");

    // Download: the settings are written at the press, the bar rises, the result line names the cut.
    const auto out = dir / "out";
    test::text_box<Entry>(&win, "Save to")->field()->setText(QString::fromStdString(out.string()));
    Button* cancel = test::control<Button>(&win, QAccessible::Button, "Cancel");
    QTest::mouseClick(download, Qt::LeftButton);
    EXPECT_TRUE(download->enabled()) << "a second press would queue another";
    EXPECT_TRUE(cancel->enabled());
    const std::string saved = read_file(dir / "settings.json");
    EXPECT_NE(saved.find("\"folder\": \"" + out.string() + "\""), std::string::npos) << saved;
    ASSERT_TRUE(wait_until([&] { return !cancel->enabled(); }, 240000));
    ASSERT_TRUE(wait_until([&] { return status->text().startsWith("Done"); }));
    EXPECT_EQ(status->text(), "Done - 240p cut 0:03-0:06, re-encoded for an exact cut");
    EXPECT_EQ(win.status_kind(), StatusKind::ok);
    EXPECT_TRUE(wait_until([&] { return bar->shown() == 100.0; }, 2000));
    EXPECT_TRUE(std::filesystem::exists(out / "Loopback clip_3-6s.mp4"));

    // A failed load keeps the loaded video, its slider and its chip.
    const QString chip_text = chip->text();
    url->field()->setText(QString::fromStdString(site.missing_url()));
    QTest::mouseClick(load, Qt::LeftButton);
    ASSERT_TRUE(wait_until([&] { return load->enabled(); }, 120000));
    ASSERT_TRUE(wait_until([&] { return win.status_kind() == StatusKind::bad; }));
    EXPECT_EQ(title->text(), "Loopback clip");
    EXPECT_NEAR(slider->start(), 3.0, 0.05);
    EXPECT_EQ(chip->text(), chip_text);
    EXPECT_EQ(win.session()->info(), info);
}
