#pragma once
// Shared pieces of the engine tests: a stand-in yt-dlp and a job sink that records what a job reported.
// ScopedEnv (tests/support) comes along for the tests of the PATH lookups themselves.
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/job/job.h"
#include "tests/support/scoped_env.h"
#include "tests/support/tempdir.h"

namespace vorn::test {

// A program called yt-dlp, made of the given shell script body, that a call runs when given env().
class FakeEngine {
public:
    explicit FakeEngine(const std::string& script_body);
    const std::filesystem::path& program() const { return exe_; }
    EngineEnv env() const; // runs this program and nothing else changed

private:
    TempDir dir_;
    std::filesystem::path exe_;
};

struct JobEvent {
    std::string kind; // "status:<kind>", "progress" or "enable"
    std::string text;
    double pct = 0;
};

// Records a job's reports in order; safe to call from any thread. Copies share one record.
class Recorder {
public:
    JobSink sink();
    std::vector<JobEvent> events() const;
    std::vector<std::string> statuses() const; // texts of every status report, in order
    std::vector<double> progress() const;      // every progress value, in order
    std::string last_status() const;
    std::string last_kind() const; // kind of the last status
    int enables() const;

private:
    struct State {
        std::mutex m;
        std::vector<JobEvent> events;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Options for a download into dir with the given choices.
DownloadOptions options_in(const std::filesystem::path& dir, int height = 1080,
                           const std::string& vcodec = "H.264 (most compatible)",
                           const std::string& acodec = "AAC (most compatible)",
                           const std::string& abitrate = "Best available", bool audio_only = false,
                           std::optional<std::pair<long long, long long>> rng = std::nullopt);

// Files directly in a folder.
std::vector<std::filesystem::path> files_in(const std::filesystem::path& dir);

// Processes whose process group is one of these.
std::vector<long> processes_in_groups(const std::vector<long long>& groups);

} // namespace vorn::test
