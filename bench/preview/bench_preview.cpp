// The preview panel's share of a frame. Each benchmark reports "frame_pct": its time as a percentage of
// the interval it must fit in, measured in the same run.
//   BM_ScrubCachedSheet: one drag step that moves to another tile of a sheet already in memory (crop,
//     Lanczos fit of a 320 x 180 tile, the largest sites publish, to the frame area (400 x 225 at 1x), the
//     panel's repaint and its paint), against a 16 ms frame. The whole drag step (slider and estimate
//     included) has 25 %.
//   BM_ScrubWorstSheet: the same drag step over the worst-shaped storyboards a record can state and a sheet
//     can deliver within the pixel limit, against the same 16 ms frame: the widest tiles that still have
//     to be scaled (4096 x 224, scaled a little and cropped to their middle), the tallest (20 x 400, scaled
//     twenty times), and the largest (4096 x 4096 on an 8192 x 4096 sheet, fitted on the pool when the
//     sheet arrives, which is not timed). Medians: --benchmark_repetitions=5; peak memory of one shape:
//     --benchmark_filter=h:4096 under /usr/bin/time -v.
//   BM_FitTileFirstVisit: the fit alone, as a drag step pays it the first time it reaches a tile.
//   BM_ScreenFadeStep: the panel's repaint in a blended palette with a picture shown (each step of a theme
//     fade), against the fade's 33 ms interval, whose whole-window budget is 25 %.
// On a high-density screen: QT_SCALE_FACTOR=2 (or 1.5); pictures are then fitted to the panel's device size.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QThread>

#include <benchmark/benchmark.h>

#include "preview/frames.h"
#include "preview/screen.h"
#include "preview/storyboard.h"
#include "widgets/palette.h"

using namespace vorn;

