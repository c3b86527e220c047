/*
 * Keeps the list of downloads, runs up to a set number of them on a background pool and stores the
 * list after changes. A job enters through add or restore as queued or paused, pump starts queued
 * ones in list order, and finish records how each worker ended and pumps again. Workers never
 * touch the list: they post their reports and result through reports_, and these look the job up
 * by id. Stopping works the other way, through a stop signal per running job in stops_. The job
 * started last is the followed one, whose status and progress get signals of their own.
 */
#include "app/queue/queue.h"

#include <algorithm>
#include <random>
#include <system_error>

#include <QCoreApplication>

#include "app/queue/queuefile.h"
#include "app/settings/settings.h"
#include "base/background.h"
#include "base/text.h"
#include "engine/job/job.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

// Jobs whose files would take the same name: the name comes from the title and the section alone, so
// other choices of quality or codec would still overwrite (or be taken for) the other job's file.
bool same_name(const QueuedJob& j, const std::string& link, const DownloadOptions& o) {
    return j.link == link && j.options.outdir == o.outdir && j.options.rng == o.rng;
}

void remove_part_dir(const QueuedJob& j) {
    // Only a name the queue makes is ever removed, whatever a hand-edited file says.
    if (!is_part_dir_name(j.part_dir) || j.options.outdir.empty())
        return;
    // With an error code remove_all does not throw; a folder that is missing or cannot be deleted
    // is passed over quietly.
    std::error_code ec;
    fs::remove_all(utf8_path(j.options.outdir) / utf8_path(j.part_dir), ec);
}

} // namespace

DownloadQueue::DownloadQueue(QueueConfig cfg, QObject* parent) : QObject(parent), cfg_(std::move(cfg)) {}

DownloadQueue::~DownloadQueue() {
    // Posted reports capture this, so their queue is closed before anything else is taken down.
    // pause_all then asks the workers to stop and saves the list.
    reports_.close();
    pause_all();
}

std::string DownloadQueue::restore() {
    // An empty file name means a queue that is not stored; save makes the same test.
    if (cfg_.file.empty())
        return {};
    const SettingsRead read = read_settings(cfg_.file);
    const SavedQueue saved = queue_from_json(read.values);
    limit_ = saved.limit;
    resume_on_start_ = saved.resume_on_start;
    notify_ = saved.notify;
    for (QueuedJob j : saved.jobs) {
        // No worker survives a restart, so a job saved as running cannot stay so. With
        // resume_on_start on, paused jobs are queued again as well; with it off, queued ones wait
        // as paused. Done, failed and cancelled jobs keep their state.
        if (j.state == JobState::running || j.state == JobState::queued || j.state == JobState::paused) {
            j.state = resume_on_start_ ? JobState::queued : JobState::paused;
            j.message = resume_on_start_ ? "" : tr("Paused").toStdString();
        }
        // Ids are handed out anew in each session, so an id must not be kept across restarts.
        j.id = next_id_++;
        jobs_.push_back(std::move(j));
        Q_EMIT jobAdded(jobs_.back().id);
    }
    std::string notice;
    if (read.broken) {
        notice = (read.set_aside.empty()
                      ? tr("The download queue could not be read; it starts empty.")
                      : tr("The download queue could not be read and was set aside as %1; it starts empty.")
                            .arg(QString::fromStdString(path_text(read.set_aside.filename()))))
                     .toStdString();
    } else if (saved.unreadable > 0) {
        // The file is kept as it was beside the new one, so nothing the user had is lost to the next save.
        std::error_code ec;
        fs::path aside = cfg_.file;
        aside += ".bad";
        // An earlier ".bad" copy is replaced. The copy has to be made before the save() below,
        // which writes over the original; if it fails, ec selects the notice that names no file.
        fs::copy_file(cfg_.file, aside, fs::copy_options::overwrite_existing, ec);
        const int n = static_cast<int>(saved.unreadable);
        // One is worded separately because %n without a loaded translation merely inserts the
        // number and would give "1 saved downloads".
        notice = (ec ? (n == 1 ? tr("1 saved download could not be read.")
                               : tr("%n saved downloads could not be read.", nullptr, n))
                     : (n == 1 ? tr("1 saved download could not be read; the queue file was kept as %1.")
                               : tr("%n saved downloads could not be read; the queue file was kept as %1.",
                                    nullptr, n))
                           .arg(QString::fromStdString(path_text(aside.filename()))))
                     .toStdString();
    }
    // Saved once the whole list is in place, then pumped, which starts the jobs that were set to
    // queued above.
    save();
    pump();
    return notice;
}

