// The download queue without any window, with the real engine against the loopback site: how many run at
// once, which job the bar follows, cancelling, a restart (or a kill) in the middle of a download, the same
// link twice, and many jobs at once. Runs under a QCoreApplication, so a widget in the queue would abort.
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <memory>
#include <set>

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "app/queue/queue.h"
#include "app/queue/queuefile.h"
#include "engine/core/runner.h"
#include "tests/fixtures/media.h"
#include "tests/fixtures/site.h"
#include "tests/support/skip.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"

using namespace vorn;
using vorn::test::MediaSite;
using vorn::test::TempDir;
using vorn::test::wait_until;
namespace fs = std::filesystem;

namespace {

// Signal 0 to a negative pid asks about the whole process group without sending anything to it.
// Only a failure with ESRCH counts as gone: another error, such as EPERM, means the group still
// has a process in it, so the answer stays false.
bool group_gone(long long g) {
#ifdef _WIN32
    (void)g;
    return true; // no process groups: the job object ends the engine's children
#else
    return ::kill(static_cast<pid_t>(-g), 0) == -1 && errno == ESRCH;
#endif
}

// Each test gets its own folder and a queue that saves into it. The queue is declared after dir,
// so it is destroyed before the folder object. A test that plays a restart resets the queue,
// changes queue.json and builds a second queue on the same folder.
class QueueTest : public ::testing::Test {
protected:
    void SetUp() override { queue = make(); }

    // Uses the same queue.json on every call, which lets a second queue stand for the next start
    // of the app. The saved jobs are not loaded here: a test that wants them calls restore itself.
    std::unique_ptr<DownloadQueue> make() {
        QueueConfig cfg;
        cfg.file = dir / "queue.json";
        cfg.engine = MediaSite::engine_env();
        cfg.ffmpeg.dir = dir / "no-ffmpeg-here";
        cfg.ffmpeg.url.clear();
        auto q = std::make_unique<DownloadQueue>(cfg);
        // The queue is its own context object, so the connection ends with it. The lists belong to
        // the fixture and keep what an earlier queue reported.
        QObject::connect(q.get(), &DownloadQueue::followedStatus, q.get(),
                         [this](const QString& text, StatusKind) { statuses.push_back(text.toStdString()); });
        QObject::connect(q.get(), &DownloadQueue::followedProgress, q.get(),
                         [this](double pct) { bar.push_back(pct); });
        return q;
    }

    DownloadOptions into(const std::string& sub) const {
        DownloadOptions o;
        o.height = 240;
        o.outdir = (dir / sub).string();
        return o;
    }

    // The result of find is dereferenced unchecked, so the id must belong to the queue alive now.
    // After a rebuild take the id from jobs() again, and copy any field that has to outlast a
    // reset.
    const QueuedJob& job(std::uint64_t id) const { return *queue->find(id); }
    JobState state(std::uint64_t id) const { return job(id).state; }
    // Progress above 0 shows that the engine has begun to download; the running state alone does
    // not.
    bool moving(std::uint64_t id) const { return state(id) == JobState::running && job(id).pct > 0; }

    // Remembers each group seen, because the engine's list covers only the moment of the call. It
    // has to be called while jobs still run, which is why the waits call it on every poll.
    void collect_groups() {
        for (long long g : running_engine_groups())
            groups.insert(g);
    }
    // Both checks are needed: a process may live on in a group that has left the list, and an
    // engine started after the last collect is known from the list alone.
    bool no_engine_left() {
        return wait_until([&] {
            for (long long g : groups)
                if (!group_gone(g))
                    return false;
            return running_engine_groups().empty();
        });
    }
    nlohmann::json saved() const { return nlohmann::json::parse(test::read_file(dir / "queue.json")); }

