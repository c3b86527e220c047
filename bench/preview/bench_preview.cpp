// The preview panel's share of a frame. Each benchmark reports "frame_pct": its time as a percentage of
// the interval it must fit in, measured in the same run.
//   BM_ScrubCachedSheet: one drag step that moves to another tile of a sheet already in memory (crop,
//     Lanczos fit of a 320 x 180 tile, the largest sites publish, to 400 x 225, the panel's repaint and
//     its paint), against a 16 ms frame. The whole drag step (slider and estimate included) has 25 %.
//   BM_ScreenFadeStep: the panel's repaint in a blended palette with a picture shown (each step of a theme
//     fade), against the fade's 33 ms interval, whose whole-window budget is 25 %.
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

void BM_ScrubCachedSheet(benchmark::State& state) {
    const std::string jpeg = sheet_jpeg();
    Screen screen;
    screen.theme(THEMES.at("dark"));
    screen.show();
    // The sheet comes from memory: the network is not what is measured here.
    StoryboardFrames frames(&screen, [&jpeg](const std::string&) { return jpeg; });
    Storyboard sb;
    sb.w = 320;
    sb.h = 180;
    sb.cols = 5;
    sb.per = 25;
    sb.count = 25;
    sb.tile = 1.0;
    sb.frags = {"http://127.0.0.1/sheet0.jpg"};
    frames.reset(sb);
    frames.want_frame(0.5);
    while (frames.pending() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    if (frames.cached_sheets().size() != 1) {
        state.SkipWithError("the sheet did not arrive");
        return;
    }
    QImage target(screen.size(), QImage::Format_ARGB32_Premultiplied);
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

void BM_ScreenFadeStep(benchmark::State& state) {
    Screen screen;
    screen.theme(THEMES.at("light"));
    screen.show();
    QImage pic(400, 225, QImage::Format_RGB888);
    pic.fill(QColor(40, 90, 160));
    screen.show(pic);
    QImage target(screen.size(), QImage::Format_ARGB32_Premultiplied);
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
