/*
 * Connects the form's choices to the engine and the download queue, and reports back through
 * signals. A load runs in the background and leaves the video's info, its link and an empty format
 * cache behind; estimates are then answered from that info without another engine run. Downloads
 * go to the queue, whose followed job supplies the status and progress passed on here. A load
 * copies the engine settings when it starts, so a change of engine affects later loads.
 */
#include "app/session.h"

#include <chrono>
#include <exception>
#include <optional>
#include <utility>

#include "app/queue.h"
#include "base/background.h"
#include "base/constants.h"
#include "base/fields.h"
#include "engine/engineversion.h"
#include "engine/ffmpeg.h"
#include "engine/job.h"
#include "engine/load.h"
#include "engine/runner.h"

namespace vorn {

namespace {

struct LoadResult {
    std::shared_ptr<const nlohmann::json> info; // null on failure
    std::string error;                          // the status line's sentence on failure
};

// Runs on a worker, so a failure is returned as a sentence and not thrown; a null info is what
// tells the caller to read the error.
LoadResult read_link(const std::string& link, const EngineEnv& env) {
    LoadResult r;
    try {
        r.info = std::make_shared<const nlohmann::json>(extract_info(link, env));
    } catch (const std::exception& e) {
        r.error = explain_load_failure(e.what()) +
                  stale_engine_hint(e.what(), env.ytdlp_version,
                                    std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    }
    return r;
}

} // namespace

// The configured engine is copied from cfg_ because the parameter has already been moved from. The
// queue is a child of this object and is deleted with it.
Session::Session(SessionConfig cfg, QObject* parent)
    : QObject(parent), cfg_(std::move(cfg)), configured_engine_(cfg_.engine) {
    queue_ = new DownloadQueue({.file = cfg_.queue_file, .engine = cfg_.engine, .ffmpeg = {}}, this);
    connect(queue_, &DownloadQueue::followedStatus, this, &Session::status);
    connect(queue_, &DownloadQueue::followedProgress, this, &Session::downloadProgress);
    connect(queue_, &DownloadQueue::followedRunning, this, [this](bool running) {
        Q_EMIT downloadRunning(running);
        if (!running)
            Q_EMIT downloadFinished();
    });
}

void Session::use_engine(const EngineLookup& l) {
    // Each look-up is applied to the configured engine, not to the result of the previous look-up,
    // so nothing from an earlier one carries over.
    cfg_.engine = env_with_engine(configured_engine_, l);
    queue_->set_engine(cfg_.engine);
}

Session::~Session() = default;

void Session::load(const std::string& link) {
    if (!looks_like_url(link)) {
        Q_EMIT status(QString::fromUtf8(NOT_A_LINK_MESSAGE), StatusKind::bad);
        return;
    }
    Q_EMIT loadStarted();
    Q_EMIT status(QStringLiteral("Loading video info..."), StatusKind::dim);
    run_in_background(
        this, [link, env = cfg_.engine] { return read_link(link, engine_env_with_ffmpeg(env)); },
        [this, link](const LoadResult& r) {
            if (!r.info) {
                Q_EMIT status(QString::fromStdString(r.error), StatusKind::bad);
                Q_EMIT loadFailed();
                return;
            }
            // These three change together: the cache is keyed by format selector alone, so entries
            // from the previous video would answer for this one. A failed load returns earlier and
            // leaves the previous video in place.
            info_ = r.info;
            loaded_link_ = link;
            fmt_cache_.clear();
            Q_EMIT loaded();
            Q_EMIT status(QStringLiteral("Loaded. Drag the handles to trim, then Download."), StatusKind::ok);
        });
}

void Session::estimate(const Choices& c) {
    if (!info_)
        return; // the chip keeps "load a video first"
    const std::string spec = c.spec();
    // The trim is not part of the key, so moving the handles reuses the same streams and just
    // recomputes the text.
    auto it = fmt_cache_.find(spec);
    if (it == fmt_cache_.end()) {
        // A look-up in the picks the load resolved: no engine run, so it stays on the GUI thread.
        try {
            it = fmt_cache_.emplace(spec, select_streams(*info_, spec)).first;
        } catch (const EngineError&) {
            // The load brought no picks (an engine that could not run the post-processor): no guess.
            Q_EMIT estimateChanged(QString::fromUtf8(ESTIMATE_UNAVAILABLE));
            return;
        }
    }
    Q_EMIT estimateChanged(QString::fromStdString(
        estimate_text(it->second, num_field(*info_, "duration"), c.cut(), c.audio_only, c.abitrate)));
}

void Session::download(const Choices& c) {
    std::string title;
    // The link may have been edited since the load; the loaded title is used only when both still
    // match, otherwise the title goes in empty.
    if (info_ && c.link == loaded_link_)
        title = text_field(*info_, "title");
    const auto id = queue_->add(c.link, title, c.download(cfg_.default_outdir));
    // Adding starts the job when there is room, so one still queued here is waiting for a place.
    if (const QueuedJob* j = queue_->find(id); j && j->state == JobState::queued)
        Q_EMIT status(QStringLiteral("Queued - it starts when a running download ends"), StatusKind::dim);
}

void Session::stop_all() {
    queue_->pause_all();
    kill_all_engine_children();
}

void Session::check_for_update() {
    check_async(
        this, UPDATE_APP_ID, [this](const UpdateNotice& n) { Q_EMIT updateAvailable(n); },
        std::string(APP_VERSION), cfg_.update);
}

} // namespace vorn
