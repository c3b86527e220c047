/*
 * Builds the main window and carries signals between the title bar, the form, the status line, the
 * session and its download queue. The constructor reads settings and options, makes and connects
 * the session, then restores the queue and starts the engine keeper if there is one. After that a
 * user's action reads form_->choices() and hands the values to session_, whose signals come back
 * to the form and the status line. Closing runs through close_window, quit_now and closeEvent,
 * where quitting_ lets the final close pass while downloads are still unfinished.
 */
#include "app/window/mainwindow.h"

#include <algorithm>
#include <chrono>

#include <QCloseEvent>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/downloads/downloadspanel.h"
#include "app/downloads/quitquestion.h"
#include "app/options/optionspanel.h"
#include "app/queue/queue.h"
#include "app/session/proxytest.h"
#include "app/session/session.h"
#include "app/settings/settings.h"
#include "app/window/downloadform.h"
#include "app/window/dropveil.h"
#include "app/window/notifier.h"
#include "app/window/showfile.h"
#include "app/window/statusline.h"
#include "base/background.h"
#include "base/constants.h"
#include "base/lockfile.h"
#include "base/paths.h"
#include "base/text.h"
#include "chrome/titlebar.h"
#include "chrome/titlebutton.h"
#include "chrome/winsys.h"
#include "engine/core/groups.h"
#include "engine/job/outputargs.h"
#include "net/handoff.h"
#include "preview/frames.h"
#include "widgets/fonts.h"
#include "widgets/infopanel.h"
#include "widgets/popups.h"
#include "widgets/themed.h"

