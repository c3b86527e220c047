// The download queue's costs, each against its goal:
//   BM_QueuedJobMemory  heap taken by each job waiting in the queue (goal under 50 KB a job)
//   BM_OpenListOf500    opening the downloads list over 500 jobs, up to its first paint (goal under
//                       100 ms)
// The waiting jobs sit behind one that never ends (a stand-in engine that sleeps), so nothing downloads.
#include <chrono>
#include <cstdio>
#include <malloc.h>

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "app/downloads/downloadspanel.h"
#include "app/queue/queue.h"
#include "app/queue/queuefile.h"
#include "app/settings/settings.h"
#include "engine/core/runner.h"
#include "tests/support/tempdir.h"
#include "widgets/palette.h"

using namespace vorn;
namespace fs = std::filesystem;

namespace {

QueueConfig sleeping_engine(const vorn::test::TempDir& dir) {
    vorn::test::write_file(dir / "yt-dlp", "#!/bin/sh\nexec sleep 300\n");
    fs::permissions(dir / "yt-dlp", fs::perms::owner_all);
    QueueConfig cfg;
    cfg.engine.ytdlp = dir / "yt-dlp";
    cfg.ffmpeg.dir = dir / "ffmpeg";
    cfg.ffmpeg.url.clear();
    return cfg;
}

DownloadOptions options(const vorn::test::TempDir& dir, int i) {
    DownloadOptions o;
    o.height = 720;
    o.outdir = (dir / "out").string();
    o.rng = std::make_pair(static_cast<long long>(i), static_cast<long long>(i + 30));
    return o;
}

void BM_QueuedJobMemory(benchmark::State& state) {
    vorn::test::TempDir dir;
    constexpr int N = 1000;
    double per_job = 0;
    for (auto _ : state) {
        DownloadQueue q(sleeping_engine(dir));
        q.set_limit(1);
        const std::size_t before = mallinfo2().uordblks;
        for (int i = 0; i < N; ++i)
            q.add("https://www.example.com/watch?v=" + std::to_string(1000000 + i),
                  "A video title of an ordinary length, number " + std::to_string(i), options(dir, i));
        per_job = static_cast<double>(mallinfo2().uordblks - before) / N;
        for (const QueuedJob& j : q.jobs())
            q.cancel(j.id);
    }
    kill_all_engine_children();
    state.counters["bytes_per_job"] = per_job;
    state.counters["percent_of_50KB"] = 100 * per_job / (50 * 1024);
}
BENCHMARK(BM_QueuedJobMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpenListOf500(benchmark::State& state) {
    vorn::test::TempDir dir;
    std::vector<QueuedJob> jobs;
    for (int i = 0; i < 500; ++i) {
        QueuedJob j;
        j.link = "https://www.example.com/watch?v=" + std::to_string(i);
        j.title = "Finished video number " + std::to_string(i);
        j.options = options(dir, i);
        char part[32];
        std::snprintf(part, sizeof part, ".vorn-%016x", i);
        j.part_dir = part;
        j.state = i % 3 == 0 ? JobState::done : i % 3 == 1 ? JobState::failed : JobState::cancelled;
        jobs.push_back(j);
    }
    QueueConfig cfg = sleeping_engine(dir);
    cfg.file = dir / "queue.json";
    save_settings(cfg.file, queue_to_json(jobs, 2, false));
    DownloadQueue q(cfg);
    q.restore();
    QWidget owner;
    owner.resize(720, 600);
    owner.show();
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto* panel = new DownloadsPanel(&owner, THEMES.at("light"), nullptr, &q);
        (void)panel->grab(); // renders every row in view, whether or not the window system shows it yet
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        delete panel;
        state.ResumeTiming();
    }
    const double each = total / static_cast<double>(state.iterations());
    state.counters["percent_of_100ms"] = 100 * each / 0.1;
}
BENCHMARK(BM_OpenListOf500)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
