/*
 * Turns the form's choices into engine loads and queued downloads. A load copies the settings to a
 * worker that runs read_link(); back on the GUI thread its result replaces the record, the list,
 * the link and the cookie source together, or fills failure_ and leaves those as they were.
 * Estimates and downloads then work from that loaded state, and a download uses it just when its
 * link equals loaded_link_. cfg_.engine is what loads run with and what the queue is given after a
 * change, while configured_engine_ stays free of look-up results.
 */
#include "app/session/session.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <utility>

#include <QCoreApplication>

#include "app/queue/queue.h"
#include "base/background.h"
#include "base/constants.h"
#include "base/fields.h"
#include "base/text.h"
#include "engine/core/engineversion.h"
#include "engine/core/load.h"
#include "engine/core/runner.h"
#include "engine/job/job.h"
#include "engine/output/contentload.h"
#include "engine/output/nametemplate.h"
#include "engine/upkeep/ffmpeg.h"

namespace vorn {

namespace {

// What the worker hands back. One of info and list is set on success; with both null the load
// failed and error holds the sentence to show.
struct LoadResult {
    std::shared_ptr<const nlohmann::json> info; // a video; null for a list or on failure
    std::shared_ptr<const Playlist> list;       // a list; null for a video or on failure
    std::string error;                          // the status line's sentence on failure
    FailureKind kind = FailureKind::other;      // what the failure was
    bool in_list = false;                       // a video whose link also names a list
};

// The macro only marks the text for translation, so the place that shows it must call translate()
// with the same context.
constexpr const char* EMPTY_LIST_MESSAGE =
    QT_TRANSLATE_NOOP("vorn::Session", "That playlist is empty - there is nothing in it to download.");

// Runs on a worker. Standard exceptions from the engine or the parsing end here as a sentence and
// a kind, so the caller tests the result's pointers and needs no catch of its own.
LoadResult read_link(const std::string& link, bool whole_list, const EngineEnv& env,
                     const ContentOptions& content) {
    LoadResult r;
    try {
        nlohmann::json info =
            whole_list ? extract_playlist(link, env) : extract_info_with_segments(link, env, content);
        // A channel lists its tabs: its videos are in one of them, read flat in turn.
        if (is_playlist(info))
            if (const auto tab = channel_tab(info))
                info = extract_playlist(*tab, env);
        // Tested again because info may have just been replaced by the channel's tab.
        if (!is_playlist(info)) {
            r.in_list = names_playlist(link);
            r.info = std::make_shared<const nlohmann::json>(std::move(info));
            return r;
        }
        auto list = std::make_shared<Playlist>(read_playlist(info));
        // The tabs of a channel within a channel's tab are not read on: a list of lists has nothing to
        // pick.
        if (list->entries.empty() || channel_tab(info))
            r.error = QCoreApplication::translate("vorn::Session", EMPTY_LIST_MESSAGE).toStdString();
        else
            r.list = std::move(list);
    } catch (const std::exception& e) {
        // The raw exception text feeds both calls: one picks the sentence and kind, the other may
        // add a hint that depends on the engine's version and today's date.
        const FailureText why = explain_failure(e.what());
        r.kind = why.kind;
        r.error = why.sentence +
                  stale_engine_hint(e.what(), env.ytdlp_version,
                                    std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    }
    return r;
}

} // namespace

// configured_engine_ is copied from cfg_, not from the moved-from parameter, which relies on cfg_
// being declared before it. The queue is a child object, so it is deleted with the session.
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

// Starts from configured_engine_ each time instead of from cfg_.engine, so what an earlier look-up
// filled in is not mistaken for configuration when a second look-up arrives.
void Session::use_engine(const EngineLookup& l) {
    cfg_.engine = env_with_engine(configured_engine_, l);
    queue_->set_engine(cfg_.engine);
}

Session::~Session() = default;

// The source goes into both engine copies: with cfg_.engine alone, the next use_engine() would
// bring the old cookies back.
void Session::set_sign_in(const CookieSource& s) {
    cfg_.engine.cookies = s;
    configured_engine_.cookies = s;
    queue_->set_engine(cfg_.engine);
}

// The proxy is part of the engine settings and, like the cookies, must be in both copies to
// outlast use_engine(). The rest of the options stays in output_ and is copied into each job when
// it is queued.
void Session::set_output(const OutputOptions& o) {
    output_ = o;
    cfg_.engine.proxy = o.proxy;
    configured_engine_.proxy = o.proxy;
    queue_->set_engine(cfg_.engine);
}

QString Session::clash_text(ContainerClash clash) {
    switch (clash) {
    case ContainerClash::none:
        return {};
    case ContainerClash::video_codec:
        return tr("WebM holds only VP9 or AV1 video: pick one of them as the video codec, or MP4 or MKV in "
                  "Options.");
    case ContainerClash::audio_codec:
        return tr("WebM holds only Opus audio: pick Opus as the audio codec, or MP4 or MKV in Options.");
    }
    // Reached only by a value outside the enumerators; it counts as no clash.
    return {};
}

// True means the choices were refused and the reason has been sent as a status, so the caller
// returns without queueing.
bool Session::refuse_clash(const Choices& c) {
    const QString why = clash_text(container_clash(output_.container, c.vcodec, c.acodec, c.audio_only));
    if (!why.isEmpty())
        Q_EMIT status(why, StatusKind::bad);
    return !why.isEmpty();
}

// Does nothing after a successful load, which empties failure_. The failed load's whole_list is
// kept, so a list is retried as a list.
void Session::retry_signed_in(const CookieSource& cookies) {
    if (!failure_.link.empty())
        load(failure_.link, failure_.whole_list, cookies);
}

void Session::load(const std::string& link, bool whole_list, const std::optional<CookieSource>& cookies) {
    if (!looks_like_url(link)) {
        Q_EMIT status(QCoreApplication::translate("vorn::Failures", NOT_A_LINK_MESSAGE), StatusKind::bad);
        return;
    }
    Q_EMIT loadStarted();
    Q_EMIT status(whole_list ? tr("Loading the playlist...") : tr("Loading video info..."), StatusKind::dim);
    // A copy, so cookies given for this one load leave the sign-in setting alone.
    EngineEnv env = cfg_.engine;
    if (cookies)
        env.cookies = *cookies;
    // The worker gets values only, with content_ copied at this moment; changing the options
    // during a load does not affect it. The ffmpeg look-up in engine_env_with_ffmpeg() also
    // happens on the worker, off the GUI thread.
    run_in_background(
        this,
        [link, whole_list, env, content = content_] {
            return read_link(link, whole_list, engine_env_with_ffmpeg(env), content);
        },
        [this, link, whole_list, used = env.cookies, version = env.ytdlp_version](const LoadResult& r) {
            if (!r.info && !r.list) {
                // Keeps the source really used, which may be a retry's own and not the setting, so
                // that a sign-in offer can leave out the one that just failed.
                failure_ = {
                    .kind = r.kind,
                    .link = link,
                    .whole_list = whole_list,
                    .cookies = used,
                    .sentence = r.error,
                    .engine_age_days = version_age_days(
                        version, std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()))};
                Q_EMIT status(QString::fromStdString(r.error), StatusKind::bad);
                Q_EMIT loadFailed();
                return;
            }
            // All of the loaded state is set before loaded() goes out, because directly connected
            // slots run inside the emit and may read it. One of info_ and list_ becomes null here,
            // which is how the rest of the class tells a video from a list.
            failure_ = {};
            info_ = r.info;
            list_ = r.list;
            loaded_link_ = link;
            loaded_with_ = used;
            // The cache is keyed by the selector alone, so streams of the previous record would
            // otherwise be found under the same key.
            fmt_cache_.clear();
            Q_EMIT loaded();
            if (!list_) {
                Q_EMIT status(tr("Loaded. Drag the handles to trim, then Download."), StatusKind::ok);
                if (r.in_list)
                    Q_EMIT listOffered();
            } else if (std::none_of(list_->entries.begin(), list_->entries.end(),
                                    [](const PlaylistEntry& e) { return e.available; })) {
                Q_EMIT status(tr("Loaded, but every video in this playlist is private or gone."),
                              StatusKind::bad);
            } else {
                Q_EMIT status(tr("Loaded. Pick the videos, then Download."), StatusKind::ok);
            }
        });
}

// Reads the list with the cookie source that worked for the video, even when the setting has
// changed since.
void Session::load_whole_list() {
    if (info_ && !loaded_link_.empty())
        load(loaded_link_, true, loaded_with_);
}

void Session::estimate(const Choices& c) {
    if (list_) {
        Q_EMIT estimateChanged(QString::fromStdString(list_estimate_text(*list_, c.entries)));
        return;
    }
    if (!info_)
        return; // the chip keeps "load a video first"
    const std::string spec = c.spec();
    // Changing only the cut or the audio bitrate finds the same streams again as long as the
    // selector is the same; the arithmetic below still runs each time.
    auto it = fmt_cache_.find(spec);
    if (it == fmt_cache_.end()) {
        // A look-up in the picks the load resolved: no engine run, so it stays on the GUI thread.
        try {
            // When select_streams() throws, nothing has been inserted, so a failure is not cached
            // and the next estimate tries again.
            it = fmt_cache_.emplace(spec, select_streams(*info_, spec)).first;
        } catch (const EngineError&) {
            // The load brought no picks (an engine that could not run the post-processor): no guess.
            Q_EMIT estimateChanged(QCoreApplication::translate("vorn::Estimate", ESTIMATE_UNAVAILABLE));
            return;
        }
    }
    Q_EMIT estimateChanged(
        QString::fromStdString(estimate_text(it->second, num_field(*info_, "duration"), c.cut(), c.audio_only,
                                             c.abitrate, removed_seconds(*info_, content_))));
}

void Session::download(const Choices& c) {
    if (refuse_clash(c))
        return;
    // A loaded list counts only while the choices still name its link; another link is queued as a
    // single download, with an empty title.
    if (list_ && c.link == loaded_link_) {
        download_entries(c);
        return;
    }
    std::string title;
    if (info_ && c.link == loaded_link_)
        title = text_field(*info_, "title");
    DownloadOptions o = c.download(cfg_.default_outdir);
    o.output = output_;
    // The link loaded signed in downloads signed in the same way; any other link by the setting.
    o.cookies = c.link == loaded_link_ ? loaded_with_ : cfg_.engine.cookies;
    o.content = content_;
    const auto id = queue_->add(c.link, title, std::move(o));
    // The status is sent only if the new job is still waiting after add(); one that has already
    // started gets no "Queued" message from here.
    if (const QueuedJob* j = queue_->find(id); j && j->state == JobState::queued)
        Q_EMIT status(tr("Queued - it starts when a running download ends"), StatusKind::dim);
}

void Session::queue_links(const std::vector<std::string>& links, const Choices& c) {
    Choices whole = c;
    whole.duration = 0; // a cut is for the loaded video
    whole.entries.clear();
    if (refuse_clash(whole))
        return;
    DownloadOptions options = whole.download(cfg_.default_outdir);
    options.output = output_;
    options.content = content_;
    std::vector<NewJob> jobs;
    // Text that is not a link is skipped silently, so of three items with one bad the status says
    // 2 links; if none is left, nothing is queued or said.
    for (const std::string& link : links)
        if (looks_like_url(link))
            jobs.push_back({link, {}, options});
    if (jobs.empty())
        return;
    // Counted before the move below, after which the vector's size can't be relied on.
    const std::size_t n = jobs.size();
    queue_->add(std::move(jobs));
    Q_EMIT status(n == 1 ? tr("Queued 1 link") : tr("Queued %n links", nullptr, static_cast<int>(n)),
                  StatusKind::dim);
}

// Needs list_ to be set, which download() checks first. The jobs share one set of options, and
// each then gets its own index and name prefix.
void Session::download_entries(const Choices& c) {
    Choices whole = c;
    whole.duration = 0; // a cut is for one video
    DownloadOptions base = whole.download(cfg_.default_outdir);
    base.cookies = loaded_with_;
    base.output = output_;
    base.output.list_title = list_->title;
    base.content = content_;
    // One folder for the list inside the chosen one; its name can hold no path of its own. A file name that
    // places the list's title makes that folder itself, by the same name, wherever it puts it.
    const std::string folder = safe_folder_name(list_->title);
    // For a chosen folder /v and a list folder Mix, jobs go to /v/Mix; when the name template
    // already places the list's title they go to /v, or the folder would appear twice.
    const std::string outdir =
        names_list(base.output.name) ? base.outdir : path_text(utf8_path(base.outdir) / utf8_path(folder));
    // The prefix is built against the list's last index, not the number picked: entry 3 of a list
    // ending at 120 gets index_prefix(3, 120) whether it is picked alone or with others.
    const std::size_t last_index =
        list_->entries.empty() ? 0 : static_cast<std::size_t>(list_->entries.back().index);
    std::vector<NewJob> jobs;
    for (std::size_t i : c.entries) {
        // Picks are positions in entries, not the index shown in the name. One beyond the end or
        // one that can't be fetched is passed over.
        if (i >= list_->entries.size() || !list_->entries[i].available)
            continue;
        const PlaylistEntry& e = list_->entries[i];
        NewJob j{e.url, e.title, base};
        j.options.rng.reset();
        j.options.outdir = outdir;
        j.options.name_prefix = index_prefix(e.index, last_index);
        j.options.output.list_index = e.index;
        jobs.push_back(std::move(j));
    }
    if (jobs.empty()) {
        Q_EMIT status(tr("Pick at least one video first."), StatusKind::bad);
        return;
    }
    const std::size_t n = jobs.size();
    queue_->add(std::move(jobs));
    Q_EMIT status(tr("Queued %1 into the folder \"%2\"")
                      .arg(n == 1 ? tr("1 video") : tr("%n videos", nullptr, static_cast<int>(n)),
                           QString::fromStdString(folder)),
                  StatusKind::dim);
}

// The queue is paused before the children are killed. The kill is not limited to the queue's jobs:
// an engine run started by a load ends too.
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
