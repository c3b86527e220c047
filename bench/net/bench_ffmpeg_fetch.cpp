// Peak memory of an ffmpeg fetch: an archive of about 80 MB goes from a loopback server to the file,
// through the digest and out of the archive into the two programs. The goal is less than 16 MB above
// the process's own resident size before the fetch; the counters give the figure and its ratio to it.
#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QFile>

#include <cstdint>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <zip.h>

#include "base/paths.h"
#include "engine/upkeep/ffmpeg.h"
#include "tests/support/http_server.h"
#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;
using vorn::test::HttpServer;
using vorn::test::TempDir;

constexpr std::size_t PROGRAM_BYTES = 40u << 20; // two programs, stored: an archive of about 80 MB
constexpr double GOAL_MB = 16.0;
const std::string ARCHIVE_PATH = "/ffmpeg/builds/ffmpeg-release-essentials.zip";

// Incompressible bytes written in small pieces, so making the fixture does not raise the peak either.
void write_noise(const fs::path& p, std::size_t n, std::uint64_t seed) {
    std::ofstream out(p, std::ios::binary);
    std::mt19937_64 rng(seed);
    std::uint64_t buf[8192];
    for (std::size_t done = 0; done < n; done += sizeof buf) {
        for (auto& w : buf)
            w = rng();
        out.write(reinterpret_cast<const char*>(buf),
                  static_cast<std::streamsize>(std::min(sizeof buf, n - done)));
    }
}

struct Fixture {
    TempDir dir;
    HttpServer srv;
    vorn::FfmpegConfig cfg;
    std::size_t archive_bytes = 0;

    Fixture() {
        write_noise(dir / "ffmpeg.bin", PROGRAM_BYTES, 1);
        write_noise(dir / "ffprobe.bin", PROGRAM_BYTES, 2);
        const fs::path zip_path = dir / "release.zip";
        int err = 0;
        zip_t* za = zip_open(zip_path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        const std::pair<std::string, fs::path> entries[] = {
            {"ffmpeg-7.0-essentials_build/bin/" + std::string(vorn::FFMPEG_NAME), dir / "ffmpeg.bin"},
            {"ffmpeg-7.0-essentials_build/bin/" + std::string(vorn::FFPROBE_NAME), dir / "ffprobe.bin"}};
        for (const auto& [name, file] : entries) {
            const auto idx = zip_file_add(za, name.c_str(), zip_source_file(za, file.c_str(), 0, -1), 0);
            zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0);
        }
        zip_close(za);
        archive_bytes = fs::file_size(zip_path);

        QFile f(QString::fromStdString(zip_path.string()));
        f.open(QIODevice::ReadOnly);
        QCryptographicHash h(QCryptographicHash::Sha256);
        h.addData(&f);
        cfg.sha256 = h.result().toHex().toStdString();
        srv.serve_file(ARCHIVE_PATH, zip_path);
        cfg.url = srv.url(ARCHIVE_PATH);
        cfg.dir = dir / "ffmpeg";
    }
};

// Resident sizes from /proc in kB: the current one and the peak since the last reset.
long proc_status_kb(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::stol(line.substr(key.size() + 1));
    return -1;
}

bool reset_peak() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    return static_cast<bool>(out.flush());
}

void BM_FetchPeakMemory(benchmark::State& state) {
    static Fixture fx;
    double worst_mb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(fx.cfg.dir);
        if (!reset_peak()) {
            state.SkipWithError("cannot reset the peak resident size on this system");
            return;
        }
        const long baseline = proc_status_kb("VmRSS");
        state.ResumeTiming();
        const auto got = vorn::fetch_ffmpeg({}, fx.cfg);
        state.PauseTiming();
        const long peak = proc_status_kb("VmHWM");
        if (!got || fs::file_size(fx.cfg.dir / vorn::FFPROBE_NAME) != PROGRAM_BYTES) {
            state.SkipWithError("the fetch did not unpack both programs");
            return;
        }
        worst_mb = std::max(worst_mb, (peak - baseline) / 1024.0);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fx.archive_bytes));
    state.counters["archive_MB"] = static_cast<double>(fx.archive_bytes) / (1 << 20);
    state.counters["peak_above_baseline_MB"] = worst_mb;
    state.counters["ratio_to_16MB_goal"] = worst_mb / GOAL_MB;
}
BENCHMARK(BM_FetchPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
