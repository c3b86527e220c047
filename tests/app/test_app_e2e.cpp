// The whole program against the loopback media site with the real yt-dlp and ffmpeg: paste, Load, scrub,
// estimate, Download, and the result line; plus a failed load that must leave the loaded video alone.
#include <chrono>
#include <functional>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/picker/entrypicker.h"
#include "app/queue/queue.h"
#include "app/session/session.h"
#include "app/window/downloadform.h"
#include "app/window/mainwindow.h"
#include "app/window/statusline.h"
#include "base/paths.h"
#include "base/timefmt.h"
#include "preview/frames.h"
#include "preview/rangeslider.h"
#include "preview/screen.h"
#include "preview/storyboard.h"
#include "tests/fixtures/media.h"
#include "tests/fixtures/site.h"
#include "tests/support/app_config.h"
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
namespace fs = std::filesystem;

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
    AppConfig cfg = test::temp_app_config(p);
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
    // Pasted from a web page: a no-break space before the link, an ideographic one after.
    url->field()->setText(QString::fromStdString("\u00a0 " + site.watch_url("stated") + "\u3000"));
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

    // Across a drag the start handle's label, the preview's tile, the chip's section and the cut name the
    // same whole second: the one the file will start at.
    {
        const auto sb0 = read_storyboard(*win.session()->info());
        ASSERT_TRUE(sb0);
        const int y = RangeSlider::STRIP_Y + RangeSlider::STRIP / 2;
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(qRound(slider->x_of(0.0)), y));
        const struct {
            double at;
            const char* label;
            const char* section;
            long long second;
        } steps[] = {{1.3, "0:01", "0:05", 1},
                     {2.7, "0:03", "0:03", 3},
                     {3.8, "0:04", "0:02", 4},
                     {2.2, "0:02", "0:04", 2}};
        for (const auto& st : steps) {
            const QPoint at(qRound(slider->x_of(st.at)), y);
            QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(slider, &move);
            EXPECT_EQ(slider->label(RangeSlider::START_LABEL).text, st.label) << st.at;
            EXPECT_EQ(win.form()->frames().current_frame(), tile_index(*sb0, static_cast<double>(st.second)))
                << st.at;
            EXPECT_TRUE(chip->text().endsWith(QStringLiteral(", %1 section)").arg(st.section)))
                << st.at << " " << chip->text().toStdString();
            const auto cut = win.form()->choices().cut();
            ASSERT_TRUE(cut) << st.at;
            EXPECT_EQ(cut->first, st.second) << st.at;
        }
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(qRound(slider->x_of(2.2)), y));
    }

    // Scrub: the start handle to 3 s shows tile 3 of the widest storyboard, from its first sheet.
    drag_handle(slider, 0.0, 3.0);
    EXPECT_NEAR(slider->start(), 3.0, 0.05);
    const auto info = win.session()->info();
    const auto sb = read_storyboard(*info);
    ASSERT_TRUE(sb);
    EXPECT_EQ(sb->w, 80);
    const long long tile = tile_index(*sb, slider->seconds()[0]);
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
    EXPECT_EQ(nlohmann::json::parse(saved).value("folder", ""), out.string()) << saved;
    ASSERT_TRUE(wait_until([&] { return !cancel->enabled(); }, 240000));
    ASSERT_TRUE(wait_until([&] { return status->text().startsWith("Done"); }));
    // The clip's H.264 has a key frame every second: the section is copied, only its sound encoded.
    EXPECT_EQ(status->text(), "Done - 240p cut 0:03-0:06, cut exactly, re-encoded only at the ends");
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

