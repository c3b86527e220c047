// Fragmented streams over a link with real latency. An HLS video of many two-second fragments is served by
// a loopback server that waits 100 ms before every answer and caps both each connection's rate and
// the rate of all connections together, as a distant server behind a limited line would. Every iteration
// runs ours and the bare command line alternately, each going first every other time.
//   BM_Fragments:        run() with the default options against bare yt-dlp of the same format with its
//                        own defaults. "speedup" = bare / ours (goal: at least 4); "over_floor" = ours over
//                        the floor the link sets, total bytes / total cap (goal: at most 1.3).
//   BM_FragmentsAt/N:    run() fetching N fragments at once, with its "over_floor"; how the default was
//                        chosen.
//   BM_SingleFile:       run() of a plain single-file download with the default options against the same
//                        command line without fragments fetched at once (goal: "ratio" at most 1.03).
//
// By default the video has 12 fragments, so the run that keeps the benchmark from rotting is short; with
// VORN_BENCH_FRAGMENTS=300 it is the figure of the goal. The fragments are made by ffmpeg once a run.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "engine/core/format.h"
#include "engine/core/runner.h"
#include "engine/job/job.h"
#include "engine/upkeep/ffmpeg.h"
#include "tests/fixtures/media.h"
#include "tests/fixtures/site.h"
#include "tests/support/tempdir.h"

using namespace vorn;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

namespace {

constexpr auto LATENCY = std::chrono::milliseconds(100);
constexpr double CONNECTION_CAP = 1.0 * 1024 * 1024; // bytes a second, each connection
constexpr double TOTAL_CAP = 4.0 * 1024 * 1024;      // bytes a second, all connections together
constexpr std::size_t CHUNK = 16 * 1024;
constexpr int FRAGMENT_SECONDS = 2; // about 200 KB each

int fragment_count() {
    const char* v = std::getenv("VORN_BENCH_FRAGMENTS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 12;
}

// One shared line: every chunk of every answer reserves its time on it, so together they never pass the
// total cap, and each answer also keeps to its own connection's cap.
class Line {
public:
    Clock::time_point reserve(std::size_t bytes) {
        std::lock_guard lock(mutex_);
        const auto now = Clock::now();
        next_ = std::max(next_, now) +
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bytes / TOTAL_CAP));
        return next_;
    }

private:
    std::mutex mutex_;
    Clock::time_point next_ = Clock::now();
};

// The fragments and their playlist, made once.
struct Hls {
    test::TempDir dir;
    std::uintmax_t bytes = 0; // every fragment together

    explicit Hls(int fragments) {
        const std::string seconds = std::to_string(fragments * FRAGMENT_SECONDS);
        const int rc = test::run_program("ffmpeg",
                                         {"-v",
                                          "error",
                                          "-f",
                                          "lavfi",
                                          "-i",
                                          "testsrc2=size=426x240:rate=25",
                                          "-f",
                                          "lavfi",
                                          "-i",
                                          "sine=frequency=440:sample_rate=48000",
                                          "-t",
                                          seconds,
                                          "-vf",
                                          "noise=alls=12:allf=t",
                                          "-c:v",
                                          "libx264",
                                          "-preset",
                                          "ultrafast",
                                          "-b:v",
                                          "700k",
                                          "-g",
                                          "50",
                                          "-keyint_min",
                                          "50",
                                          "-sc_threshold",
                                          "0",
                                          "-c:a",
                                          "aac",
                                          "-b:a",
                                          "96k",
                                          "-f",
                                          "hls",
                                          "-hls_time",
                                          std::to_string(FRAGMENT_SECONDS),
                                          "-hls_list_size",
                                          "0",
                                          "-hls_segment_filename",
                                          (dir / "seg%04d.ts").string(),
                                          (dir / "index.m3u8").string()},
                                         nullptr, 600000);
        if (rc != 0)
            throw std::runtime_error("ffmpeg could not make the HLS fragments");
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.path().extension() == ".ts")
                bytes += e.file_size();
    }
};

// The distant server: latency before every answer, then the body in chunks at the capped rates.
class SlowServer {
public:
    explicit SlowServer(const fs::path& root) : root_(root) {
        // Each waiting answer holds a thread; enough for any number of fragments fetched at once here.
        server_.new_task_queue = [] { return new httplib::ThreadPool(64); };
        server_.Get(R"(/hls/([A-Za-z0-9_.]+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::this_thread::sleep_for(LATENCY);
            const fs::path file = root_ / req.matches[1].str();
            if (!fs::is_regular_file(file)) {
                res.status = 404;
                return;
            }
            auto body = std::make_shared<std::string>(test::read_file(file));
            const auto start = Clock::now();
            res.set_content_provider(
                body->size(), file.extension() == ".m3u8" ? "application/vnd.apple.mpegurl" : "video/mp2t",
                [this, body, start](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    const std::size_t n = std::min(length, CHUNK);
                    const auto own =
                        start + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>((offset + n) / CONNECTION_CAP));
                    std::this_thread::sleep_until(std::max(own, line_.reserve(n)));
                    return sink.write(body->data() + offset, n);
                });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0)
            throw std::runtime_error("the slow server could not bind a port");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~SlowServer() {
        server_.stop();
        thread_.join();
    }
    std::string playlist() const { return "http://127.0.0.1:" + std::to_string(port_) + "/hls/index.m3u8"; }

private:
    fs::path root_;
    Line line_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

struct Fixture {
    Hls hls{fragment_count()};
    SlowServer server{hls.dir.path()};
    std::string link;
    double floor_s = 0;

