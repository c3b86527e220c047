#include "app/session.h"

#include <chrono>
#include <exception>
#include <optional>
#include <utility>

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

Session::Session(SessionConfig cfg, QObject* parent)
    : QObject(parent), cfg_(std::move(cfg)), configured_engine_(cfg_.engine) {}

void Session::use_engine(const EngineLookup& l) {
    cfg_.engine = env_with_engine(configured_engine_, l);
}

Session::~Session() {
    reports_.close();
}

void Session::load(const std::string& link) {
    if (!looks_like_url(link)) {
        Q_EMIT status(QString::fromUtf8(NOT_A_LINK_MESSAGE), StatusKind::bad);
        return;
    }
    Q_EMIT loadStarted();
    Q_EMIT status(QStringLiteral("Loading video info..."), StatusKind::dim);
    run_in_background(
        this, [link, env = cfg_.engine] { return read_link(link, engine_env_with_ffmpeg(env)); },
        [this](const LoadResult& r) {
            if (!r.info) {
                Q_EMIT status(QString::fromStdString(r.error), StatusKind::bad);
                Q_EMIT loadFailed();
                return;
            }
            info_ = r.info;
            fmt_cache_.clear();
            Q_EMIT loaded();
            Q_EMIT status(QStringLiteral("Loaded. Drag the handles to trim, then Download."), StatusKind::ok);
        });
}

void Session::estimate(const Choices& c) {
    if (!info_)
        return; // the chip keeps "load a video first"
    const std::string spec = c.spec();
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
    Q_EMIT downloadProgress(0);
    // The job gets plain values and reports from its own thread through the queue, which drops what
    // arrives once the session is gone.
    JobSink sink;
    sink.status = [q = reports_, this](const std::string& text, const std::string& kind) {
        q.post([this, text, kind] { Q_EMIT status(QString::fromStdString(text), status_kind_of(kind)); });
    };
    sink.progress = [q = reports_, this](double pct) {
        q.post([this, pct] { Q_EMIT downloadProgress(pct); });
    };
    sink.enable_button = [q = reports_, this] { q.post([this] { Q_EMIT downloadFinished(); }); };
    run_in_background(
        this,
        [link = c.link, o = c.download(cfg_.default_outdir), sink, env = cfg_.engine] {
            run(link, o, sink, env);
        },
        [] {}, download_pool());
}

void Session::stop_all() {
    kill_all_engine_children();
}

void Session::check_for_update() {
    check_async(
        this, UPDATE_APP_ID, [this](const UpdateNotice& n) { Q_EMIT updateAvailable(n); },
        std::string(APP_VERSION), cfg_.update);
}

} // namespace vorn
