// What the engine bridge adds to yt-dlp itself. Each benchmark runs one of our operations and the bare
// yt-dlp command line it stands for, alternately in every iteration so drift of the machine hits both
// alike, and reports "ratio": our time over the bare time, measured in the same run.
//   BM_ExtractInfo:   extract_info, every format choice resolved in the same run, against
//                     `yt-dlp --dump-single-json LINK`                               (goal: at most 1.10)
//   BM_Download:      run() of a whole 240p video against the bare command line with
//                     the same options                                               (goal: at most 1.03)
// The link is a watch page of the loopback media site, so the network costs nothing; yt-dlp's own start
// (about half a second) dominates every figure.
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <benchmark/benchmark.h>

#include "engine/core/load.h"
#include "engine/core/runner.h"
#include "engine/job/job.h"
#include "engine/upkeep/ffmpeg.h"
#include "tests/fixtures/site.h"
#include "tests/support/tempdir.h"

using namespace vorn;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Runs yt-dlp with exactly these arguments and waits; what a user would type, in an environment that
// knows the site.
void bare(const QStringList& args, const fs::path& workdir = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : test::MediaSite::engine_env().extra_env)
        env.insert(QString::fromStdString(name), QString::fromStdString(value));
    p.setProcessEnvironment(env);
    if (!workdir.empty())
        p.setWorkingDirectory(QString::fromStdString(workdir.string()));
    p.setProgram(QString::fromStdString(find_engine()->string()));
    p.setArguments(args);
    p.start();
    if (!p.waitForStarted(-1) || !p.waitForFinished(-1) || p.exitCode() != 0)
        throw std::runtime_error("bare yt-dlp failed: " + p.readAllStandardError().toStdString());
    p.readAllStandardOutput();
}

QStringList qlist(const std::vector<std::string>& v) {
    QStringList out;
    for (const auto& s : v)
        out << QString::fromStdString(s);
    return out;
}

// Times `ours` and `theirs` alternately, each going first every other time; reports both means and their
// ratio.
template <class Ours, class Theirs> void compare(benchmark::State& state, Ours ours, Theirs theirs) {
    std::chrono::duration<double> t_ours{0}, t_theirs{0};
    bool ours_first = true;
    const auto timed = [](auto& fn, std::chrono::duration<double>& total) {
        const auto t0 = Clock::now();
        fn();
        total += Clock::now() - t0;
    };
    for (auto _ : state) {
        if (ours_first) {
            timed(ours, t_ours);
            timed(theirs, t_theirs);
        } else {
            timed(theirs, t_theirs);
            timed(ours, t_ours);
        }
        ours_first = !ours_first;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_s"] = t_ours.count() / n;
    state.counters["bare_s"] = t_theirs.count() / n;
    state.counters["ratio"] = t_ours.count() / t_theirs.count();
}

void BM_ExtractInfo(benchmark::State& state) {
    const std::string link = test::MediaSite::shared().watch_url("clip");
    compare(
        state, [&] { benchmark::DoNotOptimize(extract_info(link, test::MediaSite::engine_env())); },
        [&] {
            bare({"--dump-single-json", QString::fromStdString(link)});
        });
}

void BM_Download(benchmark::State& state) {
    const std::string link = test::MediaSite::shared().watch_url("clip");
    test::TempDir root;
    const auto ffmpeg = have_ffmpeg();
    if (!ffmpeg) {
        state.SkipWithError("no ffmpeg");
        return;
    }
    int n = 0;
    const auto fresh = [&] {
        const fs::path d = root / std::to_string(n++);
        fs::create_directories(d);
        DownloadOptions o;
        o.height = 240;
        o.outdir = d.string();
        return o;
    };
    JobSink sink;
    std::string last;
    sink.status = [&](const std::string& text, const std::string&) { last = text; };
    compare(
        state,
        [&] {
            run(link, fresh(), sink, test::MediaSite::engine_env());
            if (last.rfind("Done", 0) != 0)
                throw std::runtime_error("download failed: " + last);
        },
        [&] {
            std::vector<std::string> args = engine_base_args();
            const DownloadOptions o = fresh();
            const auto opts = download_args(o, ffmpeg->parent_path());
            args.insert(args.end(), opts.begin(), opts.end());
            args.insert(args.end(), {"--", link});
            bare(qlist(args), o.outdir);
        });
}

BENCHMARK(BM_ExtractInfo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Download)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