    Fixture() {
        json format = {{"format_id", "hls-240"},
                       {"url", server.playlist()},
                       {"manifest_url", server.playlist()},
                       {"protocol", "m3u8_native"},
                       {"ext", "mp4"},
                       {"vcodec", "avc1.64000d"},
                       {"acodec", "mp4a.40.2"},
                       {"width", 426},
                       {"height", 240},
                       {"fps", 25}};
        test::MediaSite::shared().put_video("hls-bench", {{"title", "Loopback HLS"},
                                                          {"duration", fragment_count() * FRAGMENT_SECONDS},
                                                          {"formats", {format}}});
        link = test::MediaSite::shared().watch_url("hls-bench");
        floor_s = static_cast<double>(hls.bytes) / TOTAL_CAP;
    }
    static Fixture& shared() {
        static Fixture f;
        return f;
    }
};

// Runs yt-dlp with exactly these arguments in workdir and waits, in an environment that knows the site.
void bare(const std::vector<std::string>& args, const fs::path& workdir) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : test::MediaSite::engine_env().extra_env)
        env.insert(QString::fromStdString(name), QString::fromStdString(value));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QString::fromStdString(workdir.string()));
    p.setProgram(QString::fromStdString(find_engine()->string()));
    QStringList q;
    for (const auto& a : args)
        q << QString::fromStdString(a);
    p.setArguments(q);
    p.start();
    if (!p.waitForStarted(-1) || !p.waitForFinished(-1) || p.exitCode() != 0)
        throw std::runtime_error("bare yt-dlp failed: " + p.readAllStandardError().toStdString());
}

// A download folder of its own for every run, and the job with a sink that remembers how it ended.
class Runs {
public:
    DownloadOptions fresh() {
        const fs::path d = root_ / std::to_string(n_++);
        fs::create_directories(d);
        DownloadOptions o;
        o.height = 240;
        o.outdir = d.string();
        return o;
    }
    void ours(const std::string& link, const DownloadOptions& o) {
        JobSink sink;
        std::string last;
        sink.status = [&](const std::string& text, const std::string&) { last = text; };
        run(link, o, sink, test::MediaSite::engine_env());
        if (last.rfind("Done", 0) != 0)
            throw std::runtime_error("download failed: " + last);
    }

private:
    test::TempDir root_;
    int n_ = 0;
};

template <class Fn> double timed(Fn&& fn) {
    const auto t0 = Clock::now();
    fn();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Runs both alternately, each going first every other time; reports their means and their ratio.
template <class Ours, class Theirs> void compare(benchmark::State& state, Ours ours, Theirs theirs) {
    double t_ours = 0, t_theirs = 0;
    bool ours_first = true;
    for (auto _ : state) {
        if (ours_first) {
            t_ours += timed(ours);
            t_theirs += timed(theirs);
        } else {
            t_theirs += timed(theirs);
            t_ours += timed(ours);
        }
        ours_first = !ours_first;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_s"] = t_ours / n;
    state.counters["bare_s"] = t_theirs / n;
    state.counters["ratio"] = t_ours / t_theirs;
}

void BM_Fragments(benchmark::State& state) {
    Fixture& f = Fixture::shared();
    const auto ffmpeg = have_ffmpeg();
    if (!ffmpeg) {
        state.SkipWithError("no ffmpeg");
        return;
    }
    Runs runs;
    compare(
        state, [&] { runs.ours(f.link, runs.fresh()); },
        [&] {
            bare({"--ignore-config", "-f", "hls-240", "--ffmpeg-location", ffmpeg->parent_path().string(),
                  "--", f.link},
                 runs.fresh().outdir);
        });
    state.counters["speedup"] = state.counters["bare_s"] / state.counters["ours_s"];
    state.counters["floor_s"] = f.floor_s;
    state.counters["over_floor"] = state.counters["ours_s"] / f.floor_s;
    state.counters["fragments"] = fragment_count();
}

void BM_FragmentsAt(benchmark::State& state) {
    Fixture& f = Fixture::shared();
    Runs runs;
    double total = 0;
    for (auto _ : state) {
        DownloadOptions o = runs.fresh();
        o.output.fragments = static_cast<int>(state.range(0));
        total += timed([&] { runs.ours(f.link, o); });
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["ours_s"] = mean;
    state.counters["over_floor"] = mean / f.floor_s;
}

void BM_SingleFile(benchmark::State& state) {
    const std::string link = test::MediaSite::shared().watch_url("clip");
    const auto ffmpeg = have_ffmpeg();
    if (!ffmpeg) {
        state.SkipWithError("no ffmpeg");
        return;
    }
    Runs runs;
    compare(
        state, [&] { runs.ours(link, runs.fresh()); },
        [&] {
            const DownloadOptions o = runs.fresh();
            std::vector<std::string> args = engine_base_args();
            std::vector<std::string> opts = download_args(o, ffmpeg->parent_path());
            const auto n = std::find(opts.begin(), opts.end(), "--concurrent-fragments");
            if (n == opts.end())
                throw std::runtime_error("the download options no longer fetch fragments at once");
            opts.erase(n, n + 2);
            args.insert(args.end(), opts.begin(), opts.end());
            args.insert(args.end(), {"--", link});
            bare(args, o.outdir);
        });
}

BENCHMARK(BM_Fragments)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FragmentsAt)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SingleFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
