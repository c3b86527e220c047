// The main window's hot paths, each against the interval it must fit in:
//   BM_ThemeFadeFrame  one frame of the theme fade (apply_theme over the whole window, then its paint)
//                      against the fade's 33 ms interval; goal at most 25 %.
//   BM_DragStep        one step of a handle drag over a cached storyboard sheet with a cached estimate
//                      (pointer move, slider repaint, frame cut and fitted, chip re-priced, paint)
//                      against a 16 ms frame; goal at most 25 %.
//   BM_ChoiceChange    a choice box changed after a load, to the new text on the size chip: every
//                      combination of the four boxes in turn, so each is priced once from the load's
//                      picks ("first") before the cached ones come ("again"); goal below 1 ms.
//   BM_DragStepWhileTwoDownload  the same step while two downloads of the slowly served record run and
//                      report to the window; goal at most 25 %.
// Start-up and memory are printed once before the benchmarks: time from process start (and from
// main) to the window's first paint (goal below 0.5 s), and resident memory at idle (goal below 80 MB).
// The same goals hold on a high-density screen: run with QT_SCALE_FACTOR=2 (or 1.5); each benchmark
// reports the device pixel ratio it ran at as "dpr".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <time.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "app/queue/queue.h"
#include "app/session/session.h"
#include "app/window/downloadform.h"
#include "app/window/mainwindow.h"
#include "base/paths.h"
#include "preview/frames.h"
#include "preview/rangeslider.h"
#include "tests/fixtures/site.h"
#include "tests/support/app_paths.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"
#include "widgets/button.h"
#include "widgets/chip.h"
#include "widgets/entry.h"
#include "widgets/select.h"

using namespace vorn;

