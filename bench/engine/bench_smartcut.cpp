// An exact section at stream-copy speed. One benchmark downloads the same section of an H.264 video from
// the loopback site three ways, one after another in every iteration so drift of the machine hits all
// alike:
//   exact:    run() of the section: a stream-copy fetch from the key frame before it, then the ends
//             re-encoded and the groups between copied, checked by decoding the ends and the joins
//   keyframe: yt-dlp's own section download with a stream copy, which starts at a key frame (inexact)
//   reencode: yt-dlp's section download with forced key frames, which re-encodes the whole section
// Counters: the mean seconds of each; "vs_keyframe" = exact / keyframe (goal: at most 1.5) and
// "speedup" = reencode / exact (goal: at least 10); "head_db" and "tail_db", the PSNR of the re-encoded
// ends against the source's pictures. The CPU seconds of each way (this process, its children and theirs)
// bound what any schedule can reach: "cpu_floor" is the exact way's CPU time spread over every core with
// nothing idle, as a multiple of the key-frame copy's time.
//
// By default the video is 20 s of 240p, so the run that keeps the benchmark from rotting is short. With
// VORN_BENCH_1080P=1 it is the figure of the goal: a 60 s section (5-65 s, both ends 1 s inside a group)
// of a 70 s 1920 x 1080 video at 25 pictures a second with a key frame every 2 s. The video is made by
// ffmpeg once and kept beside the site's media.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <stdexcept>

#include <sys/resource.h>
#include <thread>

#include <benchmark/benchmark.h>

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

struct Size {
    int width, height, seconds, from, to;
};

Size size() {
    const char* big = std::getenv("VORN_BENCH_1080P");
    if (big && std::string(big) == "1")
        return {1920, 1080, 70, 5, 65};
    return {426, 240, 20, 5, 15};
}

std::string media_name(const Size& s) {
    return "bench-" + std::to_string(s.height) + "p-" + std::to_string(s.seconds) + "s.mp4";
}

// The source video, made once: a key frame exactly every 2 s, B-frames, AAC sound.
fs::path source(const Size& s) {
    const fs::path file = test::site_media_dir() / media_name(s);
    if (fs::exists(file))
        return file;
    const fs::path part = file.string() + ".making.mp4";
    const std::string d = std::to_string(s.seconds);
    std::string out;
    const int rc = test::run_program(
        "ffmpeg",
        {"-v",
         "error",
         "-y",
         "-f",
         "lavfi",
         "-i",
         "testsrc2=s=" + std::to_string(s.width) + "x" + std::to_string(s.height) + ":r=25:d=" + d,
         "-f",
         "lavfi",
         "-i",
         "sine=f=440:d=" + d + ":sample_rate=48000",
         "-c:v",
         "libx264",
         "-preset",
         "veryfast",
         "-g",
         "50",
         "-keyint_min",
         "50",
         "-sc_threshold",
         "0",
         "-pix_fmt",
         "yuv420p",
         "-c:a",
         "aac",
         "-b:a",
         "128k",
         "-movflags",
         "+faststart",
         part.string()},
        &out, 30 * 60 * 1000);
    if (rc != 0)
        throw std::runtime_error("ffmpeg could not make the benchmark's video: " + out);
    fs::rename(part, file);
    return file;
}

json record(const Size& s, const fs::path& file) {
    return {{"id", "bench"},
            {"title", "Bench"},
            {"duration", s.seconds},
            {"formats", json::array({{{"format_id", "muxed"},
                                      {"ext", "mp4"},
                                      {"vcodec", "avc1.640028"},
                                      {"acodec", "mp4a.40.2"},
                                      {"width", s.width},
                                      {"height", s.height},
                                      {"fps", 25},
                                      {"url", "/media/" + file.filename().string()},
                                      {"filesize", fs::file_size(file)}}})}};
}

// The mean PSNR of `count` pictures of a against b's from `b_first` on, as ffmpeg's psnr filter gives it.
double psnr(const fs::path& a, int a_first, const fs::path& b, int b_first, int count) {
    const auto pick = [count](int first, const char* in, const char* out) {
        return std::string(in) + "trim=start_frame=" + std::to_string(first) +
               ":end_frame=" + std::to_string(first + count) + ",setpts=PTS-STARTPTS" + out;
    };
    std::string out;
    test::run_program("ffmpeg",
                      {"-nostdin", "-i", a.string(), "-i", b.string(), "-filter_complex",
                       pick(a_first, "[0:v]", "[a];") + pick(b_first, "[1:v]", "[b];") + "[a][b]psnr", "-f",
                       "null", "-"},
                      &out, 10 * 60 * 1000);
    std::smatch m;
    if (std::regex_search(out, m,
                          std::regex("PSNR y:[0-9.inf]+ u:[0-9.inf]+ v:[0-9.inf]+ average:([0-9.]+)")))
        return std::stod(m[1]);
    return 0;
}

