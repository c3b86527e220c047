// The drawing kit's frame budget. Each benchmark reports "frame_pct": its time as a percentage of a
// 16 ms frame, measured in the same run. Goals: a cached Button repaint under 1 %; the slider strip's
// compose under 10 %. The first mask of a full-width control is reported for reference (it is paid once
// per geometry; a theme fade only ever hits the cache).
#include <chrono>

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "widgets/button.h"
#include "widgets/palette.h"
#include "widgets/shapes.h"

using namespace vorn;

namespace {

constexpr double FRAME_S = 0.016;

// Wall time of the timed loop per iteration, as a percentage of one frame; set when it goes out of scope.
class FrameShare {
public:
    using Clock = std::chrono::steady_clock;
    explicit FrameShare(benchmark::State& s) : state_(s), t0_(Clock::now()) {}
    FrameShare(const FrameShare&) = delete;
    FrameShare& operator=(const FrameShare&) = delete;
    void pause() { paused_at_ = Clock::now(); }
    void resume() { paused_ += Clock::now() - paused_at_; }
    ~FrameShare() {
        const std::chrono::duration<double> busy = Clock::now() - t0_ - paused_;
        if (state_.iterations() > 0)
            state_.counters["frame_pct"] =
                100.0 * busy.count() / static_cast<double>(state_.iterations()) / FRAME_S;
    }

private:
    benchmark::State& state_;
    Clock::time_point t0_, paused_at_;
    Clock::duration paused_{};
};

// The Button's repaint with its look already cached: restyle, one cache lookup, relayout, and the blit of
// the image onto a widget-sized surface (what its paint does before the caption).
void BM_ButtonCachedRepaint(benchmark::State& state) {
    Button b(nullptr, "Download", {.kind = Button::Kind::primary});
    b.resize(676, 40);
    b.theme(THEMES.at("light"));
    QImage target(676, 40, QImage::Format_ARGB32_Premultiplied);
    FrameShare share(state);
    for (auto _ : state) {
        b.redraw();
        QPainter p(&target);
        p.fillRect(target.rect(), b.background());
        p.drawImage(0, 0, b.photo());
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_ButtonCachedRepaint);

// The first mask of a 676 x 40 shape (radius 12), without and with a 1 px ring.
void BM_FirstMask676x40(benchmark::State& state) {
    const int bw = static_cast<int>(state.range(0));
    FrameShare share(state);
    for (auto _ : state) {
        share.pause();
        state.PauseTiming();
        clear_masks();
        state.ResumeTiming();
        share.resume();
        benchmark::DoNotOptimize(masks(676, 40, 12, bw));
    }
}
BENCHMARK(BM_FirstMask676x40)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The range slider's strip: full-width track, the selected span and two grown handles, flattened with
// compose and turned into a shown image, as every drag step does. Arg 0: the span's width varies as in
// a drag (each new width is a new mask, until the drag has visited it); arg 1: a steady look.
Look slider_strip(int w, int xs, int xe, const Palette& t) {
    const int d = 22; // fully grown
    auto handle = [&](int x) {
        const int left = std::clamp(x - d / 2, 0, w - d);
        return ShapePart{left, (24 - d) / 2, d, d, d / 2, t[Role::card], t[Role::accent], 3};
    };
    return {ShapePart{0, 9, w, 6, 3, t[Role::track], {}, 0},
            ShapePart{xs, 9, xe - xs, 6, 3, t[Role::accent], {}, 0}, handle(xs), handle(xe)};
}

void BM_ComposeSliderStrip(benchmark::State& state) {
    const bool steady = state.range(0) == 1;
    const Palette& t = THEMES.at("dark");
    clear_masks();
    int step = 0;
    FrameShare share(state);
    for (auto _ : state) {
        const int xs = steady ? 120 : 11 + step % 300;
        step += 7;
        benchmark::DoNotOptimize(to_toolkit(compose(slider_strip(676, xs, 560, t))));
    }
}
BENCHMARK(BM_ComposeSliderStrip)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