    MediaSite& site = MediaSite::shared();
    TempDir dir;
    std::unique_ptr<DownloadQueue> queue;
    std::vector<std::string> statuses;
    std::vector<double> bar;
    std::set<long long> groups;
};

TEST_F(QueueTest, RunsAtMostTheLimitAndTheBarFollowsTheLatestStarted) {
    queue->set_limit(2);
    const auto a = queue->add(site.watch_url("slow"), "A", into("a"));
    const auto b = queue->add(site.watch_url("slow"), "B", into("b"));
    const auto c = queue->add(site.watch_url("slow"), "C", into("c"));
    // The states are read straight after add, without a wait: a job takes a free place inside the
    // call. With a limit of 2, A and B fill both places and C has to wait.
    EXPECT_EQ(state(a), JobState::running);
    EXPECT_EQ(state(b), JobState::running);
    EXPECT_EQ(state(c), JobState::queued);
    // C was added last but has not started, so the bar stays with B.
    EXPECT_EQ(queue->followed(), b);
    EXPECT_EQ(queue->unfinished(), 3);
    // Every change of state is on disk at once.
    EXPECT_EQ(saved()["jobs"][2]["state"], "queued");

    // Cancelling must hit a download in progress, so both jobs have to show progress first. The
    // groups are collected in the same wait for the check at the end.
    ASSERT_TRUE(wait_until(
        [&] {
            collect_groups();
            return moving(a) && moving(b);
        },
        120000));
    queue->cancel(b);
    queue->cancel(b); // a second fast press changes nothing
    ASSERT_TRUE(wait_until([&] { return state(b) == JobState::cancelled; }, 5000));
    // The bar goes back to 0 and says so; the next job takes the free place and the bar follows it.
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Cancelled"), statuses.end());
    EXPECT_NE(std::find(bar.begin(), bar.end(), 0.0), bar.end());
    EXPECT_EQ(state(c), JobState::running);
    EXPECT_EQ(queue->followed(), c);
    // A cancelled job stays in the list, so its folder name can still be read, but its partial
    // files are gone.
    EXPECT_FALSE(fs::exists(dir / "b" / job(b).part_dir));

    // A queued job cancelled never starts.
    const auto d = queue->add(site.watch_url("slow"), "D", into("d"));
    // A and C hold both places at this point, so D can only queue. With no engine to stop, its
    // cancel takes effect within the call and needs no wait.
    EXPECT_EQ(state(d), JobState::queued);
    queue->cancel(d);
    EXPECT_EQ(state(d), JobState::cancelled);
    queue->set_limit(1);
    for (auto id : {a, c})
        queue->cancel(id);
    ASSERT_TRUE(wait_until(
        [&] {
            collect_groups();
            return queue->running() == 0;
        },
        5000));
    EXPECT_TRUE(no_engine_left());
    EXPECT_EQ(saved()["limit"], 1);
}

TEST_F(QueueTest, AJobKilledMidwayComesBackPausedAndCompletes) {
    VORN_SKIP_UNDER_WINE("the stand-in's engine outlives a paused job for a moment and the resumed one races it "
                         "for the same partial file; on Windows the job object ends it at once (tests/windows)");
    const auto id = queue->add(site.watch_url("slow"), "Loopback clip", into("out"));
    ASSERT_TRUE(wait_until([&] { return moving(id); }, 120000));
    // The file as a kill leaves it: the job saved as running, its partial files in its folder.
    const std::string at_kill = test::read_file(dir / "queue.json");
    // Copied, not referenced: the queue that owns the job is destroyed before the name is used for
    // the last time.
    const std::string part_dir = job(id).part_dir;
    // Pausing stops the job but leaves its partial files, which is the state on disk that a kill
    // would leave too.
    queue->pause(id);
    ASSERT_TRUE(wait_until([&] { return state(id) == JobState::paused; }, 5000));
    ASSERT_TRUE(fs::exists(dir / "out" / part_dir));
    // The old queue must be gone before the snapshot is put back, or a later save of its own could
    // replace it with the paused state.
    queue.reset();
    test::write_file(dir / "queue.json", at_kill);
    // Guards the test itself: a snapshot already saying paused would prove nothing about a job
    // killed while running.
    ASSERT_EQ(nlohmann::json::parse(at_kill)["jobs"][0]["state"], "running");

    queue = make();
    EXPECT_EQ(queue->restore(), "");
    ASSERT_EQ(queue->jobs().size(), 1u);
    // The id comes from the restored list, since the old one belonged to the queue that was
    // destroyed.
    const auto back = queue->jobs()[0].id;
    EXPECT_EQ(state(back), JobState::paused) << "nothing resumes before it is asked to";
    EXPECT_EQ(queue->running(), 0);
    queue->resume(back);
    // Waiting for failed as well ends the wait early on an error, and the next assertion then
    // prints the job's message.
    ASSERT_TRUE(
        wait_until([&] { return state(back) == JobState::done || state(back) == JobState::failed; }, 240000));
    ASSERT_EQ(state(back), JobState::done) << job(back).message;
    EXPECT_EQ(fs::path(job(back).filepath).filename(), "Loopback clip.mp4");
    const auto probed = test::probe(job(back).filepath);
    EXPECT_EQ(probed["streams"].size(), 2u);
    EXPECT_FALSE(fs::exists(dir / "out" / part_dir));
}

TEST_F(QueueTest, TheSameLinkTwiceGivesTwoFiles) {
    // Both jobs save into one folder with the same options, so they would collide on the file
    // name. The empty title affects only what the list shows: the files are still named after the
    // clip.
    const auto a = queue->add(site.watch_url("clip"), "", into("same"));
    const auto b = queue->add(site.watch_url("clip"), "", into("same"));
    EXPECT_EQ(job(a).title, site.watch_url("clip")) << "without a loaded title the link stands in";
    ASSERT_TRUE(wait_until([&] { return queue->unfinished() == 0; }, 240000));
    ASSERT_EQ(state(a), JobState::done) << job(a).message;
    ASSERT_EQ(state(b), JobState::done) << job(b).message;
    EXPECT_EQ(fs::path(job(a).filepath).filename(), "Loopback clip.mp4");
    EXPECT_EQ(fs::path(job(b).filepath).filename(), "Loopback clip (2).mp4");
}

TEST_F(QueueTest, FiftyJobsAtOnceRunTwoAtATimeAndAllStop) {
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < 50; ++i)
        ids.push_back(queue->add(site.watch_url("slow"), "job " + std::to_string(i), into("many")));
    // Another quality of the same link would take the same file name: it gets its own as well.
    DownloadOptions other = into("many");
    other.height = 144;
    // The title differs too, yet the job gets number 51, after the fifty before it: neither title
    // nor height sets it apart.
    ids.push_back(queue->add(site.watch_url("slow"), "other", other));
    EXPECT_EQ(job(ids.back()).options.name_suffix, " (51)");
    // No limit was set in this test, so 2 is the default. The other 49 of the 51 jobs wait.
    EXPECT_EQ(queue->running(), 2);
    EXPECT_EQ(queue->unfinished(), 51);
    EXPECT_EQ(saved()["jobs"].size(), 51u);
#ifdef _WIN32
    // No process groups to count: the job object ends the engine's children (tests/windows).
    ASSERT_TRUE(wait_until([&] { return moving(ids[0]) && moving(ids[1]); }, 60000));
#else
    // Two different groups show that two engines really started, which the job states alone would
    // not.
    ASSERT_TRUE(wait_until(
        [&] {
            collect_groups();
            return groups.size() >= 2;
        },
        60000));
#endif
    // Goes in the order of adding, so the running jobs are cancelled while others still queue
    // behind them. A job that moves up into a freed place must end as cancelled too.
    for (auto id : ids)
        queue->cancel(id);
    ASSERT_TRUE(wait_until([&] { return queue->running() == 0; }, 10000));
    for (auto id : ids)
        EXPECT_EQ(state(id), JobState::cancelled);
    EXPECT_TRUE(no_engine_left());
    // The same link and section fifty-one times: fifty-one names.
    std::set<std::string> suffixes;
    for (auto id : ids)
        suffixes.insert(job(id).options.name_suffix);
    EXPECT_EQ(suffixes.size(), 51u);
}