std::string DownloadQueue::new_part_dir() const {
    static std::mt19937_64 rng{std::random_device{}()};
    // Six characters of prefix, 16 hex digits and the closing zero make 23, which fits. The zero
    // padding keeps the length constant. remove_part_dir deletes just what is_part_dir_name
    // accepts, so the pattern and that test have to change together.
    char buf[24];
    std::snprintf(buf, sizeof buf, ".vorn-%016llx", static_cast<unsigned long long>(rng()));
    return buf;
}

std::uint64_t DownloadQueue::add(const std::string& link, const std::string& title, DownloadOptions o) {
    // One job in gives one id out, so front() is valid.
    return add(std::vector<NewJob>{{link, title, std::move(o)}}).front();
}

std::vector<std::uint64_t> DownloadQueue::add(std::vector<NewJob> jobs) {
    std::vector<std::uint64_t> ids;
    ids.reserve(jobs.size());
    for (NewJob& n : jobs) {
        DownloadOptions& o = n.options;
        // Jobs added earlier in this same call are already in jobs_ and count too. With two jobs
        // of the same link, folder and section present, the next gets the suffix " (3)".
        const auto twins = std::count_if(jobs_.begin(), jobs_.end(),
                                         [&](const QueuedJob& j) { return same_name(j, n.link, o); });
        if (twins > 0)
            o.name_suffix = " (" + std::to_string(twins + 1) + ")";
        QueuedJob j;
        j.id = next_id_++;
        j.link = n.link;
        j.title = n.title.empty() ? n.link : n.title;
        // Must come before the options are moved away on the next line.
        j.what = what_text(o);
        j.options = std::move(o);
        j.part_dir = new_part_dir();
        jobs_.push_back(std::move(j));
        ids.push_back(jobs_.back().id);
        Q_EMIT jobAdded(ids.back());
    }
    // A batch is saved and pumped once, after the loop, so adding a long playlist does not write
    // the file per entry.
    save();
    pump();
    return ids;
}

QueuedJob* DownloadQueue::job(std::uint64_t id) {
    // The pointer leads into jobs_ and does not survive adding or removing a job; hold on to the
    // id instead and look it up again.
    auto it = std::find_if(jobs_.begin(), jobs_.end(), [id](const QueuedJob& j) { return j.id == id; });
    return it == jobs_.end() ? nullptr : &*it;
}

const QueuedJob* DownloadQueue::find(std::uint64_t id) const {
    auto it = std::find_if(jobs_.begin(), jobs_.end(), [id](const QueuedJob& j) { return j.id == id; });
    return it == jobs_.end() ? nullptr : &*it;
}

int DownloadQueue::running() const {
    return static_cast<int>(std::count_if(jobs_.begin(), jobs_.end(),
                                          [](const QueuedJob& j) { return j.state == JobState::running; }));
}

int DownloadQueue::unfinished() const {
    return static_cast<int>(std::count_if(jobs_.begin(), jobs_.end(), [](const QueuedJob& j) {
        // Paused jobs are left out: they make no progress until the user resumes them.
        return j.state == JobState::running || j.state == JobState::queued;
    }));
}

void DownloadQueue::cancel(std::uint64_t id) {
    QueuedJob* j = job(id);
    if (!j)
        return;
    switch (j->state) {
    case JobState::running:
        // A running job is only asked to stop here. It stays running, marked as stopping, until
        // its worker returns and finish sets the final state, which is also when the list is
        // saved.
        if (auto it = stops_.find(id); it != stops_.end())
            it->second->request(StopReason::cancel);
        j->stopping = true;
        changed(*j, false);
        break;
    case JobState::paused:
        // A paused job's partial files serve just to continue it, so they go before it is treated
        // like a queued one.
        remove_part_dir(*j);
        [[fallthrough]];
    case JobState::queued:
        j->state = JobState::cancelled;
        j->pct = 0;
        j->message = tr("Cancelled").toStdString();
        changed(*j);
        break;
    default:
        break;
    }
}