namespace vorn {

namespace {

// How long typing in an option's field may pause before what it holds is kept.
constexpr int SAVE_PAUSE = 700;

// The hairline between the title bar and the body.
class Rule : public Themed {
public:
    explicit Rule(QWidget* parent) : Themed(parent) {
        setFixedHeight(1);
        setAutoFillBackground(true);
    }
    // A tint made of two palette colours, so the line follows a theme fade without a role of its
    // own.
    void restyle(const Palette& t) override { set_colours(this, mix(t[Role::panel], t[Role::text], 0.08)); }
};

} // namespace

// Centres the window, lifted by 30, and stops at 0 so the title bar cannot start above or left of
// the screen. A 900 x 700 window on a 1920 x 1080 screen lands at 510, 160; one as tall as the
// screen gets y = 0, not -30.
QPoint window_origin(int screen_w, int screen_h, int win_w, int win_h) {
    auto floordiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    return {std::max(0, floordiv(screen_w - win_w, 2)), std::max(0, floordiv(screen_h - win_h, 2) - 30)};
}

AppConfig default_app_config() {
    AppConfig c;
    c.settings_file = paths().settings;
    c.app_dir = paths().app_dir;
    c.default_outdir = paths().default_outdir;
    c.engine_upkeep = default_keeper_config();
    return c;
}

// The order of the steps matters. Stored choices come before the form that starts from them,
// options before the session settings that copy from them, and the connections before restore()
// and the keeper's start, so what those announce finds its slots.
MainWindow::MainWindow(const AppConfig& cfg)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), cfg_(cfg) {
    // Settings are consulted here only; later choices are read from the controls.
    const SettingsRead settings = read_settings(cfg_.settings_file);
    const StoredChoices stored = stored_choices(settings.values, path_text(cfg_.default_outdir));
    theme_name_ = stored.theme;
    // The name must be one that THEMES holds, so stored_choices has to settle an unknown one
    // before this.
    palette_ = THEMES.at(theme_name_);

    // Closing hides the window without deleting it; its lifetime stays with whoever created it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QString::fromUtf8(APP_NAME));
    setAutoFillBackground(true);

    title_bar_ = new TitleBar(this, QString::fromUtf8(APP_NAME), theme_name_ == "dark");
    rule_ = new Rule(this);
    form_ = new DownloadForm(this, stored);
    auto* status_row = new StatusRow(this);
    status_ = status_row->line();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(title_bar_);
    column->addWidget(rule_);
    column->addWidget(form_);
    column->addWidget(status_row);

    options_file_ = options_file_beside(cfg_.settings_file);
    options_ = read_options(options_file_);
    form_->set_lossless_audio(lossless(options_.output.audio));
    form_->frames().set_get(default_image_get(IMAGE_TIMEOUT, options_.output.proxy));
    // A typed option is kept once typing pauses or the field is left, not at every key.
    save_later_ = new QTimer(this);
    // Starting the timer again begins the wait anew: starts at 0 and 500 ms lead to one save, at
    // 1200 ms.
    save_later_->setSingleShot(true);
    save_later_->setInterval(SAVE_PAUSE);
    connect(save_later_, &QTimer::timeout, this, &MainWindow::keep_options);
    proxy_test_ = new ProxyTest(cfg_.proxy_test_url, this);
    connect(proxy_test_, &ProxyTest::finished, this, &MainWindow::show_proxy_test);

    SessionConfig sc;
    sc.default_outdir = cfg_.default_outdir;
    sc.update = cfg_.update;
    sc.engine = cfg_.engine;
    // Sign-in and proxy come from the options file and replace whatever cfg_.engine held for them.
    sc.engine.cookies = options_.sign_in;
    sc.engine.proxy = options_.output.proxy;
    // One program at a time keeps the queue and the record of engine groups: a second one started beside
    // it must neither stop the first one's downloads as leftovers nor run its jobs a second time.
    const std::filesystem::path settings_dir = cfg_.settings_file.parent_path();
    std::error_code ec;
    // The lock file needs its folder to exist. A failure goes into ec instead of throwing out of
    // the constructor.
    std::filesystem::create_directories(settings_dir, ec);
    // Kept in a member because a QLockFile gives up its lock when it is destroyed; the claim has
    // to last as long as the window.
    queue_lock_ =
        std::make_unique<QLockFile>(QString::fromStdU16String((settings_dir / "queue.lock").u16string()));
    const bool keeps_queue = try_lock_now(*queue_lock_);
    // Without the lock queue_file keeps its default, so this session is not pointed at the
    // queue.json the other program is using.
    if (keeps_queue)
        sc.queue_file = settings_dir / "queue.json";
    session_ = new Session(sc, this);
    session_->set_output(options_.output);
    session_->set_content(options_.content);
    link_settings_ = read_link_settings(settings_dir / "links.json");
    veil_ = new DropVeil(this);
    setAcceptDrops(true);
    if (keeps_queue) {
        // What a killed run left running is stopped before any download resumes into the same files.
        const std::filesystem::path groups = settings_dir / "engine-groups.json";
        // Both calls use the same file, so the last run's record is dealt with before this run is
        // given it. queue->restore() comes later still, near the end of the constructor.
        stop_recorded_groups(groups);
        record_engine_groups(groups);
    }

    connect(title_bar_, &TitleBar::infoClicked, this, &MainWindow::show_info);
    connect(title_bar_, &TitleBar::themeClicked, this, &MainWindow::toggle_theme);
    connect(title_bar_, &TitleBar::closeClicked, this, &MainWindow::close_window);
    connect(title_bar_, &TitleBar::downloadsClicked, this, &MainWindow::show_downloads);
    connect(title_bar_, &TitleBar::optionsClicked, this, &MainWindow::show_options);
    // Cancels just the job the progress bar follows; others go on. With no job followed the press
    // does nothing.
    connect(form_, &DownloadForm::cancelRequested, this, [this] {
        if (auto id = session_->queue()->followed())
            session_->queue()->cancel(*id);
    });
    connect(form_, &DownloadForm::loadRequested, this, &MainWindow::load);
    connect(form_, &DownloadForm::downloadRequested, this, &MainWindow::download);
    connect(form_, &DownloadForm::browseRequested, this, &MainWindow::pick_folder);
    connect(form_, &DownloadForm::choicesChanged, this, &MainWindow::estimate);
    connect(form_, &DownloadForm::scrubbed, this, &MainWindow::estimate);
    connect(session_, &Session::status, this, &MainWindow::set_status);
    connect(session_, &Session::loadStarted, form_, [this] { form_->set_loading(true); });
    // A failed load gives Load back at once. After a successful one the form does that itself,
    // when the poster has arrived or failed.
    connect(session_, &Session::loadFailed, form_, [this] { form_->set_loading(false); });
    connect(session_, &Session::loadFailed, this, &MainWindow::offer_way_out);
    connect(session_, &Session::loaded, this, &MainWindow::show_loaded);
    connect(session_, &Session::listOffered, this, [this] {
        show_offer_later(Offer::whole_list,
                         tr("Loaded. This video is in a playlist - click to load the whole list"));
    });
    connect(status_, &StatusLine::offerTaken, this, &MainWindow::take_offer);
    connect(session_, &Session::estimateChanged, form_, &DownloadForm::set_estimate);
    connect(session_, &Session::downloadProgress, form_, &DownloadForm::set_progress);
    connect(session_, &Session::downloadRunning, form_, &DownloadForm::set_downloading);
    DownloadQueue* queue = session_->queue();
    connect(queue, &DownloadQueue::jobAdded, this, &MainWindow::show_count);
    connect(queue, &DownloadQueue::jobChanged, this, &MainWindow::show_count);
    connect(queue, &DownloadQueue::jobRemoved, this, &MainWindow::show_count);
    notifier_ = cfg_.make_notifier ? cfg_.make_notifier(this) : new DesktopNotifier(this);
    connect(queue, &DownloadQueue::jobEnded, this, &MainWindow::tell_desktop);
    connect(queue, &DownloadQueue::jobEnded, this, &MainWindow::after_job);
    connect(notifier_, &DesktopNotifier::showFileRequested, this, &MainWindow::show_file);
    connect(notifier_, &DesktopNotifier::raiseRequested, this, &MainWindow::bring_to_front);
    connect(session_, &Session::updateAvailable, this, &MainWindow::show_notice);
    // Without upkeep settings no keeper is made, which is why show_info and show_count test
    // keeper_ first.
    if (cfg_.engine_upkeep) {
        keeper_ = new EngineKeeper(*cfg_.engine_upkeep, this);
        connect(keeper_, &EngineKeeper::engineChanged, this,
                [this] { session_->use_engine(keeper_->lookup()); });
        connect(keeper_, &EngineKeeper::status, this, &MainWindow::set_status);
    }

    setup_keys();
    // The theme reaches the parts that exist at this moment, so it is applied after they are
    // built. Size, place and system attributes follow while the window is still hidden, so it does
    // not move or resize before the user's eyes.
    apply_theme(palette_);
    place_window();
    setup_window_system();
    show();
    // Runs from the event loop, when the window has had time to appear. The focus goes to the
    // window itself, so no control starts out with it.
    QTimer::singleShot(80, this, [this] {
        activateWindow();
        setFocus(Qt::ActiveWindowFocusReason);
    });
    // set_status queues its text, so the notices from here on reach the status line in this order,
    // after the constructor has returned.
    if (const std::string notice = settings_notice(settings); !notice.empty())
        set_status(qstr(notice), StatusKind::bad);
    if (const std::string notice = queue->restore(); !notice.empty())
        set_status(qstr(notice), StatusKind::bad);
    if (!keeps_queue)
        set_status(tr("The program is already open in another window; downloads started here are "
                      "not kept for next time."),
                   StatusKind::dim);
    // Restored jobs must show in the badge, and the keeper must hear of running downloads before
    // it is started below.
    show_count();
    if (cfg_.check_updates)
        session_->check_for_update();
    if (keeper_)
        keeper_->start(true);
}

