/*
 * Finds the engine programs, updates them in the background and announces the look-up in use.
 * Start-up tries a quick look-up from records before handing a full one to a worker, then may ask
 * for the daily update. Requests pass through one gate that drops them during an update and holds
 * them while downloads are counted as running; the last download to end releases the held one.
 * Workers get copies of the settings and the look-up, and results are stored back in the
 * completion callback.
 */
#include "app/session/enginekeeper.h"

#include <optional>
#include <utility>

#include "base/background.h"
#include "base/env.h"
#include "base/paths.h"
#include "engine/upkeep/engineupdate.h"
#include "engine/upkeep/versionrecords.h"

namespace vorn {

namespace {

struct UpdateRun {
    UpdateResult ytdlp;
    // Empty when Deno was not tried, which is different from tried and found up to date.
    std::optional<UpdateResult> deno;
    EngineLookup after;
};

ReleaseFetch fetch_for(const EngineKeeperConfig& cfg, const std::string& url, const std::string& asset,
                       const std::string& in_use) {
    ReleaseFetch f;
    f.engine_dir = cfg.search.engine_dir;
    f.base_url = url;
    f.asset = asset;
    f.ca_file = cfg.ca_file;
    f.stall = cfg.stall;
    f.version_in_use = in_use;
    f.records = cfg.search.records;
    f.windows = cfg.search.windows;
    return f;
}

// Deno is fetched only for a yt-dlp that can be told about it, and only when no runtime it accepts is
// installed already or the one in use is the program's own.
bool wants_deno(const EngineLookup& l) {
    return l.engine && knows_js_runtimes(l.engine->version) && (!l.js || l.js->kept);
}

UpdateRun update_all(const EngineKeeperConfig& cfg, const EngineLookup& before) {
    UpdateRun run;
    run.ytdlp = update_ytdlp(
        fetch_for(cfg, cfg.engine_url, ytdlp_asset_name(), before.engine ? before.engine->version : ""));
    // Looked up again because the yt-dlp just installed may accept a runtime its predecessor did
    // not, and that decides whether Deno is wanted.
    EngineLookup mid = look_up_engine(cfg.search);
    if (run.ytdlp.outcome != UpdateOutcome::offline && wants_deno(mid))
        run.deno = update_deno(
            fetch_for(cfg, cfg.deno_url, deno_asset_name(), mid.js && mid.js->kept ? mid.js->version : ""));
    // A further look-up is needed only if Deno was tried; otherwise the one above still holds.
    run.after = run.deno ? look_up_engine(cfg.search) : std::move(mid);
    return run;
}

} // namespace

EngineKeeperConfig default_keeper_config() {
    EngineKeeperConfig c;
    c.search = default_engine_search();
    // Without a settings folder the state file stays empty, which turns off reading and saving the
    // state as well as the daily check.
    if (!paths().settings_dir.empty())
        c.state_file = paths().settings_dir / "engine-update.json";
    c.engine_url = engine_release_url();
    c.deno_url = deno_release_url();
    if (auto ca = env_value("VORN_RELEASE_CA_FILE"); ca && !ca->empty())
        c.ca_file = *ca;
    return c;
}

EngineKeeper::EngineKeeper(EngineKeeperConfig cfg, QObject* parent) : QObject(parent), cfg_(std::move(cfg)) {
    if (!cfg_.state_file.empty())
        state_ = read_upkeep_state(cfg_.state_file);
}

void EngineKeeper::start(bool daily) {
    // Shared by both paths below. The look-up is stored before the signal, so a slot that asks for
    // it gets the new one. On the quick path the signal comes before start() returns, so listeners
    // must be connected beforehand.
    const auto after_lookup = [this, daily](const EngineLookup& l) {
        lookup_ = l;
        Q_EMIT engineChanged();
        if (daily && !cfg_.state_file.empty() && upkeep_due(state_, std::chrono::system_clock::now()))
            request(false);
    };
    // A look-up with warm records only reads file sizes and times, so it runs here and the first load
    // already knows its engine; one that has to ask a program for its version goes to a worker.
    EngineSearch records_only = cfg_.search;
    records_only.records_only = true;
    // An incomplete result is discarded, and the full look-up below runs instead.
    if (!cfg_.search.records.empty())
        if (EngineLookup l = look_up_engine(records_only); l.complete) {
            after_lookup(l);
            return;
        }
    run_in_background(
        this, [search = cfg_.search] { return look_up_engine(search); }, after_lookup);
}

void EngineKeeper::set_automatic(bool on) {
    state_.automatic = on;
    if (!cfg_.state_file.empty())
        write_upkeep_state(cfg_.state_file, state_);
}

void EngineKeeper::update_now() {
    request(true);
}

void EngineKeeper::request(bool user) {
    if (updating_) {
        if (user)
            Q_EMIT status(tr("yt-dlp is being updated already."), StatusKind::dim);
        return;
    }
    if (downloads_ > 0) {
        pending_ = true;
        // Once a user has asked, the held request stays a user's: an automatic request followed by
        // a press reports its outcome, and a later automatic one does not undo that.
        pending_user_ = pending_user_ || user;
        if (user)
            Q_EMIT status(tr("yt-dlp will be updated when the download has finished."), StatusKind::dim);
        return;
    }
    run_update(user);
}

void EngineKeeper::run_update(bool user) {
    // Set before the worker starts, so a second request arriving meanwhile is turned away.
    updating_ = true;
    if (user)
        Q_EMIT status(tr("Updating yt-dlp..."), StatusKind::dim);
    run_in_background(
        this, [cfg = cfg_, before = lookup_] { return update_all(cfg, before); },
        [this, user](const UpdateRun& run) {
            updating_ = false;
            const UpdateOutcome o = run.ytdlp.outcome;
            // Offline at start stays silent and is tried again at the next start.
            if (o != UpdateOutcome::offline && !cfg_.state_file.empty()) {
                // Failed and busy runs record the time too; offline leaves the old time in place.
                state_.last_check = std::chrono::system_clock::now();
                write_upkeep_state(cfg_.state_file, state_);
            }
            lookup_ = run.after;
            Q_EMIT engineChanged();
            const bool failed =
                o == UpdateOutcome::failed || o == UpdateOutcome::busy || o == UpdateOutcome::offline;
            std::string text = update_message(run.ytdlp, "yt-dlp");
            bool deno_failed = false;
            if (run.deno) {
                deno_failed = run.deno->outcome != UpdateOutcome::up_to_date &&
                              run.deno->outcome != UpdateOutcome::updated;
                if (deno_failed || run.deno->outcome == UpdateOutcome::updated)
                    text += "; " + update_message(*run.deno, "Deno");
            }
            const bool news =
                o == UpdateOutcome::updated || (run.deno && run.deno->outcome == UpdateOutcome::updated);
            // An automatic run with everything up to date ends silently here, while an update or a
            // failure other than offline goes on to be told. A user's run is reported whatever the
            // outcome.
            if (!user && !news && !(failed && o != UpdateOutcome::offline) && !deno_failed)
                return;
            if (!user && o == UpdateOutcome::offline)
                return;
            // Failure outranks news: yt-dlp updated but Deno failed is shown as bad, with both
            // messages in the text.
            Q_EMIT status(QString::fromStdString(text), failed || deno_failed ? StatusKind::bad
                                                        : news                ? StatusKind::ok
                                                                              : StatusKind::dim);
        });
}

void EngineKeeper::download_started() {
    ++downloads_;
}

void EngineKeeper::download_ended() {
    // The guard keeps an unmatched end from taking the count below zero. With two downloads and a
    // held request, the first end leaves 1 and waits; the second reaches 0 and releases it.
    if (downloads_ > 0)
        --downloads_;
    if (downloads_ == 0 && pending_) {
        // Both flags are cleared before the request, so it is not released a second time by a
        // later download.
        pending_ = false;
        const bool user = std::exchange(pending_user_, false);
        request(user);
    }
}

} // namespace vorn