TEST_F(QueueTest, AJobWhoseDiskFillsFailsCleanlyAndTheOtherGoesOn) {
    VORN_SKIP_ON_WINDOWS("its stand-in engine is a shell script, which Windows does not start");
    // The engine of a job saving under "full" may write 32 KB a file, as a full disk would let it.
    const auto real = find_engine();
    ASSERT_TRUE(real);
    // The script picks its victim by working folder, so it relies on the engine being started in
    // the job's output folder. The limit is in blocks of 512 bytes: 64 × 512 = 32768 bytes. It
    // survives exec, so the real engine runs under it.
    test::write_file(dir / "yt-dlp", "#!/bin/sh\ncase \"$PWD\" in */full) ulimit -f 64;; esac\nexec \"" +
                                         real->string() + "\" \"$@\"\n");
    fs::permissions(dir / "yt-dlp", fs::perms::owner_all);
    queue.reset();
    // Built by hand because make offers no way to swap the engine. Nothing is connected to this
    // queue, so statuses and bar stay empty here.
    QueueConfig cfg;
    cfg.file = dir / "queue.json";
    cfg.engine = MediaSite::engine_env();
    cfg.engine.ytdlp = dir / "yt-dlp";
    cfg.ffmpeg.dir = dir / "no-ffmpeg-here";
    cfg.ffmpeg.url.clear();
    queue = std::make_unique<DownloadQueue>(cfg);

    const auto full = queue->add(site.watch_url("slow"), "full", into("full"));
    const auto other = queue->add(site.watch_url("slow"), "other", into("other"));
    // Waits for the job to leave running, not for failed, so a wrong end state shows up in the
    // next line instead of as a timeout.
    ASSERT_TRUE(wait_until([&] { return state(full) != JobState::running; }, 120000));
    EXPECT_EQ(state(full), JobState::failed);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(job(full).message.rfind("Failed: ", 0), 0u) << job(full).message;
    EXPECT_TRUE(fs::is_empty(dir / "full")) << "the job's partial files are gone";
    EXPECT_EQ(state(other), JobState::running);
    ASSERT_TRUE(wait_until([&] { return job(other).pct > 0; }, 60000));
    queue->cancel(other);
    ASSERT_TRUE(wait_until([&] { return state(other) == JobState::cancelled; }, 5000));
}