// The timer is a child and dies with the window, so an option still waiting for its pause is saved
// here. Children are deleted after this body, which is why save_later_ can still be asked.
MainWindow::~MainWindow() {
    if (save_later_->isActive())
        keep_options();
    close_all_menus();
}

// Can be null, so callers must test the result; the same goes for the three panel getters that
// follow.
InfoPanel* MainWindow::info_panel() const {
    return info_panel_.data();
}

DownloadsPanel* MainWindow::downloads_panel() const {
    return downloads_panel_.data();
}

QuitQuestion* MainWindow::quit_question() const {
    return quit_question_.data();
}

OptionsPanel* MainWindow::options_panel() const {
    return options_panel_.data();
}

StatusKind MainWindow::status_kind() const {
    return status_->kind();
}

// Runs at each step of a fade, so palette_ may hold a blend of two themes. The tree is searched
// anew on each call, which lets a panel opened in mid-fade take part in the remaining steps.
void MainWindow::apply_theme(const Palette& t) {
    palette_ = t;
    set_colours(this, t[Role::bg]);
    for (Themed* part : findChildren<Themed*>())
        part->theme(t);
}

void MainWindow::toggle_theme() {
    // The fade starts from the colours on screen, which may themselves be a blend.
    const Palette from = palette_;
    // The name flips at once while the colours take 420 ms. A second press halfway from light to
    // dark therefore makes "light" the target again and sets out from the blend.
    theme_name_ = theme_name_ == "light" ? "dark" : "light";
    const Palette to = THEMES.at(theme_name_);
    title_bar_->set_dark(theme_name_ == "dark");
    // The last step applies the target palette itself, so no rounding from mix stays on screen.
    // The choice is saved once, when the fade ends.
    fade_.run(
        420, [this, from, to](double p) { apply_theme(p >= 1.0 ? to : mix(from, to, p)); },
        [this] { remember(); });
}

