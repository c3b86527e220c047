/*
 * Builds the main window and ties its parts together: the form, the status line, the session with
 * its download queue, the pop-up cards and the engine keeper. The controls' signals lead to
 * methods here that call the session, and the session's signals come back to the form and the
 * status line. Links from a drop, the clipboard or another start all end in take_links. The chosen
 * options live in options_, and a change there is both written to disk and handed to the session.
 * Offers on the status line share offer_ and the fields beside it, so a click acts on the latest
 * one.
 */
#include "app/mainwindow.h"

#include <algorithm>
#include <chrono>

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/downloadform.h"
#include "app/downloadspanel.h"
#include "app/dropveil.h"
#include "app/generalsection.h"
#include "app/infilesection.h"
#include "app/language.h"
#include "app/languagesection.h"
#include "app/namesection.h"
#include "app/networksection.h"
#include "app/notifier.h"
#include "app/optionspanel.h"
#include "app/outputsection.h"
#include "app/proxytest.h"
#include "app/queue.h"
#include "app/quitquestion.h"
#include "app/session.h"
#include "app/settings.h"
#include "app/showfile.h"
#include "app/sponsorblocksection.h"
#include "app/statusline.h"
#include "app/subtitlessection.h"
#include "base/background.h"
#include "base/constants.h"
#include "base/lockfile.h"
#include "base/paths.h"
#include "base/text.h"
#include "chrome/titlebar.h"
#include "chrome/titlebutton.h"
#include "chrome/winsys.h"
#include "engine/cookiefile.h"
#include "engine/groups.h"
#include "engine/load.h"
#include "engine/outputargs.h"
#include "net/handoff.h"
#include "preview/frames.h"
#include "widgets/entry.h"
#include "widgets/fonts.h"
#include "widgets/infopanel.h"
#include "widgets/popups.h"
#include "widgets/themed.h"

