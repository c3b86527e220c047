#pragma once
// The window's room (app/window): this window and what it is built of, the download form
// (downloadform.h, bodygrid.h), the status line, the drop veil and desktop notifications (notifier.h,
// showfile.h). The window's own code is in files named for what they hold: its wiring (mainwindow.cpp),
// the Options card's sections and keeping the options (optionswiring.cpp), signing in and its offers
// (signinoffers.cpp), and links from the clipboard, other starts and drops (linkintake.cpp).
//
// MainWindow: the program's one window, frameless, with its own title bar over the download form and the
// status line. It keeps the palette and its cross-fade, the settings, and the wiring between the form,
// which shows and asks, and the session, which does the work.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/links/links.h"
#include "app/queue/status.h"
#include "app/session/enginekeeper.h"
#include "app/session/signin.h"
#include "app/settings/options.h"
#include "engine/core/engineenv.h"
#include "update/update.h"
#include "widgets/anim.h"
#include "widgets/palette.h"

class QLockFile;
class QTimer;

namespace vorn {

class DesktopNotifier;
class DownloadForm;
class DropVeil;
class HandoffServer;
class DownloadsPanel;
class InfoPanel;
class GeneralSection;
class OptionsPanel;
class ProxyTest;
class QuitQuestion;
class Session;
class StatusLine;
class TitleBar;

// Where the window goes: centred across, 30 pixels above the middle, never past the top or left edge.
QPoint window_origin(int screen_w, int screen_h, int win_w, int win_h);

// What the window needs from outside, so tests can point it at temporary folders and servers.
struct AppConfig {
    std::filesystem::path settings_file;
    std::filesystem::path app_dir;
    std::filesystem::path default_outdir;
    bool check_updates = true;
    UpdateConfig update;
    // The engine that loads, estimates and downloads run; what it leaves empty the upkeep's look-up fills.
    EngineEnv engine;
    // Finding the engine, keeping it current, and its lines in the info panel; without it the window runs
    // what engine names (or finds one at call time) and the panel says nothing about the engine.
    std::optional<EngineKeeperConfig> engine_upkeep;
    // The folder chooser (empty result: cancelled) and the modal warning box; tests replace them.
    std::function<QString(QWidget* parent, const QString& start)> choose_folder;
    // The cookies file chooser (empty result: cancelled); tests replace it.
    std::function<QString(QWidget* parent)> choose_cookie_file;
    // Where the browsers keep their profiles, and for which platform; this user's when not given.
    std::optional<BrowserRoots> browser_roots;
    BrowserPlatform browser_platform = this_browser_platform();
    std::function<void(QWidget* parent, const QString& title, const QString& text)> warn;
    // The work area of the screen the window opens on; the window system's when not given.
    std::function<QRect(QWidget* window)> work_area;
    // Shows a saved file in its folder (show_in_folder when not given) and makes the desktop notifier (one
    // on the session bus when not given); tests replace them.
    std::function<void(const QString& file)> show_file;
    std::function<DesktopNotifier*(QObject* parent)> make_notifier;
    // The small page the options card's proxy test loads through the proxy.
    std::string proxy_test_url = "https://example.com/";
};
AppConfig default_app_config();

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(const AppConfig& cfg = default_app_config());
    ~MainWindow() override;

    // Recolours the window and every control in it, each through its own theme().
    void apply_theme(const Palette& t);
    // Shown once the current event has been handled, so a status set in the middle of a command never
    // outruns what the command still does.
    void set_status(const QString& text, StatusKind kind = StatusKind::dim);
    // The user's seven choices, written to the settings file.
    void remember();
    void pick_folder();
    void toggle_theme();

    const std::string& theme_name() const { return theme_name_; }
    const Palette& palette() const { return palette_; }
    StatusKind status_kind() const;
    TitleBar* title_bar() const { return title_bar_; }
    DownloadForm* form() const { return form_; }
    Session* session() const { return session_; }
    InfoPanel* info_panel() const;
    DownloadsPanel* downloads_panel() const;
    QuitQuestion* quit_question() const;
    OptionsPanel* options_panel() const;
    void show_downloads();
    void show_options();
    // The options as kept in options.json.
    const Options& options() const { return options_; }
    // Closing asks first while downloads run or wait; stopping keeps their partial files.
    void close_window();
    EngineKeeper* engine_keeper() const { return keeper_; }
    DesktopNotifier* notifier() const { return notifier_; }