TEST_F(QueueTest, AnUnreadableQueueFileIsSetAsideAndSaid) {
    // The queue from SetUp goes first, so that it cannot save over the damaged file.
    queue.reset();
    test::write_file(dir / "queue.json", "{\"jobs\": [ truncated");
    queue = make();
    EXPECT_EQ(queue->restore(),
              "The download queue could not be read and was set aside as queue.bad.json; it starts empty.");
    EXPECT_EQ(test::read_file(dir / "queue.bad.json"), "{\"jobs\": [ truncated");
    EXPECT_TRUE(queue->jobs().empty());
}

// Unlike a file that is no JSON at all, this one parses and only one job in it is bad. The good
// job is loaded, and the file is kept under a different name, queue.json.bad.
TEST_F(QueueTest, AHandEditedJobIsLeftOutAndTheFileKept) {
    queue.reset();
    QueuedJob j;
    j.link = site.watch_url("clip");
    j.options = into("x");
    j.part_dir = ".vorn-00000000000000aa";
    j.state = JobState::done;
    // The dump and parse turn the ordered form into plain json, which can then be edited by key.
    auto d = nlohmann::json::parse(queue_to_json({j, j}, 2, false).dump());
    d["jobs"][1]["part_dir"] = "../../important";
    const std::string edited = d.dump();
    test::write_file(dir / "queue.json", edited);
    queue = make();
    EXPECT_EQ(queue->restore(),
              "1 saved download could not be read; the queue file was kept as queue.json.bad.");
    EXPECT_EQ(queue->jobs().size(), 1u);
    // Compared byte for byte, so the copy must be the file as edited, not a fresh save without the
    // refused job.
    EXPECT_EQ(test::read_file(dir / "queue.json.bad"), edited);
}

} // namespace