namespace vorn {

namespace {

// How long typing in an option's field may pause before what it holds is kept.
constexpr int SAVE_PAUSE = 700;
// Posters and storyboard sheets: as long as the preview's own fetcher waits by default.
constexpr std::chrono::seconds IMAGE_TIMEOUT{20};

// The hairline between the title bar and the body.
class Rule : public Themed {
public:
    explicit Rule(QWidget* parent) : Themed(parent) {
        setFixedHeight(1);
        setAutoFillBackground(true);
    }
    // A share of 0.08 keeps the line close to the panel's colour, with just enough of the text's
    // colour to set it off in either theme.
    void restyle(const Palette& t) override { set_colours(this, mix(t[Role::panel], t[Role::text], 0.08)); }
};

} // namespace

// Centres the window and lifts it by 30 pixels, never past the top or left edge. A 600 by 700
// window on a 1920 by 1080 screen lands at x = 1320 / 2 = 660 and y = 380 / 2 - 30 = 160.
QPoint window_origin(int screen_w, int screen_h, int win_w, int win_h) {
    // Rounds down, where plain C++ division rounds towards zero: -5 by 2 gives -((5 + 1) / 2) =
    // -3, not -2. A negative result means the window is larger than the screen and is raised to 0
    // below.
    auto floordiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    return {std::max(0, floordiv(screen_w - win_w, 2)), std::max(0, floordiv(screen_h - win_h, 2) - 30)};
}

// Setting engine_upkeep is what makes the window build an EngineKeeper. With a config that leaves
// it unset keeper_ stays null, which is why its uses are guarded.
AppConfig default_app_config() {
    AppConfig c;
    c.settings_file = paths().settings;
    c.app_dir = paths().app_dir;
    c.default_outdir = paths().default_outdir;
    c.engine_upkeep = default_keeper_config();
    return c;
}

// The order of the steps matters. The form exists before the options are applied to it, the
// session before its signals are connected, and the connections before the queue is restored, so
// that whatever the queue signals while restoring reaches the window.
MainWindow::MainWindow(const AppConfig& cfg)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), cfg_(cfg) {
    // Settings are consulted here only; later choices are read from the controls.
    const SettingsRead settings = read_settings(cfg_.settings_file);
    const StoredChoices stored = stored_choices(settings.values, path_text(cfg_.default_outdir));
    // The name must be an entry of THEMES, since the lookup on the next line has no fallback.
    theme_name_ = stored.theme;
    palette_ = THEMES.at(theme_name_);

    // Closing hides the window but does not delete it; that is left to whoever owns it.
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
    // The getter is built around one proxy, so set_output has to replace it when the proxy
    // changes.
    form_->frames().set_get(default_image_get(IMAGE_TIMEOUT, options_.output.proxy));
    // A typed option is kept once typing pauses or the field is left, not at every key.
    save_later_ = new QTimer(this);
    save_later_->setSingleShot(true);
    save_later_->setInterval(SAVE_PAUSE);
    connect(save_later_, &QTimer::timeout, this, &MainWindow::keep_options);
    proxy_test_ = new ProxyTest(cfg_.proxy_test_url, this);
    connect(proxy_test_, &ProxyTest::finished, this, &MainWindow::show_proxy_test);

    SessionConfig sc;
    sc.default_outdir = cfg_.default_outdir;
    sc.update = cfg_.update;
    sc.engine = cfg_.engine;
    // Sign-in and proxy go into the config so that the session has them from its construction; the
    // other options follow through set_output and set_content.
    sc.engine.cookies = options_.sign_in;
    sc.engine.proxy = options_.output.proxy;
    // One program at a time keeps the queue and the record of engine groups: a second one started beside
    // it must neither stop the first one's downloads as leftovers nor run its jobs a second time.
    const std::filesystem::path settings_dir = cfg_.settings_file.parent_path();
    // With an error code the call does not throw. If the folder cannot be made, the lock in it
    // cannot be taken either, and the window goes on without a queue file.
    std::error_code ec;
    std::filesystem::create_directories(settings_dir, ec);
    queue_lock_ =
        std::make_unique<QLockFile>(QString::fromStdU16String((settings_dir / "queue.lock").u16string()));
    // This one answer decides whether the queue is kept in a file, whether leftover engines are
    // stopped, and whether the notice about another open window is shown. The lock is a member, so
    // it is held for as long as the window lives.
    const bool keeps_queue = try_lock_now(*queue_lock_);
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
        // The old record is used up before this run starts recording into the same file. Downloads
        // resume later still, in queue->restore().
        stop_recorded_groups(groups);
        record_engine_groups(groups);
    }

    connect(title_bar_, &TitleBar::infoClicked, this, &MainWindow::show_info);
    connect(title_bar_, &TitleBar::themeClicked, this, &MainWindow::toggle_theme);
    connect(title_bar_, &TitleBar::closeClicked, this, &MainWindow::close_window);
    connect(title_bar_, &TitleBar::downloadsClicked, this, &MainWindow::show_downloads);
    connect(title_bar_, &TitleBar::optionsClicked, this, &MainWindow::show_options);
    // The form's cancel button applies to the job the form is following; when there is none,
    // nothing is cancelled.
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
    if (cfg_.engine_upkeep) {
        keeper_ = new EngineKeeper(*cfg_.engine_upkeep, this);
        // The lookup is made when the signal arrives, so the session gets the engine as it is
        // after the change.
        connect(keeper_, &EngineKeeper::engineChanged, this,
                [this] { session_->use_engine(keeper_->lookup()); });
        connect(keeper_, &EngineKeeper::status, this, &MainWindow::set_status);
    }

    setup_keys();
    apply_theme(palette_);
    place_window();
    setup_window_system();
    show();
    // Done a moment after show(), when the window system has had time to put the window up. The
    // focus goes to the window itself rather than to one of its controls, and the timer is dropped
    // if the window goes first.
    QTimer::singleShot(80, this, [this] {
        activateWindow();
        setFocus(Qt::ActiveWindowFocusReason);
    });
    // This notice and the two after it are queued by set_status and shown in the order they are
    // posted, so when several apply the line ends on the last one.
    if (const std::string notice = settings_notice(settings); !notice.empty())
        set_status(qstr(notice), StatusKind::bad);
    if (const std::string notice = queue->restore(); !notice.empty())
        set_status(qstr(notice), StatusKind::bad);
    if (!keeps_queue)
        set_status(tr("The program is already open in another window; downloads started here are "
                      "not kept for next time."),
                   StatusKind::dim);
    show_count();
    if (cfg_.check_updates)
        session_->check_for_update();
    if (keeper_)
        keeper_->start(true);
}

MainWindow::~MainWindow() {
    // A running timer means that a typed option is not on disk yet. It is written here, while
    // options_ and the timer still exist.
    if (save_later_->isActive())
        keep_options();
    close_all_menus();
}

// Can be null, as can the results of the three pop-up getters below, because a pop-up comes and
// goes while the window stays. Callers must test for it.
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

// Sets palette_ first, since pop-ups opened later are built from it, then repaints the themed
// parts found at any depth below the window. The fade calls this for each of its steps, so t may
// be a blend and not one of THEMES.
void MainWindow::apply_theme(const Palette& t) {
    palette_ = t;
    set_colours(this, t[Role::bg]);
    for (Themed* part : findChildren<Themed*>())
        part->theme(t);
}

