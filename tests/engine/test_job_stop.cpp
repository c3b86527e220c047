// Stopping a running download: a cancel removes exactly what the job made and nothing that was there
// before, a pause keeps the partial files and a resumed job ends with the same file a straight one
// gives; either stops the engine's whole process group within a second. The slowly served record keeps
// a download running long enough to be caught.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <map>
#include <set>
#include <thread>

#include "engine/core/runner.h"
#include "engine/job/job.h"
#include "tests/engine/engine_env.h"
#include "tests/fixtures/media.h"
#include "tests/fixtures/site.h"
#include "tests/support/param_name.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::MediaSite;
using test::Recorder;
using namespace std::chrono_literals;

constexpr const char* PART_DIR = ".vorn-00000000000000a1";

FfmpegConfig no_fetch(const fs::path& empty_dir) {
    FfmpegConfig cfg;
    cfg.dir = empty_dir;
    cfg.url.clear();
    return cfg;
}

// Every file under dir (recursively) with its bytes, to compare a folder before and after.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            out[fs::relative(e.path(), dir).string()] = test::read_file(e.path());
    return out;
}

// Files a job would write into the output folder if its partial files went there, made beforehand with
// the very names yt-dlp uses, plus an unrelated one.
void plant_lookalikes(const fs::path& dir) {
    test::write_file(dir / "Loopback clip.fv240.mp4.part", "the user's own bytes");
    test::write_file(dir / "Loopback clip.fv240.mp4.ytdl", "{}");
    test::write_file(dir / "Loopback clip_1-4s.mp4.part", "more of the user's bytes");
    test::write_file(dir / "notes.txt", "keep me");
}

// A job on its own thread whose groups are collected while it runs.
class Running {
public:
    Running(const std::string& link, DownloadOptions o, const fs::path& ffmpeg_dir, const StopSignal* stop) {
        JobControl ctl{stop, PART_DIR};
        result_ = std::async(std::launch::async, [this, link, o, ffmpeg_dir, ctl] {
            return run(link, o, rec_.sink(), MediaSite::engine_env(), no_fetch(ffmpeg_dir), ctl);
        });
    }
    // Waits until pred holds for the reports so far, collecting the engine groups meanwhile.
    bool wait_for(const std::function<bool(const Recorder&)>& pred, std::chrono::seconds limit = 120s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            for (long long g : running_engine_groups())
                groups_.insert(g);
            if (pred(rec_))
                return true;
            if (result_.wait_for(10ms) == std::future_status::ready)
                return pred(rec_);
        }
        return false;
    }
    JobResult result() { return result_.get(); }
    std::chrono::milliseconds stop_time(StopSignal& stop, StopReason why) {
        const auto t0 = std::chrono::steady_clock::now();
        stop.request(why);
        result_.wait();
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
    }
    std::vector<long long> groups() const { return {groups_.begin(), groups_.end()}; }
    const Recorder& rec() const { return rec_; }

private:
    Recorder rec_;
    std::set<long long> groups_;
    std::future<JobResult> result_;
};

bool moving(const Recorder& r) {
    for (double p : r.progress())
        if (p > 0 && p < 100)
            return true;
    return false;
}

