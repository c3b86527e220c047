// The engine look-up at start with a warm version record: every candidate (a yt-dlp in the engine
// folder, one beside the program, the system one on PATH, a Deno in the engine folder and node on PATH)
// has been asked once, so the look-up only reads the record and the files' sizes and times. Reports
// "ratio": the look-up's time over the 5 ms a start may spend on it (goal: below 1), and "probes", the
// --version children it ran (goal: 0).
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "engine/upkeep/enginefind.h"
#include "tests/support/fake_release.h"
#include "tests/support/tempdir.h"

using namespace vorn;
namespace fs = std::filesystem;

namespace {

void BM_WarmEngineLookUp(benchmark::State& state) {
    test::TempDir root;
    test::write_program(root / "engine/yt-dlp", test::version_script("2026.11.30"));
    test::write_program(root / "app/yt-dlp", test::version_script("2025.01.01"));
    test::write_program(root / "engine/deno", test::deno_script("2.1.4"));
    EngineSearch s;
    s.engine_dir = root / "engine";
    s.app_dir = root / "app";
    s.path_value = "/usr/local/bin:/usr/bin:/bin";
    s.records = root / "engine-versions.json";
    look_up_engine(s); // warms the record
    int probes = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const EngineLookup l = look_up_engine(s);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        probes += l.probes;
        if (!l.engine)
            throw std::runtime_error("no engine found");
        benchmark::DoNotOptimize(l);
    }
    state.counters["ratio"] = seconds / static_cast<double>(state.iterations()) / 0.005;
    state.counters["probes"] = probes;
}
BENCHMARK(BM_WarmEngineLookUp)->Unit(benchmark::kMicrosecond);

} // namespace