void MainWindow::toggle_theme() {
    // The fade starts from the colours on screen, which may themselves be a blend.
    const Palette from = palette_;
    theme_name_ = theme_name_ == "light" ? "dark" : "light";
    const Palette to = THEMES.at(theme_name_);
    title_bar_->set_dark(theme_name_ == "dark");
    // At p = 0.5 the window shows an even blend of both palettes. The last step takes the target
    // palette itself, so no rounding from the blend stays on screen. The choice is written once,
    // when the fade has ended, rather than at its steps.
    fade_.run(
        420, [this, from, to](double p) { apply_theme(p >= 1.0 ? to : mix(from, to, p)); },
        [this] { remember(); });
}

// Shows the text on a later turn of the event loop, in the window's own thread, so a caller may be
// anywhere and the texts appear in the order they were posted. Whatever has to appear after a
// status must therefore be queued too, as show_offer_later does. The text is captured by value
// because the caller's string may be gone by then.
void MainWindow::set_status(const QString& text, StatusKind kind) {
    QMetaObject::invokeMethod(
        this, [this, text, kind] { status_->show_status(text, kind); }, Qt::QueuedConnection);
}

void MainWindow::show_notice(const UpdateNotice& n) {
    status_->show_link(
        tr("Version %1 is available - click to download").arg(QString::fromStdString(n.version)),
        QUrl(QString::fromStdString(n.url)));
}

// Keeps the theme and the form's choices, but not the link. The options in options_ go to a file
// of their own through keep_options, so a new field must be added on the side it belongs to.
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