// CPU seconds spent so far by this process and every child it has waited for, with theirs.
double cpu_seconds() {
    double total = 0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage u{};
        getrusage(who, &u);
        total += static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
                 static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    }
    return total;
}

DownloadOptions options(const Size& s, const fs::path& dir) {
    return download_options(std::to_string(s.height) + "p", "H.264 (most compatible)",
                            "AAC (most compatible)", "Best available", false, dir.string(),
                            std::make_pair<long long, long long>(s.from, s.to), dir);
}

void BM_ExactSection(benchmark::State& state) {
    const Size s = size();
    const fs::path src = source(s);
    test::MediaSite& site = test::MediaSite::shared();
    site.put_video("bench", record(s, src));
    const std::string url = site.watch_url("bench");
    const EngineEnv env = test::MediaSite::engine_env();
    FfmpegConfig cfg;
    const auto ffmpeg = have_ffmpeg(cfg);
    if (!ffmpeg)
        throw std::runtime_error("no ffmpeg");
    EngineEnv fetch_env = env;
    fetch_env.ffmpeg_dir = ffmpeg->parent_path();

    std::chrono::duration<double> exact{0}, keyframe{0}, reencode{0};
    double exact_cpu = 0, keyframe_cpu = 0;
    fs::path kept;
    test::TempDir keep;
    for (auto _ : state) {
        {
            test::TempDir out;
            DownloadOptions o = options(s, out.path());
            std::string last;
            JobSink sink;
            sink.status = [&last](const std::string& text, const std::string&) { last = text; };
            const double c0 = cpu_seconds();
            const auto t0 = Clock::now();
            const JobResult r = run(url, o, sink, env, cfg);
            exact += Clock::now() - t0;
            exact_cpu += cpu_seconds() - c0;
            if (r.end != JobEnd::done || last.find("cut exactly") == std::string::npos)
                throw std::runtime_error("the exact cut did not end as one: " + last);
            kept = keep.path() / "exact.mp4";
            fs::copy_file(r.filepath, kept, fs::copy_options::overwrite_existing);
        }
        const auto bare = [&](bool forced, std::chrono::duration<double>& total, double* cpu) {
            test::TempDir out;
            DownloadOptions o = options(s, out.path());
            std::vector<std::string> args = download_args(o, fetch_env.ffmpeg_dir);
            if (forced)
                args.push_back("--force-keyframes-at-cuts");
            const double c0 = cpu_seconds();
            const auto t0 = Clock::now();
            const EngineOutput r = run_engine(
                fetch_env, args, url, [](std::string_view) {}, out.path());
            total += Clock::now() - t0;
            if (cpu)
                *cpu += cpu_seconds() - c0;
            if (r.exit_code != 0)
                throw std::runtime_error("yt-dlp failed: " + r.err);
        };
        bare(false, keyframe, &keyframe_cpu);
        bare(true, reencode, nullptr);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["exact_s"] = exact.count() / n;
    state.counters["keyframe_s"] = keyframe.count() / n;
    state.counters["reencode_s"] = reencode.count() / n;
    state.counters["vs_keyframe"] = exact.count() / keyframe.count();
    state.counters["speedup"] = reencode.count() / exact.count();
    state.counters["exact_cpu_s"] = exact_cpu / n;
    state.counters["keyframe_cpu_s"] = keyframe_cpu / n;
    state.counters["cpu_floor"] =
        exact_cpu / std::max(1u, std::thread::hardware_concurrency()) / keyframe.count();
    // The re-encoded ends: the first second (up to the first key frame) and the last.
    const int fps = 25, pictures = (s.to - s.from) * fps;
    state.counters["head_db"] = psnr(kept, 0, src, s.from * fps, fps);
    state.counters["tail_db"] = psnr(kept, pictures - fps, src, s.to * fps - fps, fps);
}
BENCHMARK(BM_ExactSection)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