    // Links from outside the link box: the command line, another start, a drop. One is put in the link box
    // and loaded; several are queued with the form's choices and the downloads list opens; none says why.
    void take_items(const QStringList& items);
    void take_links(const Harvest& h);
    // Takes other starts' items from now on, bringing the window to the front for each; null: none come.
    void listen_for_starts(std::unique_ptr<HandoffServer> server);
    DropVeil* drop_veil() const { return veil_; }
    // Reads the clipboard, as the window does when it comes to the front: a new link the engine can take
    // is offered in the status line, once.
    void check_clipboard();

protected:
    bool event(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    // A close from the window system asks the same question as the close button.
    void closeEvent(QCloseEvent* e) override;

private:
    // Posters and storyboard sheets: as long as the preview's own fetcher waits by default.
    static constexpr std::chrono::seconds IMAGE_TIMEOUT{20};
    // What the status line's offer does when pressed.
    enum class Offer { whole_list, sign_in, cookie_file, keep_source, update_engine, copied_link };

    void load();
    void download();
    void estimate();
    void show_loaded();
    void show_notice(const UpdateNotice& n);
    void show_info();
    void show_count();
    // A "Sign in with" choice from the card: a cookies file is asked for and checked first.
    void choose_sign_in(const QString& label);
    void set_sign_in(const CookieSource& s);
    // The cookies file chooser; the checked file's source, or nothing (cancelled or refused, said where).
    std::optional<CookieSource> ask_cookie_file(GeneralSection* panel);
    // The card's output, file name and network sections, and what their changes do.
    void add_output_sections(OptionsPanel* card);
    void add_content_sections(OptionsPanel* card);
    // typed: from a field being typed in, kept once the typing pauses or the field is left.
    void set_output(const OutputOptions& o, bool typed = false);
    // Writes options.json now; a failed write is said on the status line, and the options hold until the
    // program closes.
    void keep_options();
    void say_unsaved();
    // What the proxy's test found, said in the open card.
    void show_proxy_test(const QString& proxy, bool ok, const QString& why);
    // What the open card says of the options with the form's choices: a container the codecs cannot go
    // into, and the name the loaded video would get.
    void show_output_notes();
    std::vector<BrowserProfile> browser_profiles() const;
    // What a failed load offers on the status line: a retry signed in, or a newer engine.
    void offer_way_out();
    // After a retry signed in has loaded or downloaded, the question whether to keep its source, asked once
    // a run for each source.
    void ask_to_keep(const CookieSource& used, bool downloaded);
    // A queued download that ended: one that failed for want of a sign-in gets the same offer as a load.
    void after_job(std::uint64_t id);
    // Queues again, reading cookies from source, every failed download that a sign-in could mend and that
    // used the same source as the one offered for.
    void retry_jobs_signed_in(const CookieSource& source);
    void take_offer();
    // Shows an offer once the status it belongs to is shown, which itself waits for the current event;
    // what pressing it does is set with it, so an offer shown in between cannot take its place.
    void show_offer_later(Offer offer, const QString& text);
    // A download that ended while the window was behind others is told of on the desktop.
    void tell_desktop(std::uint64_t id);
    void show_file(const QString& file);
    void bring_to_front();
    void quit_now();
    void warn_no_url();
    void place_window();
    void setup_window_system();
    // The Tab order and the window's shortcuts.
    void setup_keys();

    AppConfig cfg_;
    std::string theme_name_ = "light";
    Palette palette_;
    Anim fade_{this, 33};
    TitleBar* title_bar_;
    QWidget* rule_;
    DownloadForm* form_;
    StatusLine* status_;
    Session* session_;
    EngineKeeper* keeper_ = nullptr;
    DesktopNotifier* notifier_ = nullptr;
    QPointer<InfoPanel> info_panel_;
    QPointer<DownloadsPanel> downloads_panel_;
    QPointer<QuitQuestion> quit_question_;
    QPointer<OptionsPanel> options_panel_;
    Options options_;
    std::filesystem::path options_file_;
    QTimer* save_later_ = nullptr; // a typed option waiting to be kept
    ProxyTest* proxy_test_ = nullptr;
    std::vector<SignInChoice> sign_in_choices_;
    Offer offer_ = Offer::whole_list;
    CookieSource offered_;                     // the source a sign-in offer tries
    std::optional<CookieSource> retried_with_; // the source of the last retry the user took
    std::optional<std::uint64_t> offered_job_; // the download a sign-in offer is for; none: the load
    std::optional<std::uint64_t> retried_job_; // the download whose retry signed in may ask to keep
    std::vector<CookieSource> asked_to_keep_;  // sources already asked about this run
    bool quitting_ = false;
    int held_downloads_ = 0;                // running downloads the engine keeper has been told of
    std::unique_ptr<QLockFile> queue_lock_; // held while this window keeps the download queue
    std::unique_ptr<HandoffServer> handoff_;
    DropVeil* veil_;
    LinkSettings link_settings_;
    QString copied_link_; // the last link seen on the clipboard, offered or not
};

} // namespace vorn