namespace {

// Wall time of the timed loop per iteration, as a percentage of `interval`; set when it goes out of scope.
class Share {
public:
    using Clock = std::chrono::steady_clock;
    Share(benchmark::State& s, double interval) : state_(s), interval_(interval), t0_(Clock::now()) {}
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    ~Share() {
        const std::chrono::duration<double> busy = Clock::now() - t0_;
        if (state_.iterations() > 0)
            state_.counters["frame_pct"] =
                100.0 * busy.count() / static_cast<double>(state_.iterations()) / interval_;
    }

private:
    benchmark::State& state_;
    double interval_;
    Clock::time_point t0_;
};

// What the panel paints into: its device pixels, as the window's backing store holds them.
QImage device_target(const Screen& screen) {
    const double dpr = screen.devicePixelRatio();
    QImage target(screen.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    target.setDevicePixelRatio(dpr);
    return target;
}

// A 5 x 5 sheet of 320 x 180 tiles, each of its own colour with some detail, as JPEG like a site's.
std::string sheet_jpeg() {
    QImage im(5 * 320, 5 * 180, QImage::Format_RGB888);
    QPainter p(&im);
    for (int k = 0; k < 25; ++k) {
        const QRect r((k % 5) * 320, (k / 5) * 180, 320, 180);
        p.fillRect(r, QColor::fromHsv(k * 14, 160, 200));
        p.drawText(r, Qt::AlignCenter, QString::number(k));
        p.drawEllipse(r.adjusted(100, 40, -100, -40));
    }
    p.end();
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    im.save(&buf, "JPEG", 85);
    return bytes.toStdString();
}

// A storyboard of one sheet, one tile a second, served from memory by the benchmark's own fetch.
Storyboard one_sheet(int w, int h, int cols, long long per) {
    Storyboard sb;
    sb.w = w;
    sb.h = h;
    sb.cols = cols;
    sb.per = per;
    sb.count = per;
    sb.tile = 1.0;
    sb.frags = {"http://127.0.0.1/sheet0"};
    return sb;
}

// Loads the sheet before timing starts; false (and the benchmark skipped) when it never arrives.
bool load_one_sheet(StoryboardFrames& frames, const Storyboard& sb, benchmark::State& state) {
    frames.reset(sb);
    frames.want_frame(0.5);
    while (frames.pending() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    if (frames.cached_sheets().size() == 1)
        return true;
    state.SkipWithError("the sheet did not arrive");
    return false;
}

void BM_ScrubCachedSheet(benchmark::State& state) {
    const std::string jpeg = sheet_jpeg();
    Screen screen;
    screen.theme(THEMES.at("dark"));
    screen.show();
    // The sheet comes from memory: the network is not what is measured here.
    StoryboardFrames frames(&screen, [&jpeg](const std::string&) { return jpeg; });
    if (!load_one_sheet(frames, one_sheet(320, 180, 5, 25), state))
        return;
    QImage target = device_target(screen);
    double t = 1.5;
    Share share(state, 0.016);
    for (auto _ : state) {
        frames.want_frame(t); // a new tile every step
        t = t >= 24 ? 0.5 : t + 1.0;
        screen.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_ScrubCachedSheet)->Unit(benchmark::kMillisecond);

// The first visit of a tile in a drag: the Lanczos fit of a 320 x 180 tile to the frame area's device
// size (drag steps that come back to a tile find it fitted), against the same 16 ms frame.
void BM_FitTileFirstVisit(benchmark::State& state) {
    Screen screen;
    const QImage sheet = decode_rgb(sheet_jpeg());
    const Storyboard sb = one_sheet(320, 180, 5, 25);
    const QSize device = screen.device_frame_size();
    long long k = 0;
    Share share(state, 0.016);
    for (auto _ : state) {
        k = (k + 1) % sb.count;
        benchmark::DoNotOptimize(fit_tile(sheet, sb, k, device.width(), device.height()));
    }
    state.counters["dpr"] = screen.devicePixelRatio();
}
BENCHMARK(BM_FitTileFirstVisit)->Unit(benchmark::kMillisecond);

// A sheet of cols x rows tiles of w x h with detail in every tile, as PNG (a JPEG of a sheet this large
// would stand for the network and the decoder, neither of which a drag step touches).
std::string detailed_sheet(int w, int h, int cols, int rows) {
    QImage im(w * cols, h * rows, QImage::Format_RGB888);
    im.fill(QColor(30, 30, 30));
    QPainter p(&im);
    for (int k = 0; k < cols * rows; ++k) {
        const QRect r((k % cols) * w, (k / cols) * h, w, h);
        p.fillRect(r.adjusted(w / 8, h / 8, -w / 8, -h / 8), QColor::fromHsv(k * 37 % 360, 160, 200));
        p.drawLine(r.topLeft(), r.bottomRight());
    }
    p.end();
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    im.save(&buf, "PNG");
    return bytes.toStdString();
}

void BM_ScrubWorstSheet(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const int cols = static_cast<int>(state.range(2)), rows = static_cast<int>(state.range(3));
    const std::string png = detailed_sheet(w, h, cols, rows);
    Screen screen;
    screen.theme(THEMES.at("dark"));
    screen.show();
    StoryboardFrames frames(&screen, [&png](const std::string&) { return png; });
    const Storyboard sb = one_sheet(w, h, cols, static_cast<long long>(cols) * rows);
    if (!load_one_sheet(frames, sb, state))
        return;
    QImage target = device_target(screen);
    long long k = 0;
    Share share(state, 0.016);
    for (auto _ : state) {
        // A new tile every step; with a single tile, back and forth between it and the start.
        k = (k + 1) % sb.count;
        frames.draw_frame(k);
        screen.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_ScrubWorstSheet)
    ->ArgNames({"w", "h", "cols", "rows"})
    ->Args({4096, 224, 2, 8})
    ->Args({20, 400, 40, 10})
#ifdef NDEBUG
    // Unoptimised, with sanitizers (the CI smoke run), this shape's untimed set-up alone takes a minute
    // and a half; its drag step is the same code as the others'.
    ->Args({4096, 4096, 2, 1})
#endif
    ->Unit(benchmark::kMillisecond);

void BM_ScreenFadeStep(benchmark::State& state) {
    Screen screen;
    screen.theme(THEMES.at("light"));
    screen.show();
    QImage pic(screen.device_frame_size(), QImage::Format_RGB888);
    pic.fill(QColor(40, 90, 160));
    screen.show(pic);
    QImage target = device_target(screen);
    int step = 0;
    Share share(state, 0.033);
    for (auto _ : state) {
        // Each step of a fade brings a palette never seen before.
        screen.theme(mix(THEMES.at("light"), THEMES.at("dark"), (step++ % 13) / 13.0));
        screen.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_ScreenFadeStep)->Unit(benchmark::kMillisecond);

} // namespace