TEST(AppEndToEnd, OnASmallScreenTheSmallerPanelShowsFramesAndTheEstimateFollowsTheCut) {
    MediaSite& site = MediaSite::shared();
    site.put_video("stated", vorn::test::stated_clip_record());
    TempDir dir;
    const AppPaths p = vorn::test::temp_app_paths(dir);
    set_paths(p);
    AppConfig cfg = test::temp_app_config(p);
    cfg.engine = MediaSite::engine_env();
    // 1920 x 1080 at 150 %, less the taskbar.
    cfg.work_area = [](QWidget*) { return QRect(0, 0, 1280, 680); };
    MainWindow win(cfg);
    ASSERT_LE(win.height(), 680);
    Entry* url = test::text_box<Entry>(&win, "Video URL");
    Button* load = test::control<Button>(&win, QAccessible::Button, "Load");
    auto* slider = win.findChild<RangeSlider*>();
    auto* screen = win.findChild<Screen*>();
    auto* chip = test::described<Chip>(&win, "Estimated size");
    ASSERT_TRUE(url && load && slider && screen && chip);
    ASSERT_LT(screen->frame_size().height(), FRAME_H);

    url->field()->setText(QString::fromStdString(site.watch_url("stated")));
    QTest::mouseClick(load, Qt::LeftButton);
    ASSERT_TRUE(wait_until([&] { return load->enabled() && win.session()->info(); }, 120000));
    EXPECT_EQ(screen->src().size(), screen->device_frame_size()); // the poster, fitted to the panel
    EXPECT_EQ(chip->text(), "Download size: ~2.0 MB     (240p, whole video)");

    drag_handle(slider, 0.0, 3.0);
    EXPECT_NEAR(slider->start(), 3.0, 0.05);
    const auto sb = read_storyboard(*win.session()->info());
    ASSERT_TRUE(sb);
    const long long tile = tile_index(*sb, slider->start());
    const QImage sheet = decode_rgb(default_image_get()(sb->frags[sheet_of(*sb, tile)]));
    const QSize device = screen->device_frame_size();
    const QImage want = fit(cut_tile(sheet, *sb, tile), device.width(), device.height());
    ASSERT_TRUE(wait_until([&] { return screen->src() == want; }, 20000));
    EXPECT_EQ(chip->text(), "Download size: roughly 0.6 MB     (240p, 0:03 section)");
}

// The main path with nothing but what an assistive tool offers: text set through the editable-text
// interface, every press, choice and trim through an action, every check through what the tool reads.
TEST(AppEndToEnd, TheMainPathThroughAccessibilityActionsAlone) {
    MediaSite& site = MediaSite::shared();
    site.put_video("stated", vorn::test::stated_clip_record());
    TempDir dir;
    const AppPaths p = vorn::test::temp_app_paths(dir);
    set_paths(p);
    AppConfig cfg = test::temp_app_config(p);
    cfg.engine = MediaSite::engine_env();
    MainWindow win(cfg);
    auto find = [&](QAccessible::Role role, const char* name) {
        QAccessibleInterface* i = test::accessible(&win, role, name);
        EXPECT_NE(i, nullptr) << name;
        return i;
    };
    auto act = [](QAccessibleInterface* i, const QString& action) {
        ASSERT_TRUE(i->actionInterface()->actionNames().contains(action)) << action.toStdString();
        i->actionInterface()->doAction(action);
    };
    auto type = [](QAccessibleInterface* i, const QString& text) {
        QAccessibleEditableTextInterface* e = i->editableTextInterface();
        ASSERT_NE(e, nullptr);
        e->replaceText(0, i->textInterface()->characterCount(), text);
    };
    QAccessibleInterface* status =
        QAccessible::queryAccessibleInterface(test::described<StatusLine>(&win, "Status"));
    auto said = [&] { return status->text(QAccessible::Name); };
    using A = QAccessibleActionInterface;

    type(find(QAccessible::EditableText, "Video URL"), QString::fromStdString(site.watch_url("stated")));
    QAccessibleInterface* load = find(QAccessible::Button, "Load");
    act(load, A::pressAction());
    ASSERT_TRUE(
        wait_until([&] { return said() == "Loaded. Drag the handles to trim, then Download."; }, 120000))
        << said().toStdString();
    ASSERT_TRUE(wait_until([&] { return !load->state().disabled; }, 20000));

    // 1080p is stored but this video tops out at 240p: one step down lands on the nearest that can be had.
    QAccessibleInterface* quality = find(QAccessible::ComboBox, "Video quality");
    act(quality, A::decreaseAction());
    EXPECT_EQ(quality->text(QAccessible::Value), "240p");
    QAccessibleInterface* start = find(QAccessible::Slider, "Start");
    act(start, A::increaseAction());
    EXPECT_EQ(start->text(QAccessible::Value), "0:01");

    const auto out = dir / "out";
    type(find(QAccessible::EditableText, "Save to"), QString::fromStdString(out.string()));
    QAccessibleInterface* download = find(QAccessible::Button, "Download");
    act(download, A::pressAction());
    ASSERT_TRUE(wait_until([&] { return said().startsWith("Done"); }, 240000)) << said().toStdString();
    EXPECT_EQ(said(), "Done - 240p cut 0:01-0:06, cut exactly, re-encoded only at the ends");
    EXPECT_TRUE(wait_until([&] { return !download->state().disabled; }, 5000));
    QAccessibleInterface* bar = find(QAccessible::ProgressBar, "Download progress");
    EXPECT_TRUE(wait_until([&] { return bar->text(QAccessible::Value) == "100%"; }, 2000));
    EXPECT_TRUE(std::filesystem::exists(out / "Loopback clip_1-6s.mp4"));
}