// Queued even when called on the window's own thread, so worker threads may call it too; text and
// kind travel as copies, and the call is dropped if the window is gone. A direct status_ call made
// right after it in the same event takes effect first.
void MainWindow::set_status(const QString& text, StatusKind kind) {
    QMetaObject::invokeMethod(
        this, [this, text, kind] { status_->show_status(text, kind); }, Qt::QueuedConnection);
}

void MainWindow::show_notice(const UpdateNotice& n) {
    status_->show_link(
        tr("Version %1 is available - click to download").arg(QString::fromStdString(n.version)),
        QUrl(QString::fromStdString(n.url)));
}

// Writes what the controls hold now, not what was read at the start. The link is left out, so it
// does not come back at the next start.
void MainWindow::remember() {
    const Choices c = form_->choices();
    nlohmann::ordered_json d;
    d["theme"] = theme_name_;
    d["quality"] = c.quality;
    d["vcodec"] = c.vcodec;
    d["acodec"] = c.acodec;
    d["abitrate"] = c.abitrate;
    d["audio_only"] = c.audio_only;
    d["folder"] = c.folder;
    save_settings(cfg_.settings_file, d);
}

void MainWindow::pick_folder() {
    const QString text = QString::fromStdString(form_->choices().folder);
    // With an empty folder box the dialog opens at the program's own folder. Going through UTF-16
    // keeps letters outside the local code page intact.
    const QString start = text.isEmpty() ? QString::fromStdU16String(cfg_.app_dir.u16string()) : text;
    const QString chosen = cfg_.choose_folder ? cfg_.choose_folder(this, start)
                                              : QFileDialog::getExistingDirectory(this, tr("Save to"), start);
    // An empty answer means the dialog was cancelled, and the folder box keeps its text.
    if (!chosen.isEmpty())
        form_->set_folder(chosen);
}

void MainWindow::load() {
    const Choices c = form_->choices();
    if (c.link.empty()) {
        warn_no_url();
        return;
    }
    session_->load(c.link);
}

// Shows whichever kind of result the session holds: a playlist if there is one, otherwise info(),
// which must then be set because it is dereferenced. If the load succeeded with the very setting a
// retry had put in place, the user is asked whether to keep it.
void MainWindow::show_loaded() {
    if (retried_with_ && session_->loaded_with() == *retried_with_)
        ask_to_keep(*retried_with_, false);
    if (session_->playlist())
        form_->show_list(session_->playlist(), session_->loaded_link());
    else
        form_->show_media(*session_->info());
    // Comes after the form has taken the new result, because the estimate is made from the form's
    // choices.
    estimate();
}

// Runs for a changed choice and for each movement of a trim handle, so it must stay cheap to call.
// The answer does not come back here but through estimateChanged, straight into the form's size
// chip.
void MainWindow::estimate() {
    session_->estimate(form_->choices());
}

void MainWindow::download() {
    const Choices c = form_->choices();
    if (c.link.empty()) {
        warn_no_url();
        return;
    }
    // Changing a box just refreshes the estimate; the choices are stored here, when they are put
    // to use.
    remember();
    session_->download(c);
}

void MainWindow::show_info() {
    DownloadQueue* queue = session_->queue();
    if (!keeper_) {
        show_info_panel(info_panel_, this, palette_, title_bar_->info_button(), nullptr, queue->notify());
        if (info_panel_)
            connect(info_panel_, &InfoPanel::notifyToggled, queue, &DownloadQueue::set_notify);
        return;
    }
    // A local passed by address, so the panel has to take what it needs from it during the call.
    const InfoEngine engine{.engine = qstr(engine_summary(keeper_->lookup())),
                            .runtime = qstr(runtime_summary(keeper_->lookup())),
                            .automatic = keeper_->automatic(),
                            .updating = keeper_->updating()};
    show_info_panel(info_panel_, this, palette_, title_bar_->info_button(), &engine, queue->notify());
    if (info_panel_) {
        connect(info_panel_, &InfoPanel::notifyToggled, queue, &DownloadQueue::set_notify);
        connect(info_panel_, &InfoPanel::updateNowClicked, keeper_, &EngineKeeper::update_now);
        connect(info_panel_, &InfoPanel::automaticToggled, keeper_, &EngineKeeper::set_automatic);
        // The keeper outlives the panel. Naming the panel as the receiver ends this connection
        // when the panel is deleted, so the captured pointer is not used after that.
        connect(keeper_, &EngineKeeper::engineChanged, info_panel_,
                [this, panel = info_panel_.data()] { panel->set_updating(keeper_->updating()); });
    }
}

