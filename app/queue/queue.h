#pragma once
// The queue's room (app/queue), widget-free: the download queue, the file it is kept in
// (queuefile.h), the words the downloads list gives a job (jobtext.h) and what a status says as a kind
// (status.h).
//
// DownloadQueue: the downloads the user has asked for, without any widget. Each job keeps the link,
// title and choices of the moment it was added; at most limit() run at once on the download pool, the
// next queued one starting when one ends. The most recently started job is the one the window follows:
// its status and progress are re-announced as followedStatus/followedProgress.
//
// Every change of state is saved at once (atomically) to the queue file, so a restart or a kill loses
// nothing: a restored queue brings unfinished jobs back paused, with their partial files, or queued when
// resume_on_start is set. Only the GUI thread touches the queue; a job's worker reports through a
// GuiQueue that the queue closes when it goes.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include "app/queue/jobtext.h"
#include "app/queue/status.h"
#include "base/guiqueue.h"
#include "engine/core/engineenv.h"
#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/core/stop.h"
#include "engine/job/downloadoptions.h"
#include "engine/upkeep/ffmpeg.h"

namespace vorn {

struct QueuedJob {
    std::uint64_t id = 0;
    std::string link, title, what;
    DownloadOptions options;
    // The job's own folder for partial files inside the output folder (see JobControl).
    std::string part_dir;
    JobState state = JobState::queued;
    double pct = 0;
    std::optional<double> speed, eta;
    std::string message;   // the last thing the job said: its progress, result line or failure
    std::string filepath;  // the saved file, once done
    bool stopping = false; // a cancel or pause has been asked of the running worker
    // Why the last run failed, when the engine said; not kept in the queue file.
    FailureKind failure = FailureKind::other;
};

// A download to be added: its link, the title the list shows until it runs, and its choices.
struct NewJob {
    std::string link, title;
    DownloadOptions options;
};

struct QueueConfig {
    std::filesystem::path file; // where the queue is kept; empty: nowhere
    EngineEnv engine;
    FfmpegConfig ffmpeg;
};

inline constexpr int QUEUE_LIMIT_MAX = 4;

class DownloadQueue : public QObject {
    Q_OBJECT
public:
    explicit DownloadQueue(QueueConfig cfg, QObject* parent = nullptr);
    // Running jobs are paused (their partial files stay) and saved as paused.
    ~DownloadQueue() override;

    // Reads the queue file. An unreadable one is set aside under another name; the returned sentence
    // (empty when all is well) says so for the status line.
    std::string restore();

    // Adds a job and starts it when there is room. A job for the same link, section and folder as one
    // already in the list gets a name suffix (" (2)"), so neither file overwrites the other.
    std::uint64_t add(const std::string& link, const std::string& title, DownloadOptions o);
    // Adds jobs in their order as add() does each, with one save of the queue file for all of them: a
    // list of thousands is queued at once, not written out thousands of times. Returns their ids.
    std::vector<std::uint64_t> add(std::vector<NewJob> jobs);
    // Each does nothing for a job not in a state it applies to, so a second fast press is harmless.
    void cancel(std::uint64_t id); // queued, running, paused -> cancelled; partial files removed
    void pause(std::uint64_t id);  // queued, running -> paused; partial files kept
    void resume(std::uint64_t id); // paused -> queued
    void retry(std::uint64_t id);  // failed, cancelled -> queued
    // A failed or cancelled job queued again, reading cookies from `cookies` from now on.
    void retry_signed_in(std::uint64_t id, const CookieSource& cookies);
    void remove(std::uint64_t id); // any but running; a paused job's partial files go with it
    // Pauses every running job at once and keeps the rest as they are, for quitting.
    void pause_all();

    // The engine jobs started from now on run; running ones keep theirs.
    void set_engine(const EngineEnv& env) { cfg_.engine = env; }
    void set_limit(int n); // clamped to 1..QUEUE_LIMIT_MAX
    int limit() const { return limit_; }
    void set_resume_on_start(bool on);
    bool resume_on_start() const { return resume_on_start_; }
    // Whether a download that ends while the window is behind others is told of on the desktop; kept with
    // the queue, as the other download settings are.
    void set_notify(bool on);
    bool notify() const { return notify_; }

    const std::vector<QueuedJob>& jobs() const { return jobs_; }
    const QueuedJob* find(std::uint64_t id) const;
    int running() const;
    // Running and queued jobs: the ones a quit would interrupt.
    int unfinished() const;
    std::optional<std::uint64_t> followed() const { return followed_; }

Q_SIGNALS:
    void jobAdded(std::uint64_t id);
    void jobChanged(std::uint64_t id);
    void jobRemoved(std::uint64_t id);
    // A job has just finished or failed (not cancelled or paused: the user asked for those).
    void jobEnded(std::uint64_t id);
    // The followed job's reports.
    void followedStatus(const QString& text, vorn::StatusKind kind);
    void followedProgress(double pct);
    // Whether the followed job is running (a new one started, or it ended).
    void followedRunning(bool running);

private:
    QueuedJob* job(std::uint64_t id);
    void pump();
    void start(QueuedJob& j);
    void finish(std::uint64_t id, int end, const std::string& filepath, FailureKind failure);
    void changed(const QueuedJob& j, bool save_now = true);
    void say(const QueuedJob& j, const QString& text, StatusKind kind);
    void save() const;
    std::string new_part_dir() const;

    QueueConfig cfg_;
    std::vector<QueuedJob> jobs_;
    std::map<std::uint64_t, std::shared_ptr<StopSignal>> stops_;
    std::uint64_t next_id_ = 1;
    int limit_ = 2;
    bool resume_on_start_ = false;
    bool notify_ = true;
    std::optional<std::uint64_t> followed_;
    GuiQueue reports_;
};

} // namespace vorn
