// The whole program against the loopback media site with the real yt-dlp and ffmpeg: paste, Load, scrub,
// estimate, Download, and the result line; plus a failed load that must leave the loaded video alone.
#include <chrono>
#include <cstdio>
#include <functional>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "app/app.h"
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

const nlohmann::json& format(const nlohmann::json& rec, const std::string& id) {
    for (const auto& f : rec["formats"])
        if (f["format_id"] == id)
            return f;
    throw std::runtime_error("no format " + id);
}

std::string one_decimal(double mb) {
    char buf[32];
    std::snprintf(buf, sizeof buf, mb < 100 ? "%.1f" : "%.0f", mb);
    return buf;
}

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
    TempDir dir;
    const AppPaths p = vorn::test::temp_app_paths(dir);
    set_paths(p);
    AppConfig cfg;
    cfg.settings_file = p.settings;
    cfg.app_dir = p.app_dir;
    cfg.default_outdir = p.default_outdir;
    cfg.check_updates = false;
    cfg.engine = MediaSite::engine_env();
    App app(cfg);
    const auto& ui = app.ui();

    // Load.
    ui.url->field()->setText(QString::fromStdString("  " + site.watch_url("clip") + " "));
    QTest::mouseClick(ui.load_btn, Qt::LeftButton);
    EXPECT_FALSE(ui.load_btn->enabled());
    ASSERT_TRUE(wait_until([&] { return ui.load_btn->enabled(); }, 120000))
        << ui.status->text().toStdString();
    EXPECT_EQ(ui.status->text(), "Loaded. Drag the handles to trim, then Download.");
    EXPECT_EQ(app.status_kind(), "ok");
    EXPECT_EQ(ui.vid_title->text(), "Loopback clip");
    EXPECT_EQ(ui.vid_sub->text(), "Loopback Studio     0:06 long");
    // The best height is 240: everything above it is marked, nothing below.
    EXPECT_EQ(ui.quality->notes().count("240p"), 0u);
    EXPECT_EQ(ui.quality->notes().count("360p"), 1u);
    EXPECT_EQ(ui.quality->notes().count("4320p"), 1u);
    EXPECT_EQ(ui.slider->duration(), 6.0);
    EXPECT_EQ(ui.slider->end(), 6.0);
    EXPECT_TRUE(ui.screen->note().isEmpty()); // the link has storyboards
    // The poster arrived before Load came back.
    EXPECT_FALSE(ui.screen->src().isNull());

    const nlohmann::json rec = vorn::test::clip_record();
    const nlohmann::json v = format(rec, "v240"), a = format(rec, "a128");
    const double whole_mb = (v["filesize"].get<double>() + a["filesize"].get<double>()) / 1048576;
    EXPECT_EQ(ui.size_lbl->text().toStdString(),
              "Download size: ~" + one_decimal(whole_mb) + " MB     (240p, whole video)");

    // Scrub: the start handle to 3 s shows tile 3 of the widest storyboard, from its first sheet.
    drag_handle(ui.slider, 0.0, 3.0);
    EXPECT_NEAR(ui.slider->start(), 3.0, 0.05);
    const auto info = app.info();
    const auto sb = read_storyboard(*info);
    ASSERT_TRUE(sb);
    EXPECT_EQ(sb->w, 80);
    const long long tile = tile_index(*sb, ui.slider->start());
    ASSERT_TRUE(wait_until(
        [&] { return app.frames().current_frame() == tile && !app.frames().cached_sheets().empty(); },
        20000));
    const QImage sheet = decode_rgb(default_image_get()(sb->frags[sheet_of(*sb, tile)]));
    const QImage want = fit(cut_tile(sheet, *sb, tile), FRAME_W, FRAME_H);
    ASSERT_TRUE(wait_until([&] { return ui.screen->src() == want; }, 5000));

    const auto rng = std::make_pair(int(std::lround(ui.slider->start())), 6);
    const double secs = rng.second - rng.first;
    const double kbps = v["tbr"].get<double>() + a["abr"].get<double>();
    EXPECT_EQ(ui.size_lbl->text().toStdString(), "Download size: roughly " +
                                                     one_decimal(kbps * 1000 * secs / 8 / 1048576) +
                                                     " MB     (240p, " + fmt_time(secs) + " section)");

    // Download: the settings are written at the press, the bar rises, the result line names the cut.
    const auto out = dir / "out";
    ui.folder_entry->field()->setText(QString::fromStdString(out.string()));
    QTest::mouseClick(ui.btn, Qt::LeftButton);
    EXPECT_FALSE(ui.btn->enabled());
    const std::string saved = read_file(dir / "settings.json");
    EXPECT_NE(saved.find("\"folder\": \"" + out.string() + "\""), std::string::npos) << saved;
    ASSERT_TRUE(wait_until([&] { return ui.btn->enabled(); }, 240000));
    const std::string line = ui.status->text().toStdString();
    EXPECT_EQ(line, "Done - 240p cut " + fmt_time(rng.first) + "-" + fmt_time(rng.second) +
                        ", re-encoded for an exact cut");
    EXPECT_EQ(app.status_kind(), "ok");
    EXPECT_TRUE(wait_until([&] { return ui.bar->shown() == 100.0; }, 2000));
    const auto file =
        out / ("Loopback clip_" + std::to_string(rng.first) + "-" + std::to_string(rng.second) + "s.mp4");
    EXPECT_TRUE(std::filesystem::exists(file)) << file;

    // A failed load keeps the loaded video, its slider and its chip.
    const QString chip = ui.size_lbl->text();
    ui.url->field()->setText(QString::fromStdString(site.missing_url()));
    QTest::mouseClick(ui.load_btn, Qt::LeftButton);
    ASSERT_TRUE(wait_until([&] { return ui.load_btn->enabled(); }, 120000));
    EXPECT_EQ(app.status_kind(), "bad");
    EXPECT_EQ(ui.vid_title->text(), "Loopback clip");
    EXPECT_NEAR(ui.slider->start(), rng.first, 0.05);
    EXPECT_EQ(ui.size_lbl->text(), chip);
    EXPECT_EQ(app.info(), info);
}