void MainWindow::show_downloads() {
    show_downloads_panel(downloads_panel_, this, palette_, title_bar_->downloads_button(), session_->queue());
    if (downloads_panel_) {
        connect(downloads_panel_, &DownloadsPanel::showFileRequested, this, &MainWindow::show_file);
    }
}

// Recounts from the queue after a job is added, changed or removed instead of adding and
// subtracting, so a missed step cannot leave the badge wrong. The badge shows unfinished jobs,
// while the keeper is told about running ones.
void MainWindow::show_count() {
    // The engine is not replaced under a running download: the keeper holds an update off while any runs.
    if (keeper_) {
        const int running = session_->queue()->running();
        // The keeper takes starts and ends one by one, so held_downloads_ is walked to the new
        // number: from 1 to 3 makes two download_started calls, from 3 to 0 three download_ended
        // calls. An unchanged count makes none.
        for (; held_downloads_ < running; ++held_downloads_)
            keeper_->download_started();
        for (; held_downloads_ > running; --held_downloads_)
            keeper_->download_ended();
    }
    const int n = session_->queue()->unfinished();
    TitleButton* b = title_bar_->downloads_button();
    b->set_badge(n);
    b->setAccessibleName(n == 0 ? tr("Downloads") : tr("Downloads, %n under way", nullptr, n));
}

void MainWindow::tell_desktop(std::uint64_t id) {
    const DownloadQueue* queue = session_->queue();
    const QueuedJob* j = queue->find(id);
    // In front, the window's own list and status line say it already.
    if (!j || !queue->notify() || isActiveWindow())
        return;
    // An end in a state other than done is announced as failed and carries no file path. A job
    // without a title is named by its link.
    const bool done = j->state == JobState::done;
    notifier_->notify(done ? DesktopNotifier::Outcome::Finished : DesktopNotifier::Outcome::Failed,
                      qstr(j->title.empty() ? j->link : j->title), done ? qstr(j->filepath) : QString());
}

void MainWindow::show_file(const QString& file) {
    if (cfg_.show_file)
        cfg_.show_file(file);
    else
        show_in_folder(file);
}

void MainWindow::bring_to_front() {
    // raise() does not restore a minimised window, so that has to happen first.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void MainWindow::warn_no_url() {
    const QString title = tr("No URL"), text = tr("Paste a link first.");
    if (cfg_.warn)
        cfg_.warn(this, title, text);
    else
        QMessageBox::warning(this, title, text);
}

// With nothing unfinished the program quits straight away; otherwise the user is asked, and
// quit_now runs if the answer is to stop.
void MainWindow::close_window() {
    const int n = session_->queue()->unfinished();
    if (n == 0) {
        quit_now();
        return;
    }
    // Pressing close again while the question stands must not stack a second one. A question
    // already on its way out does not count, so a new one can be asked.
    if (quit_question_ && !quit_question_->closing())
        return;
    quit_question_ = new QuitQuestion(this, palette_, n);
    connect(quit_question_, &QuitQuestion::stopAndQuit, this, &MainWindow::quit_now);
}

// quitting_ must be set before close(), which runs closeEvent at once; otherwise a job still
// counted as unfinished would bring the question up again. closeEvent calls stop_all() a second
// time, so that call has to bear repeating.
void MainWindow::quit_now() {
    quitting_ = true;
    session_->stop_all();
    close();
}

