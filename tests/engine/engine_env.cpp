/*
 * Builds what the engine tests share: a script posing as yt-dlp, a recorder for a job's reports,
 * default options, and lookups of files and processes. The recorder's sink appends to one list
 * under a mutex, and the query methods work on a copy of that list, so a test may ask while a job
 * is still reporting. The process lookup reads /proc and so depends on Linux.
 */
#include "tests/engine/engine_env.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "tests/support/fake_release.h"

namespace vorn::test {

namespace fs = std::filesystem;

// The header declares dir_ before exe_, so the folder exists when the program is written into it.
// Swapping the two members would break this.
FakeEngine::FakeEngine(const std::string& script_body) : exe_(write_program(dir_ / "yt-dlp", script_body)) {}

EngineEnv FakeEngine::env() const {
    EngineEnv env;
    env.ytdlp = exe_;
    return env;
}

JobSink Recorder::sink() {
    JobSink s;
    // The callbacks hold their own share of the record, so a job may still report after the
    // Recorder is gone.
    auto st = state_;
    s.status = [st](const std::string& text, const std::string& kind) {
        std::lock_guard<std::mutex> lock(st->m);
        st->events.push_back({"status:" + kind, text, 0});
    };
    s.progress = [st](double pct) {
        std::lock_guard<std::mutex> lock(st->m);
        st->events.push_back({"progress", "", pct});
    };
    s.enable_button = [st] {
        std::lock_guard<std::mutex> lock(st->m);
        st->events.push_back({"enable", "", 0});
    };
    return s;
}

std::vector<JobEvent> Recorder::events() const {
    std::lock_guard<std::mutex> lock(state_->m);
    return state_->events;
}

std::vector<std::string> Recorder::statuses() const {
    std::vector<std::string> out;
    for (const auto& e : events())
        if (e.kind.rfind("status:", 0) == 0)
            out.push_back(e.text);
    return out;
}

std::vector<double> Recorder::progress() const {
    std::vector<double> out;
    for (const auto& e : events())
        if (e.kind == "progress")
            out.push_back(e.pct);
    return out;
}

std::string Recorder::last_status() const {
    // Takes one copy and asks it twice, so a report arriving in between cannot matter.
    auto s = statuses();
    return s.empty() ? std::string() : s.back();
}

// Cuts the 7 characters of "status:" off, so "status:ok" gives "ok". Without any status the result
// is empty.
std::string Recorder::last_kind() const {
    std::string kind;
    for (const auto& e : events())
        if (e.kind.rfind("status:", 0) == 0)
            kind = e.kind.substr(7);
    return kind;
}

int Recorder::enables() const {
    int n = 0;
    for (const auto& e : events())
        n += e.kind == "enable";
    return n;
}

DownloadOptions options_in(const fs::path& dir, int height, const std::string& vcodec,
                           const std::string& acodec, const std::string& abitrate, bool audio_only,
                           std::optional<std::pair<long long, long long>> rng) {
    DownloadOptions o;
    o.height = height;
    o.vcodec = vcodec;
    o.acodec = acodec;
    o.abitrate = abitrate;
    o.audio_only = audio_only;
    o.outdir = dir.string();
    o.rng = rng;
    return o;
}

std::vector<fs::path> files_in(const fs::path& dir) {
    std::vector<fs::path> out;
    // With an error code, a folder that cannot be read gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file())
            out.push_back(e.path());
    return out;
}

std::vector<long> processes_in_groups(const std::vector<long long>& groups) {
    std::vector<long> out;
    for (const auto& e : fs::directory_iterator("/proc")) {
        const std::string name = e.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream in(e.path() / "stat");
        std::string line;
        // A process can end between the listing and this read; it is then skipped.
        if (!std::getline(in, line))
            continue;
        // Fields after the command name (which is in parentheses and may hold spaces):
        // state ppid pgrp ...
        const auto close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        // Skips the parenthesis and the space after it. For "12 (a) b) S 1 40" the last
        // parenthesis is the one after b, which leaves state S, parent 1 and group 40.
        std::istringstream rest(line.substr(close + 2));
        std::string state;
        long ppid = 0, pgrp = 0;
        rest >> state >> ppid >> pgrp;
        if (state == "Z")
            continue; // already dead, only waiting to be reaped
        // A group listed twice in the argument would report its processes twice.
        for (long long g : groups)
            if (pgrp == g)
                out.push_back(std::stol(name));
    }
    return out;
}

} // namespace vorn::test