void DownloadQueue::pause(std::uint64_t id) {
    QueuedJob* j = job(id);
    if (!j)
        return;
    if (j->state == JobState::running) {
        if (auto it = stops_.find(id); it != stops_.end())
            it->second->request(StopReason::pause);
        j->stopping = true;
        changed(*j, false);
    } else if (j->state == JobState::queued) {
        // A queued job has no worker to wait for, so its state changes at once.
        j->state = JobState::paused;
        j->message = tr("Paused").toStdString();
        changed(*j);
    }
}

void DownloadQueue::resume(std::uint64_t id) {
    QueuedJob* j = job(id);
    if (!j || j->state != JobState::paused)
        return;
    // The job goes back to queued rather than straight to running, so the limit still holds; it
    // keeps its place in the list and its part_dir.
    j->state = JobState::queued;
    j->message.clear();
    changed(*j);
    if (j->state == JobState::done || j->state == JobState::failed)
        Q_EMIT jobEnded(id);
    pump();
}

void DownloadQueue::retry(std::uint64_t id) {
    QueuedJob* j = job(id);
    if (!j || (j->state != JobState::failed && j->state != JobState::cancelled))
        return;
    // The previous attempt's progress, message and file path are cleared so they are not shown for
    // the new one.
    j->state = JobState::queued;
    j->pct = 0;
    j->message.clear();
    j->filepath.clear();
    changed(*j);
    if (j->state == JobState::done || j->state == JobState::failed)
        Q_EMIT jobEnded(id);
    pump();
}

void DownloadQueue::retry_signed_in(std::uint64_t id, const CookieSource& cookies) {
    QueuedJob* j = job(id);
    if (!j || (j->state != JobState::failed && j->state != JobState::cancelled))
        return;
    // Set before retry, because retry may start the job at once and start hands the worker a copy
    // of the options.
    j->options.cookies = cookies;
    retry(id);
}

void DownloadQueue::remove(std::uint64_t id) {
    QueuedJob* j = job(id);
    // A running job cannot be removed; it has to be cancelled or paused first.
    if (!j || j->state == JobState::running)
        return;
    if (j->state == JobState::paused)
        remove_part_dir(*j);
    // The pointer's distance from the start of the array is the index to erase. After this j no
    // longer refers to the job, so the code below uses id.
    jobs_.erase(jobs_.begin() + (j - jobs_.data()));
    if (followed_ == id)
        followed_.reset();
    Q_EMIT jobRemoved(id);
    save();
}

void DownloadQueue::pause_all() {
    // Queued jobs are left as they are, and nothing is pumped, so stopping the running ones does
    // not start others in their place.
    for (QueuedJob& j : jobs_) {
        if (j.state != JobState::running)
            continue;
        if (auto it = stops_.find(j.id); it != stops_.end())
            it->second->request(StopReason::pause);
        // Saved as paused now: the worker's own word may never arrive if the program is leaving.
        j.state = JobState::paused;
        j.message = tr("Paused").toStdString();
        j.stopping = false;
    }
    save();
}

void DownloadQueue::set_limit(int n) {
    // Kept between 1 and QUEUE_LIMIT_MAX, so 0 becomes 1 and the queue cannot stall. Raising the
    // limit starts waiting jobs right away; lowering it stops none, it just delays the next start.
    limit_ = std::clamp(n, 1, QUEUE_LIMIT_MAX);
    save();
    pump();
}

void DownloadQueue::set_resume_on_start(bool on) {
    resume_on_start_ = on;
    save();
}

void DownloadQueue::set_notify(bool on) {
    notify_ = on;
    save();
}

void DownloadQueue::pump() {
    // Jobs that are stopping still hold their place until their worker has returned.
    int busy = running();
    for (QueuedJob& j : jobs_) {
        // With a limit of 3 and one job running, at most two queued jobs are started. The count is
        // kept by hand, as running() was asked once before the loop.
        if (busy >= limit_)
            break;
        if (j.state == JobState::queued) {
            start(j);
            ++busy;
        }
    }
}