void MainWindow::setup_keys() {
    // Reading order: the form from the link box down to Download, the status line, then the title buttons.
    // The form's controls are in order as built; the title bar, built first, goes after them. (setTabOrder
    // ignores a widget that cannot take the focus at the moment, such as the trim slider before a video.)
    // The status line is a stop only while it carries a link or an offer; its place in the chain is set
    // while it can take the focus.
    const Qt::FocusPolicy status_policy = status_->focusPolicy();
    status_->setFocusPolicy(Qt::TabFocus);
    QWidget* last = form_->last_tab_stop();
    // setTabOrder places its second widget right after its first, so the chain is built by moving
    // last along: form, status line, then the title buttons in turn.
    QWidget::setTabOrder(last, status_);
    last = status_;
    for (QWidget* w : title_bar_->tab_stops()) {
        QWidget::setTabOrder(last, w);
        last = w;
    }
    status_->setFocusPolicy(status_policy);

    // Application-wide, so they also work while a list or the info panel is open: the toolkit matches
    // window shortcuts against the open pop-up, not against this window.
    auto key = [this](QKeySequence seq, void (DownloadForm::*what)()) {
        auto* s = new QShortcut(seq, this);
        s->setContext(Qt::ApplicationShortcut);
        connect(s, &QShortcut::activated, form_, what);
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_L), &DownloadForm::focus_link);
    key(QKeySequence(Qt::CTRL | Qt::Key_Return), &DownloadForm::download_by_key);
    // Qt tells the keypad's Enter from the main Return key, so both are bound.
    key(QKeySequence(Qt::CTRL | Qt::Key_Enter), &DownloadForm::download_by_key);
}

// A close from the system, such as Alt+F4, arrives here without passing through close_window. With
// unfinished downloads it is refused and turned into the question; agreeing leads to quit_now and
// back here with quitting_ set.
void MainWindow::closeEvent(QCloseEvent* e) {
    if (!quitting_ && session_->queue()->unfinished() > 0) {
        e->ignore();
        close_window();
        return;
    }
    session_->stop_all();
    // The program ends without waiting once the window has closed: an option still being typed is kept now.
    if (save_later_->isActive())
        keep_options();
    QWidget::closeEvent(e);
}

void MainWindow::place_window() {
    // The window is not shown yet, so style and layout are forced now; the size hints read below
    // would otherwise not be final.
    ensurePolished();
    if (QLayout* l = layout())
        l->activate();
    // Every control must be on screen: a body taller than the work area gives up height first.
    const QRect area = cfg_.work_area ? cfg_.work_area(this) : work_area(this);
    // The height of everything but the form: title bar, rule and status row. With a window hint of
    // 900 and a form of 780 this is 120, so in a work area of 800 the form is asked to fit 680.
    const int around = sizeHint().height() - form_->sizeHint().height();
    // A work area without height counts as unknown and leaves the body at its natural size.
    const bool tight = area.height() > 0 && sizeHint().height() > area.height();
    if (tight) {
        form_->fit_height(area.height() - around);
        form_->updateGeometry();
        if (QLayout* l = layout())
            l->activate();
    }
    // Read again because the form may have shrunk, perhaps by less than asked; the window takes
    // the height the layout really needs.
    const int h = sizeHint().height();
    setFixedSize(WIN_W, h);
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect sg = s ? s->geometry() : QRect(0, 0, WIN_W, h);
    QPoint at = window_origin(sg.width(), sg.height(), WIN_W, h);
    // QRect's bottom() is top + height - 1, hence the + 1: an area from 40 with height 800 and a
    // window of 800 gives 839 + 1 - 800 = 40. The inner max keeps the upper bound from falling
    // below the lower when the window is still too tall, which std::clamp does not allow.
    if (tight) // a window as tall as the work area must lie inside it, not under a panel
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - h)));
    move(at);
}

void MainWindow::setup_window_system() {
    const WinHandle hwnd = window_handle(this);
    dwm(hwnd, DWMWA_DARK, 1);
    // A frameless window is not sure to get the system's rounded corners, so they are asked for.
    dwm(hwnd, DWMWA_CORNER, DWMWCP_ROUND);
    claim_taskbar(this, hwnd);
    set_window_icon(this, hwnd);
}

bool MainWindow::event(QEvent* e) {
    // Minimising or hiding the window closes every pop-up.
    if (e->type() == QEvent::Hide || (e->type() == QEvent::WindowStateChange && isMinimized()))
        close_all_menus();
    // The clipboard is read as the window comes to the front, and at no other time.
    if (e->type() == QEvent::WindowActivate)
        check_clipboard();
    // The checks above just look on. QWidget::event is what calls closeEvent and the drag and drop
    // handlers, so each event must still reach it.
    return QWidget::event(e);
}

} // namespace vorn