// A video inside a playlist: the video loads, the status line offers the list, a press loads it flat into
// the picker, and Download queues the picked entries into the list's own folder under their indexes.
TEST(AppEndToEnd, AVideoInAListThenTheListQueuedIntoItsFolder) {
    MediaSite& site = MediaSite::shared();
    TempDir dir;
    const AppPaths p = vorn::test::temp_app_paths(dir);
    set_paths(p);
    AppConfig cfg = test::temp_app_config(p);
    cfg.engine = MediaSite::engine_env();
    MainWindow win(cfg);
    Entry* url = test::text_box<Entry>(&win, "Video URL");
    Button* load = test::control<Button>(&win, QAccessible::Button, "Load");
    auto* status = test::described<StatusLine>(&win, "Status");
    auto* chip = test::described<Chip>(&win, "Estimated size");
    auto* title = test::described<QLabel>(&win, "Video title");
    auto* sub = test::described<QLabel>(&win, "Uploader and length");
    ASSERT_TRUE(url && load && status && chip && title && sub);

    url->field()->setText(QString::fromStdString(site.watch_url("clip") + "?list=mix"));
    QTest::mouseClick(load, Qt::LeftButton);
    ASSERT_TRUE(wait_until([&] { return status->has_offer(); }, 120000)) << status->text().toStdString();
    EXPECT_EQ(title->text(), "Loopback clip");
    EXPECT_EQ(status->text(), "Loaded. This video is in a playlist - click to load the whole list");
    wait_until([&] { return load->enabled(); }, 20000);

    QTest::mouseClick(status, Qt::LeftButton);
    DownloadForm* form = win.form();
    ASSERT_TRUE(wait_until([&] { return form->showing_list(); }, 120000)) << status->text().toStdString();
    EXPECT_EQ(title->text(), "Loopback mix: part 1/2");
    EXPECT_EQ(sub->text(), "Loopback Studio     Playlist \u00b7 4 videos");
    EXPECT_EQ(form->picker()->count_text(), "3 of 4 selected");
    ASSERT_TRUE(wait_until([&] { return chip->text() == "3 videos, 1:13"; })) << chip->text().toStdString();
    Button* download = test::control<Button>(&win, QAccessible::Button, "Download 3 videos");
    ASSERT_NE(download, nullptr);

    // The first alone: the other two are unpicked.
    form->picker()->toggle(1);
    form->picker()->toggle(3);
    EXPECT_EQ(download->accessibleName(), "Download 1 video");
    EXPECT_EQ(chip->text(), "1 video, 0:06");
    QTest::mouseClick(download, Qt::LeftButton);
    const fs::path saved = p.default_outdir / "Loopback mix - part 1_2" / "001 - Loopback clip.mp4";
    ASSERT_TRUE(wait_until([&] { return fs::exists(saved); }, 240000)) << status->text().toStdString();
    ASSERT_EQ(win.session()->queue()->jobs().size(), 1u);
}