// Starts in the folder the form holds, or in the program's own folder when that field is empty. An
// empty answer means the dialog was cancelled, and the field stays as it was. A function in cfg_
// takes the dialog's place when one is set.
void MainWindow::pick_folder() {
    const QString text = QString::fromStdString(form_->choices().folder);
    const QString start = text.isEmpty() ? QString::fromStdU16String(cfg_.app_dir.u16string()) : text;
    const QString chosen = cfg_.choose_folder ? cfg_.choose_folder(this, start)
                                              : QFileDialog::getExistingDirectory(this, tr("Save to"), start);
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

void MainWindow::show_loaded() {
    // retried_with_ holds the sign-in a retry was made with. The question to keep it is asked only
    // if this very load used it, because another link may have been loaded in the meantime.
    if (retried_with_ && session_->loaded_with() == *retried_with_)
        ask_to_keep(*retried_with_, false);
    if (session_->playlist())
        form_->show_list(session_->playlist(), session_->loaded_link());
    else
        form_->show_media(*session_->info());
    // Comes last because it reads the form's choices, which the new video or list may just have
    // changed.
    estimate();
}

void MainWindow::estimate() {
    session_->estimate(form_->choices());
}

void MainWindow::download() {
    const Choices c = form_->choices();
    if (c.link.empty()) {
        warn_no_url();
        return;
    }
    // Written when a download starts, so the choices behind it are there at the next start even if
    // the program is ended abruptly.
    remember();
    session_->download(c);
}

// The panel gets its connections anew each time it opens, and they go when it does. info_panel_
// may be null after show_info_panel returns, hence the test before connecting. Without a keeper
// the panel is given no engine details.
void MainWindow::show_info() {
    DownloadQueue* queue = session_->queue();
    if (!keeper_) {
        show_info_panel(info_panel_, this, palette_, title_bar_->info_button(), nullptr, queue->notify());
        if (info_panel_)
            connect(info_panel_, &InfoPanel::notifyToggled, queue, &DownloadQueue::set_notify);
        return;
    }
    const InfoEngine engine{.engine = qstr(engine_summary(keeper_->lookup())),
                            .runtime = qstr(runtime_summary(keeper_->lookup())),
                            .automatic = keeper_->automatic(),
                            .updating = keeper_->updating()};
    show_info_panel(info_panel_, this, palette_, title_bar_->info_button(), &engine, queue->notify());
    if (info_panel_) {
        connect(info_panel_, &InfoPanel::notifyToggled, queue, &DownloadQueue::set_notify);
        connect(info_panel_, &InfoPanel::updateNowClicked, keeper_, &EngineKeeper::update_now);
        connect(info_panel_, &InfoPanel::automaticToggled, keeper_, &EngineKeeper::set_automatic);
        // The panel is also the connection's receiver, so Qt drops the connection when the panel
        // is destroyed and the captured pointer is not used after that.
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

void MainWindow::show_options() {
    // False means that there is no card to fill after this click.
    if (!toggle_options_panel(options_panel_, this, palette_, title_bar_->options_button()))
        return;
    // Kept in a member because the section hands back just a label; choose_sign_in looks that
    // label up in this same list to find its source.
    sign_in_choices_ = sign_in_choices(browser_profiles(), options_.sign_in);
    std::vector<std::string> labels;
    for (const SignInChoice& c : sign_in_choices_)
        labels.push_back(c.label);
    auto* general = options_panel_->add(new GeneralSection(options_panel_->body(), labels,
                                                           sign_in_label(sign_in_choices_, options_.sign_in),
                                                           link_settings_.offer_copied_link));
    connect(general, &GeneralSection::signInChosen, this, &MainWindow::choose_sign_in);
    // The new value applies at once, whether or not it can be written; a failed write only means
    // that it will not outlast the program.
    connect(general, &GeneralSection::copiedLinkOfferToggled, this, [this](bool on) {
        link_settings_.offer_copied_link = on;
        if (!write_link_settings(cfg_.settings_file.parent_path() / "links.json", link_settings_))
            say_unsaved();
    });
    // Read from its file at each opening, since the window keeps no copy of it. The handler below
    // captures the path by value because it runs long after this function has returned.
    const std::filesystem::path language_file = language_file_beside(cfg_.settings_file);
    auto* language =
        options_panel_->add(new LanguageSection(options_panel_->body(), read_language(language_file)));
    connect(language, &LanguageSection::languageChosen, this, [this, language_file](const QString& code) {
        if (!save_language(language_file, code.toStdString()))
            set_status(tr("Couldn't save the language, so the program starts in the one it speaks now."),
                       StatusKind::bad);
    });
    add_output_sections(options_panel_);
    add_content_sections(options_panel_);
    options_panel_->open();
}

void MainWindow::add_content_sections(OptionsPanel* card) {
    // Without a loaded video there is no information to read subtitles from, and the section gets
    // an empty list of tracks.
    const auto info = session_->info();
    const ContentOptions& c = options_.content;
    std::vector<ContentSection*> sections = {
        card->add(new SubtitlesSection(card->body(), c,
                                       info ? offered_subtitles(*info) : std::vector<SubtitleTrack>{})),
        card->add(new InFileSection(card->body(), c)),
        card->add(new SponsorBlockSection(card->body(), c))};
    for (ContentSection* s : sections) {
        // A change in one section collects all of them again, starting from the current options so
        // that fields no section touches are kept. The vector of pointers is copied into each
        // handler because the local one ends with this function.
        connect(s, &ContentSection::changed, this, [this, sections] {
            ContentOptions next = options_.content;
            for (const ContentSection* each : sections)
                each->apply(next);
            options_.content = next;
            keep_options();
            session_->set_content(next);
            estimate();
        });
    }
}

void MainWindow::add_output_sections(OptionsPanel* card) {
    const OutputOptions& o = options_.output;
    auto* output = card->add(new OutputSection(card->body(), o));
    // The handlers here follow one pattern: copy the current options, change one field, hand the
    // copy to set_output. The copy is taken when the signal arrives, not when the card is built,
    // so a container chosen first is still there when a name is typed next.
    connect(output, &OutputSection::containerChosen, this, [this](Container c) {
        OutputOptions next = options_.output;
        next.container = c;
        set_output(next);
    });
    connect(output, &OutputSection::audioFormatChosen, this, [this](AudioFormat a) {
        OutputOptions next = options_.output;
        next.audio = a;
        set_output(next);
    });
    auto* names = card->add(new NameSection(card->body(), o.name));
    // A typed field passes true, so that set_output puts off the write to disk; a choice from a
    // list is written straight away.
    connect(names, &NameSection::nameChanged, this, [this](const QString& name) {
        OutputOptions next = options_.output;
        next.name = name.toStdString();
        set_output(next, true);
    });
    auto* network = card->add(new NetworkSection(card->body(), o));
    connect(network, &NetworkSection::rateLimitChanged, this, [this](qlonglong bytes) {
        OutputOptions next = options_.output;
        next.rate_limit = bytes;
        set_output(next, true);
    });
    connect(network, &NetworkSection::proxyChanged, this, [this](const QString& proxy) {
        OutputOptions next = options_.output;
        next.proxy = proxy.toStdString();
        set_output(next, true);
    });
    connect(network, &NetworkSection::fragmentsChosen, this, [this](int n) {
        OutputOptions next = options_.output;
        next.fragments = n;
        set_output(next);
    });
    // Leaving a typed field keeps what it holds at once.
    for (Entry* typed : {names->name(), network->rate_limit(), network->proxy()})
        connect(typed->field(), &QLineEdit::editingFinished, this, [this] {
            if (save_later_->isActive())
                keep_options();
        });
    // The mark set here stays until show_proxy_test gets the answer and takes it off.
    connect(network, &NetworkSection::proxyTestAsked, this, [this, network](const QString& proxy) {
        network->set_testing(true);
        proxy_test_->start(proxy);
    });
    // Fills in the notes for a card that has just been built; later changes refresh them through
    // set_output.
    show_output_notes();
}

// Puts new output options to use throughout the window. Only the write to disk waits when typed is
// true: the session, the preview's image getter and the notes follow at every key.
void MainWindow::set_output(const OutputOptions& o, bool typed) {
    // Compared before the assignment below, which would make both sides equal.
    const bool new_proxy = o.proxy != options_.output.proxy;
    options_.output = o;
    if (typed)
        save_later_->start();
    else
        keep_options();
    session_->set_output(o);
    if (new_proxy)
        form_->frames().set_get(default_image_get(IMAGE_TIMEOUT, o.proxy));
    form_->set_lossless_audio(lossless(o.audio));
    show_output_notes();
}

void MainWindow::keep_options() {
    // Stopping the timer first keeps a waiting save from writing the same thing again. The whole
    // of options_ is written, so a choice made while a typed field is still waiting saves that
    // field as well.
    save_later_->stop();
    if (!save_options(options_file_, options_))
        say_unsaved();
}

void MainWindow::say_unsaved() {
    set_status(tr("Couldn't save the options, so the change holds only until the program closes."),
               StatusKind::bad);
}

void MainWindow::show_output_notes() {
    // The notes live on the options card; with the card closed there is nothing to update.
    if (!options_panel_)
        return;
    const Choices c = form_->choices();
    if (auto* output = options_panel_->section<OutputSection>())
        output->set_clash(
            Session::clash_text(container_clash(options_.output.container, c.vcodec, c.acodec, c.audio_only)));
    if (auto* names = options_panel_->section<NameSection>()) {
        // The extension the loaded video would get with the form's choices and these options.
        DownloadOptions now = c.download(cfg_.default_outdir);
        now.output = options_.output;
        names->set_example_source(session_->info().get(), output_extension(now));
    }
}

// The answer may arrive after the card was closed, or closed and opened again, so the section is
// looked up here instead of being remembered from the start of the test.
void MainWindow::show_proxy_test(const QString&, bool ok, const QString& why) {
    NetworkSection* network = options_panel_ ? options_panel_->section<NetworkSection>() : nullptr;
    if (!network)
        return;
    network->set_testing(false);
    if (ok)
        network->show_test(true, tr("The proxy works: a test page came through it."));
    else
        network->show_test(false, tr("Nothing came through the proxy: %1").arg(why));
}

// Searched at each call, so a profile created while the program runs is found the next time.
// Places set in cfg_ replace the usual ones.
std::vector<BrowserProfile> MainWindow::browser_profiles() const {
    return find_browser_profiles(cfg_.browser_platform, cfg_.browser_roots.value_or(browser_roots()));
}

void MainWindow::choose_sign_in(const QString& label) {
    const std::string chosen = label.toStdString();
    const auto it = std::find_if(sign_in_choices_.begin(), sign_in_choices_.end(),
                                 [&](const SignInChoice& c) { return c.label == chosen; });
    if (it == sign_in_choices_.end())
        return;
    GeneralSection* general = options_panel_ ? options_panel_->section<GeneralSection>() : nullptr;
    // A refusal from an earlier file is cleared before the new choice is tried, so it does not
    // stand beside a choice it has nothing to do with.
    if (general)
        general->set_refusal({});
    // A choice without a source is the one that asks for a cookies file. Nothing is stored until
    // that file has been picked and has passed its check.
    std::optional<CookieSource> source = it->source;
    if (!source) {
        source = ask_cookie_file(general);
        if (!source) {
            // Refused or cancelled: the setting stays as it was, and the field says so.
            if (general)
                general->set_sign_in(sign_in_label(sign_in_choices_, options_.sign_in));
            return;
        }
    }
    set_sign_in(*source);
}

void MainWindow::set_sign_in(const CookieSource& s) {
    // The file is written from options_, so the new source has to be in place before keep_options
    // runs.
    options_.sign_in = s;
    keep_options();
    session_->set_sign_in(s);
    if (s.none())
        set_status(tr("Loads and downloads no longer sign in."), StatusKind::dim);
    else
        set_status(tr("Loads and downloads sign in with %1 from now on.").arg(qstr(source_name(s))),
                   StatusKind::ok);
}

// Returns nothing both when the dialog is cancelled and when the file fails its check, but only
// the failed check is explained: on the options card if panel is given, on the status line if it
// is null, as when the file is asked for from an offer.
std::optional<CookieSource> MainWindow::ask_cookie_file(GeneralSection* panel) {
    const QString file = cfg_.choose_cookie_file
                             ? cfg_.choose_cookie_file(this)
                             : QFileDialog::getOpenFileName(this, tr("Choose a cookies file"), QString(),
                                                            tr("Cookies files (*.txt);;All files (*)"));
    if (file.isEmpty())
        return std::nullopt;
    // The path is kept in the options and used in later runs, so it is made absolute and does not
    // depend on the folder the program was started from.
    const std::filesystem::path path(
        QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()).toStdU16String());
    // Read where it is to check its form; the engine reads it there too, and nothing of it is kept.
    if (const CookieFileCheck c = check_cookie_file(path); c != CookieFileCheck::ok) {
        const QString why = QCoreApplication::translate("vorn::CookieFile", cookie_file_message(c));
        if (panel)
            panel->set_refusal(why);
        else
            set_status(why, StatusKind::bad);
        return std::nullopt;
    }
    return CookieSource{.browser = {}, .profile = {}, .file = path_text(path)};
}

// Waits one turn, like set_status, so an offer made after a status replaces it and not the other
// way round. offer_ changes in the same step as the text, so a click always takes the offer that
// can be read on the line.
void MainWindow::show_offer_later(Offer offer, const QString& text) {
    QMetaObject::invokeMethod(
        this,
        [this, offer, text] {
            offer_ = offer;
            status_->show_offer(text);
        },
        Qt::QueuedConnection);
}

void MainWindow::offer_way_out() {
    // Offers a remedy for the load that has just failed. A failure that cookies could cure leads
    // to a browser profile, or to a cookies file when no profile can be offered. For an
    // unsupported site the engine's age decides: at 60 days nothing is offered, at 61 an update
    // is, provided there is a keeper to do it.
    const LoadFailure& f = session_->last_failure();
    // Tells take_offer to retry the load; a job left over from an earlier offer would be retried
    // in its place.
    offered_job_.reset();
    if (cookies_could_help(f.kind)) {
        const std::optional<BrowserProfile> offer = sign_in_offer(browser_profiles(), f.cookies);
        offered_ = offer ? offer->source : CookieSource{};
        show_offer_later(offer ? Offer::sign_in : Offer::cookie_file,
                         tr(sign_in_offer_text(f.sentence, offer).c_str()));
    } else if (f.kind == FailureKind::unsupported && keeper_ && f.engine_age_days &&
               *f.engine_age_days > 60) {
        // Sites change and the engine follows: an old one may simply not know this site yet.
        show_offer_later(Offer::update_engine, qstr(f.sentence) + tr(" Update the engine"));
    }
}

void MainWindow::ask_to_keep(const CookieSource& used, bool downloaded) {
    // Asks nothing if this source is already the setting, or if it has been asked about before.
    // The list of sources asked about is held in memory, so a declined question may come again
    // after a restart.
    if (options_.sign_in == used ||
        std::find(asked_to_keep_.begin(), asked_to_keep_.end(), used) != asked_to_keep_.end())
        return;
    asked_to_keep_.push_back(used);
    // Set again here because after a download the source comes from the job; accepting the offer
    // stores whatever this holds.
    retried_with_ = used;
    const QString text = tr(keep_source_text(used, downloaded).c_str());
    // Two turns later: after the "Loaded" status and after the playlist offer, both of which wait one.
    QMetaObject::invokeMethod(
        this, [this, text] { show_offer_later(Offer::keep_source, text); }, Qt::QueuedConnection);
}

// Carries out the offer on the status line. Both sign-in cases serve loads and downloads alike:
// offered_job_ is set when a job made the offer and empty when a load did.
void MainWindow::take_offer() {
    switch (offer_) {
    case Offer::whole_list:
        session_->load_whole_list();
        break;
    case Offer::sign_in:
        // Noted before the retry starts, so that show_loaded can recognise a load that succeeded
        // with this source.
        retried_with_ = offered_;
        if (offered_job_)
            retry_jobs_signed_in(offered_);
        else
            session_->retry_signed_in(offered_);
        break;
    case Offer::cookie_file:
        // Cancelling the dialog or picking a file that fails its check leaves the failed load or
        // job as it is.
        if (const auto source = ask_cookie_file(nullptr)) {
            retried_with_ = *source;
            if (offered_job_)
                retry_jobs_signed_in(*source);
            else
                session_->retry_signed_in(*source);
        }
        break;
    case Offer::keep_source:
        if (retried_with_)
            set_sign_in(*retried_with_);
        break;
    case Offer::update_engine:
        if (keeper_)
            keeper_->update_now();
        break;
    case Offer::copied_link:
        // Passed on as a harvest of one link, so it goes into the link box and loads instead of
        // being queued.
        take_links({.links = {copied_link_}, .refused = {}});
        break;
    }
}

void MainWindow::after_job(std::uint64_t id) {
    // The signal carries just an id, and the job may have left the queue, so it is looked up and
    // tested.
    const QueuedJob* j = session_->queue()->find(id);
    if (!j)
        return;
    // Several jobs may have been retried together, but only the one whose offer was clicked is
    // watched, so the question to keep the source is not raised by the others.
    if (j->state == JobState::done && retried_job_ == id) {
        retried_job_.reset();
        ask_to_keep(j->options.cookies, true);
        return;
    }
    if (j->state != JobState::failed || !cookies_could_help(j->failure))
        return;
    // The source the job has just failed with goes into the search, so the offer can take account
    // of what was already tried.
    const std::optional<BrowserProfile> offer = sign_in_offer(browser_profiles(), j->options.cookies);
    offered_ = offer ? offer->source : CookieSource{};
    offered_job_ = id;
    // The job's failure is the status line's text already; the offer adds its way out to it.
    show_offer_later(offer ? Offer::sign_in : Offer::cookie_file,
                     tr(sign_in_offer_text(j->message, offer).c_str()));
}

// Retries the job whose offer was taken along with the others that failed in the same way.
// offered_job_ must be set. If three jobs failed without a sign-in and a fourth failed with a
// cookies file, taking the offer of one of the three retries those three and leaves the fourth
// alone.
void MainWindow::retry_jobs_signed_in(const CookieSource& source) {
    DownloadQueue* queue = session_->queue();
    const QueuedJob* offered = queue->find(*offered_job_);
    offered_job_.reset();
    if (!offered)
        return;
    // Copied out, since offered points at a job inside the queue, and the loop at the end changes
    // that job's sign-in.
    const CookieSource failed_with = offered->options.cookies;
    retried_job_ = offered->id;
    std::vector<std::uint64_t> ids;
    for (const QueuedJob& j : queue->jobs())
        if (j.state == JobState::failed && cookies_could_help(j.failure) && j.options.cookies == failed_with)
            ids.push_back(j.id);
    // The ids are collected first because retrying changes the very jobs the loop above walks
    // through.
    for (std::uint64_t id : ids)
        queue->retry_signed_in(id, source);
}

void MainWindow::show_count() {
    // The engine is not replaced under a running download: the keeper holds an update off while any runs.
    if (keeper_) {
        // held_downloads_ is the number of downloads the keeper has been told of. If it is 1 and
        // three are running, the keeper hears of two more starts; when all three have ended it
        // hears of three ends. Starts and ends thus stay paired however many jobs change between
        // two calls.
        const int running = session_->queue()->running();
        for (; held_downloads_ < running; ++held_downloads_)
            keeper_->download_started();
        for (; held_downloads_ > running; --held_downloads_)
            keeper_->download_ended();
    }
    // The badge counts all unfinished jobs, not just the running ones counted above.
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
    const bool done = j->state == JobState::done;
    // A job without a title is named by its link. The file's path is passed only for a finished
    // download, as a failed one has no file to show.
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
    // A window that is merely behind others keeps its state; only a minimised one has to be
    // restored before it can be raised.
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

// Quits at once when no job is unfinished, and otherwise puts the question first. The title bar's
// button comes here directly, while other ways of closing come through closeEvent.
void MainWindow::close_window() {
    const int n = session_->queue()->unfinished();
    if (n == 0) {
        quit_now();
        return;
    }
    // A second click while the question is open does nothing. One that is already on its way out
    // does not count, and a new question is made.
    if (quit_question_ && !quit_question_->closing())
        return;
    quit_question_ = new QuitQuestion(this, palette_, n);
    connect(quit_question_, &QuitQuestion::stopAndQuit, this, &MainWindow::quit_now);
}

void MainWindow::quit_now() {
    // Must be set before close(), because closeEvent would otherwise find unfinished jobs and ask
    // the question that has just been answered.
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
    // Return on the main keyboard and Enter on the keypad are different keys to Qt, so the
    // download shortcut is registered for both.
    key(QKeySequence(Qt::CTRL | Qt::Key_L), &DownloadForm::focus_link);
    key(QKeySequence(Qt::CTRL | Qt::Key_Return), &DownloadForm::download_by_key);
    key(QKeySequence(Qt::CTRL | Qt::Key_Enter), &DownloadForm::download_by_key);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // A close that did not come through quit_now, such as one from the window system, is turned
    // down while jobs are unfinished and becomes the same question as the title bar's button asks.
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
    // Styles and layout are settled first, since the size hints read below depend on them.
    ensurePolished();
    if (QLayout* l = layout())
        l->activate();
    // Every control must be on screen: a body taller than the work area gives up height first.
    const QRect area = cfg_.work_area ? cfg_.work_area(this) : work_area(this);
    // The height of everything but the form. With a hint of 900 in all, 780 of it for the form,
    // this is 120; in a work area 800 high the form is then fitted to 680. An area of height 0 is
    // taken as unknown and nothing is fitted.
    const int around = sizeHint().height() - form_->sizeHint().height();
    const bool tight = area.height() > 0 && sizeHint().height() > area.height();
    if (tight) {
        form_->fit_height(area.height() - around);
        form_->updateGeometry();
        if (QLayout* l = layout())
            l->activate();
    }
    const int h = sizeHint().height();
    setFixedSize(WIN_W, h);
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect sg = s ? s->geometry() : QRect(0, 0, WIN_W, h);
    QPoint at = window_origin(sg.width(), sg.height(), WIN_W, h);
    // QRect::bottom() is the last row inside, hence the + 1: an area from 40 with height 800 has
    // bottom 839, so a window 800 high gets 839 + 1 - 800 = 40. The max keeps the upper limit from
    // falling below the lower one, which std::clamp does not allow, when the window is still
    // taller than the area.
    if (tight) // a window as tall as the work area must lie inside it, not under a panel
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - h)));
    move(at);
}