void DownloadQueue::start(QueuedJob& j) {
    j.state = JobState::running;
    j.stopping = false;
    j.speed.reset();
    j.eta.reset();
    j.message = tr("Starting...").toStdString();
    // Shared between stops_ and the worker: the worker's copy keeps the signal alive even after
    // its entry in stops_ is gone.
    auto stop = std::make_shared<StopSignal>();
    stops_[j.id] = stop;
    // The newest start takes over the followed signals, even while an earlier job is still
    // running.
    followed_ = j.id;
    changed(j);
    Q_EMIT followedProgress(j.pct);
    Q_EMIT followedRunning(true);

    const std::uint64_t id = j.id;
    JobSink sink;
    // The sink is called from the worker, so it only copies its values and posts them; the inner
    // function does the work on the list. It checks for the running state so that a late report
    // cannot overwrite the text of a job already paused.
    sink.status = [q = reports_, this, id](const std::string& text, const std::string& kind) {
        q.post([this, id, text, kind] {
            if (QueuedJob* j = job(id); j && j->state == JobState::running) {
                j->message = text;
                say(*j, QString::fromStdString(text), status_kind_of(kind));
                Q_EMIT jobChanged(id);
            }
        });
    };
    sink.progress = [q = reports_, this, id](double pct) {
        q.post([this, id, pct] {
            if (QueuedJob* j = job(id); j && j->state == JobState::running) {
                j->pct = pct;
                if (followed_ == id)
                    Q_EMIT followedProgress(pct);
                // Progress raises jobChanged without a save, which spares a file write per report.
                Q_EMIT jobChanged(id);
            }
        });
    };
    // New rates are stored without a signal; they are there for whoever reads the job next.
    sink.rate = [q = reports_, this, id](std::optional<double> speed, std::optional<double> eta) {
        q.post([this, id, speed, eta] {
            if (QueuedJob* j = job(id)) {
                j->speed = speed;
                j->eta = eta;
            }
        });
    };
    // The result is handed back through the same queue as the reports, so it never overtakes them.
    run_in_background(
        this,
        [link = j.link, o = j.options, ctl = JobControl{nullptr, j.part_dir}, stop, sink, env = cfg_.engine,
         ff = cfg_.ffmpeg, q = reports_, this, id]() mutable {
            // The control block takes a plain pointer; the captured shared pointer keeps its
            // target alive for as long as run needs it.
            ctl.stop = stop.get();
            const JobResult r = run(link, o, sink, env, ff, ctl);
            q.post([this, id, end = static_cast<int>(r.end), path = r.filepath, why = r.failure] {
                finish(id, end, path, why);
            });
        },
        [] {}, download_pool());
}

void DownloadQueue::finish(std::uint64_t id, int end, const std::string& filepath, FailureKind failure) {
    // Dropped first, so the signal is released even when the job is no longer in the list.
    stops_.erase(id);
    QueuedJob* j = job(id);
    if (!j)
        return;
    j->stopping = false;
    j->failure = failure;
    j->speed.reset();
    j->eta.reset();
    switch (static_cast<JobEnd>(end)) {
    case JobEnd::done:
        j->state = JobState::done;
        j->pct = 100;
        j->filepath = filepath;
        break;
    case JobEnd::failed:
        // The message is left alone: it still holds the last status reported, which would
        // otherwise be lost.
        j->state = JobState::failed;
        break;
    case JobEnd::cancelled:
        j->state = JobState::cancelled;
        j->pct = 0;
        j->message = tr("Cancelled").toStdString();
        say(*j, tr("Cancelled"), StatusKind::dim);
        break;
    case JobEnd::paused:
        j->state = JobState::paused;
        j->message = tr("Paused").toStdString();
        say(*j, tr("Paused"), StatusKind::dim);
        break;
    }
    // Told before pump, which may start another job and make that one the followed job; this job's
    // end would then go unannounced.
    if (followed_ == id) {
        Q_EMIT followedProgress(j->pct);
        Q_EMIT followedRunning(false);
    }
    changed(*j);
    // Paused and cancelled jobs raise no jobEnded; those come from a request to stop, not from the
    // download running its course.
    if (j->state == JobState::done || j->state == JobState::failed)
        Q_EMIT jobEnded(id);
    // Last, once this job has left the running state and given up its place to the next queued
    // one.
    pump();
}

void DownloadQueue::say(const QueuedJob& j, const QString& text, StatusKind kind) {
    if (followed_ == j.id)
        Q_EMIT followedStatus(text, kind);
}

void DownloadQueue::changed(const QueuedJob& j, bool save_now) {
    // Saving comes before the signal, so the stored list is already up to date when listeners
    // react. Callers pass false when just the stopping mark has changed.
    if (save_now)
        save();
    Q_EMIT jobChanged(j.id);
}

void DownloadQueue::save() const {
    // Writes the whole list and the three settings each time, not just the job that changed.
    if (!cfg_.file.empty())
        save_settings(cfg_.file, queue_to_json(jobs_, limit_, resume_on_start_, notify_));
}

} // namespace vorn