namespace {

vorn::test::TempDir* g_dir = nullptr;
MainWindow* g_app = nullptr;

AppConfig bench_config() {
    AppConfig cfg;
    cfg.settings_file = *g_dir / "settings.json";
    cfg.app_dir = g_dir->path();
    cfg.default_outdir = *g_dir / "downloads";
    cfg.check_updates = false;
    cfg.engine = vorn::test::MediaSite::engine_env();
    // The window at its natural size, whatever screen the platform offers.
    cfg.work_area = [](QWidget*) { return QRect(0, 0, 1920, 1040); };
    return cfg;
}

// Seconds since the process started, from the kernel's record of it.
double since_process_start() {
    std::ifstream stat("/proc/self/stat");
    std::string s((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream rest(s.substr(s.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        rest >> field; // field 22: start time in clock ticks after boot
    std::ifstream up("/proc/uptime");
    double uptime = 0;
    up >> uptime;
    return uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long rss_kib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

class FirstPaint : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

void BM_ThemeFadeFrame(benchmark::State& state) {
    const Palette& a = THEMES.at("light");
    const Palette& b = THEMES.at("dark");
    int i = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Every frame brings colours not seen before, as a real fade does.
        g_app->apply_theme(mix(a, b, (i++ % 97) / 97.0));
        g_app->repaint();
    }
    const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                        static_cast<double>(state.iterations());
    g_app->apply_theme(a);
    state.counters["percent_of_33ms"] = 100 * each / 0.033;
    state.counters["dpr"] = g_app->devicePixelRatio();
}
BENCHMARK(BM_ThemeFadeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// with_events: the reports queued for the window (two downloads' progress) are handled in each step too.
void drag_steps(benchmark::State& state, bool with_events) {
    auto* s = g_app->findChild<RangeSlider*>();
    const int y = RangeSlider::STRIP_Y + RangeSlider::STRIP / 2;
    // Between 0.2 s and 3.8 s of the clip every tile lies in the first, cached sheet.
    const QPoint from(qRound(s->x_of(s->start())), y);
    QTest::mousePress(s, Qt::LeftButton, {}, from);
    int i = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const double t = 0.2 + (i++ % 4) * 1.0;
        const QPoint p(qRound(s->x_of(t)), y);
        QMouseEvent move(QEvent::MouseMove, p, s->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(s, &move);
        if (with_events)
            QApplication::processEvents();
        g_app->repaint();
    }
    const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                        static_cast<double>(state.iterations());
    QTest::mouseRelease(s, Qt::LeftButton, {}, from);
    state.counters["percent_of_16ms"] = 100 * each / 0.016;
    state.counters["dpr"] = g_app->devicePixelRatio();
}

void BM_DragStep(benchmark::State& state) {
    drag_steps(state, false);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// CPU time of this thread: on a machine shared with builds, wall time mostly measures the waits.
double thread_seconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_ChoiceChange(benchmark::State& state) {
    const auto boxes = g_app->findChildren<Select*>();
    const auto box = [&](const auto& table) -> Select* {
        for (Select* s : boxes)
            if (s->values() == std::vector<std::string>(table.begin(), table.end()))
                return s;
        return nullptr;
    };
    Select* order[] = {box(QUALITIES), box(VCODECS), box(ACODECS), box(ABITRATES)};
    std::size_t combinations = 1;
    for (Select* s : order)
        combinations *= s->values().size();
    auto* chip = g_app->findChild<Chip*>();
    std::size_t n = 0;
    std::vector<double> first, again, wall;
    for (auto _ : state) {
        // Combination n of the four boxes, announced as a user's pick in the quality box announces it.
        std::size_t k = n;
        for (Select* s : order) {
            s->set(s->values()[k % s->values().size()]);
            k /= s->values().size();
        }
        const auto w0 = std::chrono::steady_clock::now();
        const double c0 = thread_seconds();
        Q_EMIT order[0]->valueChanged(QString::fromStdString(order[0]->get()));
        benchmark::DoNotOptimize(chip->text());
        (n < combinations ? first : again).push_back(thread_seconds() - c0);
        wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count());
        ++n;
    }
    if (chip->text().startsWith(QLatin1String("Estimated")))
        state.SkipWithError("the chip priced nothing");
    const auto at = [](std::vector<double>& v, double q) {
        if (v.empty())
            return 0.0;
        std::sort(v.begin(), v.end());
        return 1000 * v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
    };
    state.counters["first_p99_cpu_ms"] = at(first, 0.99);
    state.counters["first_max_cpu_ms"] = at(first, 1.0);
    state.counters["again_p99_cpu_ms"] = at(again, 0.99);
    state.counters["median_wall_ms"] = at(wall, 0.5);
}
BENCHMARK(BM_ChoiceChange)->Unit(benchmark::kMicrosecond)->UseRealTime();
void BM_DragStepWhileTwoDownload(benchmark::State& state) {
    DownloadQueue* q = g_app->session()->queue();
    auto& site = vorn::test::MediaSite::shared();
    std::vector<std::uint64_t> ids;
    for (const char* sub : {"a", "b"}) {
        DownloadOptions o;
        o.height = 240;
        o.outdir = (*g_dir / sub).string();
        ids.push_back(q->add(site.watch_url("slow"), "slow", o));
    }
    vorn::test::wait_until(
        [&] {
            for (auto id : ids)
                if (q->find(id)->pct <= 0)
                    return false;
            return true;
        },
        120000);
    drag_steps(state, true);
    for (auto id : ids)
        q->cancel(id);
    vorn::test::wait_until([&] { return q->running() == 0; }, 10000);
}
BENCHMARK(BM_DragStepWhileTwoDownload)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    const auto main_start = std::chrono::steady_clock::now();
    QApplication qa(argc, argv);
    vorn::test::TempDir dir;
    g_dir = &dir;
    const AppPaths p = vorn::test::temp_app_paths(dir);
    set_paths(p);

    FirstPaint painted;
    qa.installEventFilter(&painted);
    MainWindow app(bench_config());
    g_app = &app;
    while (!painted.seen)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double from_main =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - main_start).count();
    const double from_process = since_process_start();
    qa.removeEventFilter(&painted);
    QTest::qWait(1000);
    std::printf("start to first paint: %.3f s from process start, %.3f s from main (goal below 0.5 s)\n",
                from_process, from_main);
    std::printf("resident memory at idle: %.1f MB (goal below 80 MB)\n", rss_kib() / 1024.0);

    // A loaded video with its first storyboard sheet in memory and the estimate's pick cached.
    auto& site = vorn::test::MediaSite::shared();
    Button* load = nullptr;
    for (Button* b : app.findChildren<Button*>())
        if (b->accessibleName() == QLatin1String("Load"))
            load = b;
    app.findChild<QLineEdit*>()->setText(QString::fromStdString(site.watch_url("clip")));
    QTest::mouseClick(load, Qt::LeftButton);
    if (!vorn::test::wait_until([&] { return load->enabled() && app.session()->info(); }, 120000)) {
        std::fprintf(stderr, "the loopback video did not load\n");
        return 1;
    }
    app.form()->frames().want_frame(0.5);
    vorn::test::wait_until([&] { return !app.form()->frames().cached_sheets().empty(); }, 20000);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