// The constructor calls this before show(), so the corners, the taskbar entry and the icon are set
// by the time the window appears.
void MainWindow::setup_window_system() {
    const WinHandle hwnd = window_handle(this);
    dwm(hwnd, DWMWA_DARK, 1);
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
    return QWidget::event(e);
}

void MainWindow::check_clipboard() {
    // The activation event alone is not enough: the window must still be the active one when the
    // clipboard is read.
    if (!link_settings_.offer_copied_link || !isActiveWindow())
        return;
    const QClipboard* clip = QGuiApplication::clipboard();
    const QString text = clip ? clip->text().trimmed() : QString();
    // Once per link: a link seen before, or the one in the link box, is not offered again.
    if (text.isEmpty() || text.size() > 4096 || text == copied_link_ || !looks_like_url(text.toStdString()))
        return;
    // Noted before the comparison with the link box, so a link already in the box counts as seen
    // too. Only the latest link is remembered: after copying one link, then another, then the
    // first again, the first is offered again.
    copied_link_ = text;
    if (text.toStdString() == form_->choices().link)
        return;
    offer_ = Offer::copied_link;
    status_->show_offer(tr("Load the copied link"));
}

// Takes over the server that hears from later starts of the program. A null server is accepted,
// and the window then simply does not listen.
void MainWindow::listen_for_starts(std::unique_ptr<HandoffServer> server) {
    handoff_ = std::move(server);
    if (!handoff_)
        return;
    connect(handoff_.get(), &HandoffServer::itemsArrived, this, [this](const QStringList& items) {
        qInfo("Another start handed over %lld item(s).", static_cast<long long>(items.size()));
        bring_to_front();
        take_items(items);
    });
}

