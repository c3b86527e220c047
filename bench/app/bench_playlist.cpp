// A playlist of 5,000 entries from the loopback site, each against its goal:
//   BM_LoadListOf5000    from Load to the picker painted with every entry, in the whole window, against
//                        a bare `yt-dlp --flat-playlist -J LINK` of the same link, alternately in every
//                        iteration; "ratio" is ours over bare                         (goal: at most 1.2)
//   BM_PickerMemory5000  heap taken by the read list and the picker holding it        (goal: under 20 MB)
//   BM_PickerScrollFrame one frame of scrolling the picker by most of a row: the move, then its paint
//                        (only the rows in view are drawn)                            (goal: under 4 ms)
#include <chrono>
#include <malloc.h>
#include <stdexcept>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>

#include <benchmark/benchmark.h>

#include "app/picker/entrypicker.h"
#include "app/window/downloadform.h"
#include "app/window/mainwindow.h"
#include "base/paths.h"
#include "engine/core/load.h"
#include "engine/core/playlist.h"
#include "engine/upkeep/enginefind.h"
#include "tests/fixtures/site.h"
#include "tests/support/app_paths.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"
#include "widgets/entry.h"

using namespace vorn;
using Clock = std::chrono::steady_clock;

namespace {

void bare_flat(const std::string& link) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : test::MediaSite::engine_env().extra_env)
        env.insert(QString::fromStdString(name), QString::fromStdString(value));
    p.setProcessEnvironment(env);
    p.setProgram(QString::fromStdString(find_engine()->string()));
    p.setArguments({"--flat-playlist", "-J", QString::fromStdString(link)});
    p.start();
    if (!p.waitForStarted(-1) || !p.waitForFinished(-1) || p.exitCode() != 0)
        throw std::runtime_error("bare yt-dlp failed: " + p.readAllStandardError().toStdString());
    p.readAllStandardOutput();
}

void BM_LoadListOf5000(benchmark::State& state) {
    test::TempDir dir;
    set_paths(test::temp_app_paths(dir));
    AppConfig cfg;
    cfg.settings_file = dir / "settings.json";
    cfg.app_dir = dir.path();
    cfg.default_outdir = dir / "downloads";
    cfg.check_updates = false;
    cfg.engine = test::MediaSite::engine_env();
    cfg.work_area = [](QWidget*) { return QRect(0, 0, 1920, 1040); };
    MainWindow win(cfg);
    DownloadForm* form = win.form();
    const std::string link = test::MediaSite::shared().list_url("big");
    const std::string video = test::MediaSite::shared().watch_url("clip");
    Entry* url = form->findChild<Entry*>();

    const auto ours = [&] {
        url->field()->setText(QString::fromStdString(link));
        Q_EMIT form->loadRequested();
        if (!test::wait_until([&] { return form->showing_list() && form->picker()->rows() == 5000; }, 120000))
            throw std::runtime_error("the list did not load");
        (void)form->picker()->grab(); // shown: painted with its rows
    };
    std::chrono::duration<double> t_ours{0}, t_bare{0};
    bool ours_first = true;
    for (auto _ : state) {
        // A video in between, so each load replaces what is shown, as a new link does.
        state.PauseTiming();
        url->field()->setText(QString::fromStdString(video));
        Q_EMIT form->loadRequested();
        test::wait_until([&] { return !form->showing_list(); }, 120000);
        state.ResumeTiming();
        for (int k = 0; k < 2; ++k) {
            const auto t0 = Clock::now();
            if (ours_first == (k == 0)) {
                ours();
                t_ours += Clock::now() - t0;
            } else {
                bare_flat(link);
                t_bare += Clock::now() - t0;
            }
        }
        ours_first = !ours_first;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_s"] = t_ours.count() / n;
    state.counters["bare_s"] = t_bare.count() / n;
    state.counters["ratio"] = t_ours.count() / t_bare.count();
}
BENCHMARK(BM_LoadListOf5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

nlohmann::json big_record() {
    static const nlohmann::json rec =
        extract_info(test::MediaSite::shared().list_url("big"), test::MediaSite::engine_env());
    return rec;
}

void BM_PickerMemory5000(benchmark::State& state) {
    const nlohmann::json rec = big_record();
    double bytes = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        {
            EntryPicker picker;
            picker.resize(482, 247);
            picker.theme(THEMES.at("light"));
            picker.set_list(std::make_shared<const Playlist>(read_playlist(rec)));
            (void)picker.grab();
            bytes = static_cast<double>(mallinfo2().uordblks - before);
        }
    }
    state.counters["MB"] = bytes / (1024 * 1024);
    state.counters["percent_of_20MB"] = 100 * bytes / (20.0 * 1024 * 1024);
}
BENCHMARK(BM_PickerMemory5000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PickerScrollFrame(benchmark::State& state) {
    EntryPicker picker;
    picker.resize(482, 247);
    picker.theme(THEMES.at("dark"));
    picker.set_list(std::make_shared<const Playlist>(read_playlist(big_record())));
    picker.show();
    const qreal dpr = picker.devicePixelRatioF();
    QImage frame(picker.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(dpr);
    double y = 0;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        y += EntryPicker::ROW * 0.7;
        if (y > picker.max_scroll())
            y = 0;
        picker.scroll_to(y, false);
        QPainter p(&frame);
        picker.render(&p);
        p.end();
        total += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    const double each = total / static_cast<double>(state.iterations());
    state.counters["dpr"] = dpr;
    state.counters["percent_of_4ms"] = 100 * each / 0.004;
}
BENCHMARK(BM_PickerScrollFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
