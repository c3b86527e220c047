#pragma once
// The session's room (app/session), widget-free: the work behind the window. The form's choices as
// values (choices.h), this session, keeping the engine current (enginekeeper.h), the "Sign in with"
// choices and offers (signin.h) and the proxy's test (proxytest.h).
//
// Session: what the window is working on, without any widget. It holds the loaded link's record with the
// format choices resolved for it, starts loads, estimates and downloads on the background pools, and
// reports by signals on the GUI thread. Workers get copies and return values; only the GUI thread
// touches the session's state, and nothing a worker hands back arrives once the session is gone.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QString>
#include <nlohmann/json.hpp>

#include "app/queue/status.h"
#include "app/session/choices.h"
#include "engine/core/engineenv.h"
#include "engine/core/estimate.h"
#include "engine/core/failures.h"
#include "engine/core/playlist.h"
#include "engine/upkeep/enginefind.h"
#include "update/update.h"

namespace vorn {

struct SessionConfig {
    std::filesystem::path default_outdir; // where a download goes when the folder box is empty
    UpdateConfig update;
    // Loads and estimates fill an empty ffmpeg folder from have_ffmpeg; a download finds or fetches its
    // own.
    EngineEnv engine;
    // Where the download queue is kept; empty: nowhere (it still works, for this run only).
    std::filesystem::path queue_file;
};

class DownloadQueue;

// What the last failed load was, for the way out the window offers.
struct LoadFailure {
    FailureKind kind = FailureKind::other;
    std::string link;
    bool whole_list = false;
    CookieSource cookies;               // the source the load read cookies from
    std::string sentence;               // what the status line said
    std::optional<int> engine_age_days; // how old the engine that failed is, when its version names a date
};

class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(SessionConfig cfg, QObject* parent = nullptr);
    ~Session() override;

    // Reads the link's record, every format choice resolved in the same engine run. Text that is not a
    // link is turned away with a status and nothing else. A link that is a playlist, a channel or an
    // uploads page loads as a list (a channel as its videos tab), read flat; whole_list reads the list a
    // video's link also names, where a plain load gives the video.
    // A load reads cookies from the sign-in setting, or from `cookies` when given (a retry the user
    // offered to make signed in).
    void load(const std::string& link, bool whole_list = false,
              const std::optional<CookieSource>& cookies = std::nullopt);
    // Loads the last failed link again with cookies from `cookies`.
    void retry_signed_in(const CookieSource& cookies);
    // Loads the whole playlist the loaded video's link names, as offered by listOffered.
    void load_whole_list();
    // Prices the choices at once: a look-up in what the load resolved, then arithmetic. Nothing before a
    // link has loaded.
    void estimate(const Choices& c);
    // Adds a download of the choices' link into their folder to the queue, which starts it when there is
    // room. The title is the loaded record's when the link is the one loaded. For a loaded list, one job
    // for each picked entry that can be fetched, whole (no cut), into a subfolder named after the list,
    // the entry's index in front of its name; each job resolves its own formats when it starts.
    void download(const Choices& c);
    // Queues a download of each link, whole, with the choices' formats and folder (links from the command
    // line, another start or a drop).
    void queue_links(const std::vector<std::string>& links, const Choices& c);
    // Asks the update manifest once; a newer version arrives as updateAvailable.
    void check_for_update();
    // Runs the look-up's engine from the next load, estimate or download on; what the configuration
    // names itself stays.
    void use_engine(const EngineLookup& l);
    // The "Sign in with" setting: loads and newly queued downloads read cookies from it.
    void set_sign_in(const CookieSource& s);
    const CookieSource& sign_in() const { return cfg_.engine.cookies; }
    // Why the form's codecs cannot go into the container; empty when they can.
    static QString clash_text(ContainerClash clash);
    // The output options newly queued downloads take; loads go through its proxy from now on.
    void set_output(const OutputOptions& o);
    const OutputOptions& output() const { return output_; }
    // Subtitles, tags, chapters and SponsorBlock for downloads queued from now on; a load fetches the
    // SponsorBlock segments it names, so the estimate can leave out what a removal cuts.
    void set_content(const ContentOptions& c) { content_ = c; }
    const ContentOptions& content() const { return content_; }
    // Stops every running engine child with everything it started, so nothing goes on downloading once
    // the window has gone. Running downloads are kept as paused, with their partial files.
    void stop_all();
    DownloadQueue* queue() const { return queue_; }

    // The loaded link's record; null before the first successful load. A failed load keeps it.
    std::shared_ptr<const nlohmann::json> info() const { return info_; }
    // The loaded list; null while the loaded link is a video. A load of either kind replaces the other.
    std::shared_ptr<const Playlist> playlist() const { return list_; }
    const std::string& loaded_link() const { return loaded_link_; }
    // The cookie source the loaded record was read with; its downloads read the same.
    const CookieSource& loaded_with() const { return loaded_with_; }
    // The last load that failed; its kind is other before any.
    const LoadFailure& last_failure() const { return failure_; }

Q_SIGNALS:
    void status(const QString& text, vorn::StatusKind kind);
    void loadStarted();
    // A new record is in info(), or a new list in playlist(); the status line's "Loaded" follows.
    void loaded();
    // The video just loaded sits in a playlist its link names; load_whole_list() loads that list.
    void listOffered();
    // The load failed; its reason is in the status that came before.
    void loadFailed();
    void estimateChanged(const QString& text);
    // The most recently started download's progress, whether it runs, and its end (either way; its
    // result is in the last status).
    void downloadProgress(double pct);
    void downloadRunning(bool running);
    void downloadFinished();
    void updateAvailable(const vorn::UpdateNotice& notice);

private:
    void download_entries(const Choices& c);
    // Says why, when the form's codecs cannot go into the chosen container.
    bool refuse_clash(const Choices& c);

    SessionConfig cfg_;
    EngineEnv configured_engine_; // the configuration's own, before any look-up filled it in
    std::shared_ptr<const nlohmann::json> info_;
    std::shared_ptr<const Playlist> list_;
    std::map<std::string, Streams> fmt_cache_; // selector -> streams, for info_
    std::string loaded_link_;                  // the link info_ was read from
    CookieSource loaded_with_;                 // the cookie source info_ was read with
    LoadFailure failure_;
    OutputOptions output_;
    ContentOptions content_;
    DownloadQueue* queue_;
};

} // namespace vorn