void MainWindow::take_items(const QStringList& items) {
    // A start without links sends an empty list; the window has then been brought forward already,
    // and its link box and status line stay as they are.
    if (!items.isEmpty())
        take_links(harvest_items(items));
}

// The common end for links from outside the link box. One link goes into the box and loads, so the
// choices can still be made; several are queued at once with the choices the form holds now. A
// refusal is shown only if no link was found, and then just the first one.
void MainWindow::take_links(const Harvest& h) {
    if (h.links.isEmpty()) {
        if (!h.refused.isEmpty())
            set_status(h.refused.front(), StatusKind::bad);
        return;
    }
    if (h.links.size() == 1) {
        form_->set_link(h.links.front());
        session_->load(h.links.front().toStdString());
        return;
    }
    std::vector<std::string> links;
    for (const QString& l : h.links)
        links.push_back(l.toStdString());
    remember();
    session_->queue_links(links, form_->choices());
    show_downloads();
}

namespace {

// What a drag holds, read once as it enters: the links and the sentence the veil shows.
Harvest dragged(const QMimeData* data) {
    // A drag may carry no data at all; that counts as a drag without links.
    return data ? harvest_drop(*data) : Harvest{.links = {}, .refused = {}};
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
    const Harvest h = dragged(e->mimeData());
    // The veil starts at the form's top edge, so the title bar stays uncovered: with the form at y
    // = 41 in a window 700 high it is 659 high.
    const QRect body(0, form_->y(), width(), height() - form_->y());
    if (h.links.isEmpty()) {
        veil_->show_over(body, tr("There is no link to drop here"), true);
        // Taken in so the veil can say so; the drop is refused and only the status line says why.
    } else {
        veil_->show_over(body,
                         h.links.size() == 1
                             ? tr("Drop to load the link")
                             : tr("Drop to queue %n links", nullptr, static_cast<int>(h.links.size())),
                         false);
    }
    // Always a copy: a source asked to move would delete what it gave.
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* e) {
    // Each move event brings the source's own proposed action, so the choice made on entering has
    // to be repeated here.
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent* e) {
    veil_->fade_out();
    QWidget::dragLeaveEvent(e);
}

void MainWindow::dropEvent(QDropEvent* e) {
    veil_->fade_out();
    // Read again from the drop itself, because nothing found on entering was kept.
    const Harvest h = dragged(e->mimeData());
    if (h.links.isEmpty()) {
        e->ignore(); // the source keeps what it gave as it was
    } else {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    }
    // Called for a drop without links as well, since this is what puts the reason on the status
    // line.
    take_links(h);
}

} // namespace vorn
