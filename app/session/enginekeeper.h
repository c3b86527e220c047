#pragma once
// EngineKeeper: which engine the window's work runs, and keeping it current. It looks the engine up at
// start (at once when every candidate has a version record, else on a worker), asks the release channel
// at most once a day when automatic updates are on, and runs "Update now". An update never starts while
// a download runs: it waits for the last one to end. Lives on the GUI thread; updates run on a worker,
// one at a time, and report through status. No failure is fatal: the engine in use stays in use.
#include <filesystem>
#include <string>

#include <QObject>
#include <QString>

#include "app/queue/status.h"
#include "engine/upkeep/enginefind.h"
#include "engine/upkeep/upkeepstate.h"

namespace vorn {

struct EngineKeeperConfig {
    EngineSearch search;
    std::filesystem::path state_file; // the upkeep state; empty: nothing remembered, no daily check
    std::string engine_url;           // release folders
    std::string deno_url;
    std::filesystem::path ca_file; // certificates to trust for them instead of the system store
    std::chrono::milliseconds stall{std::chrono::seconds(30)};
};
// The program's folders, PATH, and the release addresses of this build or the environment.
EngineKeeperConfig default_keeper_config();

class EngineKeeper : public QObject {
    Q_OBJECT
public:
    explicit EngineKeeper(EngineKeeperConfig cfg, QObject* parent = nullptr);

    // Looks the engine up, then starts the daily check when it is due and daily is set.
    void start(bool daily);
    // The user's "Update now": always says what came of it.
    void update_now();
    bool automatic() const { return state_.automatic; }
    void set_automatic(bool on);
    bool updating() const { return updating_; }
    const EngineLookup& lookup() const { return lookup_; }
    const EngineKeeperConfig& config() const { return cfg_; }

    // Downloads that run hold an update off until the last has ended.
    void download_started();
    void download_ended();

Q_SIGNALS:
    // lookup() holds the engine that work runs from now on.
    void engineChanged();
    void status(const QString& text, vorn::StatusKind kind);

private:
    void request(bool user);
    void run_update(bool user);

    EngineKeeperConfig cfg_;
    UpkeepState state_;
    EngineLookup lookup_;
    bool updating_ = false;
    bool pending_ = false;      // asked for while a download ran
    bool pending_user_ = false; // ... by the user, who is told the result
    int downloads_ = 0;
};

} // namespace vorn