// Whether every process of the groups has ended within a second of the stop. A SIGKILL to a group is
// delivered at once but each process takes a moment to die; one still there after a second was missed.
bool groups_gone(const std::vector<long long>& groups) {
    const auto end = std::chrono::steady_clock::now() + 1s;
    while (!test::processes_in_groups(groups).empty()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

struct CancelCase {
    const char* what;
    std::optional<std::pair<long long, long long>> rng;
    bool before_start;
    const char* id = "slow"; // the site's record
    bool in_cut = false;     // once the job has begun cutting the fetched section
};

bool cutting(const Recorder& r) {
    for (const std::string& s : r.statuses())
        if (s.rfind("Cutting...", 0) == 0)
            return true;
    return false;
}

// ctest lists a row by its words, not its bytes.
void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.what;
}

class CancelAt : public testing::TestWithParam<CancelCase> {
protected:
    test::TempDir out_, ffmpeg_dir_;
};

TEST_P(CancelAt, StopsTheGroupAndLeavesTheFolderAsItWas) {
    const CancelCase& c = GetParam();
    plant_lookalikes(out_.path());
    const auto before = snapshot(out_.path());
    StopSignal stop;
    if (c.before_start)
        stop.request(StopReason::cancel);
    const DownloadOptions o = test::options_in(out_.path(), 240, "H.264 (most compatible)",
                                               "AAC (most compatible)", "Best available", false, c.rng);
    Running job(MediaSite::shared().watch_url(c.id), o, ffmpeg_dir_.path(), &stop);
    if (!c.before_start) {
        // Mid-stream for the whole video; for a section, once ffmpeg's fetch has reported a position, or
        // once the fetched section is being cut, when the ffmpeg at work is the job's own.
        ASSERT_TRUE(job.wait_for(c.in_cut ? cutting : moving)) << c.what;
        ASSERT_FALSE(job.groups().empty());
        EXPECT_TRUE(fs::exists(out_.path() / PART_DIR)) << c.what;
        EXPECT_LT(job.stop_time(stop, StopReason::cancel), 1000ms) << c.what;
    }
    EXPECT_EQ(job.result().end, JobEnd::cancelled) << c.what;
    EXPECT_TRUE(groups_gone(job.groups())) << c.what;
    EXPECT_EQ(snapshot(out_.path()), before) << c.what;
    // A stop is the caller's to announce; the job itself never claims success or failure for it.
    for (const std::string& s : job.rec().statuses())
        EXPECT_TRUE(s.rfind("Done", 0) != 0 && s.rfind("Failed", 0) != 0) << c.what << ": " << s;
}

INSTANTIATE_TEST_SUITE_P(
    Stages, CancelAt,
    testing::Values(CancelCase{"before the first byte", std::nullopt, true},
                    CancelCase{"mid-stream", std::nullopt, false},
                    CancelCase{"during a section's fetch", std::make_pair(1LL, 4LL), false},
                    CancelCase{"during a section's cut", std::make_pair(1LL, 5LL), false, "gop50", true}),
    [](const auto& info) { return test::param_name(info.param.what); });

struct Probed {
    double duration = 0;
    std::vector<std::string> streams; // "video h264 240", "audio aac 0"
};

Probed probed(const fs::path& file) {
    const json p = test::probe(file);
    Probed out;
    out.duration = std::stod(p["format"]["duration"].get<std::string>());
    for (const json& s : p["streams"])
        out.streams.push_back(s.value("codec_type", "") + " " + s.value("codec_name", "") + " " +
                              std::to_string(s.value("height", 0)));
    return out;
}

TEST(JobPause, KeepsThePartialFilesAndResumesToTheSameFileAsAStraightDownload) {
    test::TempDir straight_dir, out, ffmpeg_dir;
    MediaSite& site = MediaSite::shared();
    // The fast record serves the very same media files.
    Recorder straight;
    ASSERT_EQ(run(site.watch_url("clip"), test::options_in(straight_dir.path(), 240), straight.sink(),
                  MediaSite::engine_env(), no_fetch(ffmpeg_dir.path()))
                  .end,
              JobEnd::done);

    StopSignal stop;
    const DownloadOptions o = test::options_in(out.path(), 240);
    Running first(site.watch_url("slow"), o, ffmpeg_dir.path(), &stop);
    ASSERT_TRUE(first.wait_for(moving));
    EXPECT_LT(first.stop_time(stop, StopReason::pause), 1000ms);
    EXPECT_EQ(first.result().end, JobEnd::paused);
    EXPECT_TRUE(groups_gone(first.groups()));
    std::uintmax_t kept = 0;
    for (const auto& e : fs::directory_iterator(out.path() / PART_DIR))
        if (e.path().extension() == ".part")
            kept += e.file_size();
    EXPECT_GT(kept, 0u) << "a pause keeps what was fetched";

    Running second(site.watch_url("slow"), o, ffmpeg_dir.path(), nullptr);
    const JobResult r = second.result();
    ASSERT_EQ(r.end, JobEnd::done) << second.rec().last_status();
    EXPECT_FALSE(fs::exists(out.path() / PART_DIR)) << "nothing of the job is left once it is done";
    const Probed want = probed(straight_dir.path() / "Loopback clip.mp4"), got = probed(r.filepath);
    EXPECT_NEAR(got.duration, want.duration, 0.05);
    EXPECT_EQ(got.streams, want.streams);
    EXPECT_EQ(fs::file_size(r.filepath), fs::file_size(straight_dir.path() / "Loopback clip.mp4"));
}

TEST(JobStop, QuittingPausesEvenWhenTheGroupIsKilledBeforeTheJobLooks) {
    // Quitting asks every job to pause and then kills every engine group at once; a job that sees its
    // child die before it sees the request must still keep its files, not fail and remove them.
    test::TempDir out, ffmpeg_dir;
    StopSignal stop;
    Running job(MediaSite::shared().watch_url("slow"), test::options_in(out.path(), 240), ffmpeg_dir.path(),
                &stop);
    ASSERT_TRUE(job.wait_for(moving));
    stop.request(StopReason::pause);
    kill_all_engine_children();
    EXPECT_EQ(job.result().end, JobEnd::paused);
    EXPECT_TRUE(fs::exists(out.path() / PART_DIR));
    for (const std::string& s : job.rec().statuses())
        EXPECT_NE(s.rfind("Failed", 0), 0u) << s;
}

TEST(JobStop, CancelAfterPauseWinsAndASecondPressChangesNothing) {
    StopSignal s;
    s.request(StopReason::pause);
    s.request(StopReason::cancel);
    s.request(StopReason::pause);
    EXPECT_EQ(s.reason(), StopReason::cancel);
}

TEST(JobStop, AFailedJobRemovesItsPartialFiles) {
    // The engine fails after writing into the job's folder, as a full disk would make it.
    test::FakeEngine engine("mkdir -p \"$PWD/" + std::string(PART_DIR) + "\" && echo x > \"$PWD/" + PART_DIR +
                            "/a.mp4.part\"; echo 'ERROR: [Errno 28] No space left on device' >&2; exit 1");
    test::TempDir out, ffmpeg_dir;
    test::write_file(out / "notes.txt", "keep me");
    const auto before = snapshot(out.path());
    Recorder rec;
    const JobResult r = run("http://127.0.0.1:9/watch/x", test::options_in(out.path()), rec.sink(),
                            engine.env(), no_fetch(ffmpeg_dir.path()), {nullptr, PART_DIR});
    EXPECT_EQ(r.end, JobEnd::failed);
    EXPECT_EQ(rec.last_status(), "Failed: [Errno 28] No space left on device");
    EXPECT_EQ(snapshot(out.path()), before);
}

} // namespace
} // namespace vorn
