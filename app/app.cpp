/*
 * Builds the main window, fills its controls from the stored settings, paints them and hands their
 * signals to the commands. The constructor sets the order: settings, bare window, controls, stored
 * values, colours, size and place, and only then the first show. The controls are reached through
 * w_, whose pointers are null until build() has run. palette_ and status_kind_ hold what is on
 * screen, so a repaint at any moment can reproduce it. Work from other threads arrives through
 * gui_, which the destructor closes before it takes anything down.
 */
#include "app/app.h"

#include <algorithm>

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "app/bodygrid.h"
#include "app/settings.h"
#include "app/statusline.h"
#include "base/constants.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/timefmt.h"
#include "chrome/brand.h"
#include "chrome/titlebutton.h"
#include "engine/format.h"
#include "engine/runner.h"
#include "preview/frames.h"
#include "preview/rangeslider.h"
#include "preview/screen.h"
#include "widgets/button.h"
#include "widgets/chip.h"
#include "widgets/entry.h"
#include "widgets/fonts.h"
#include "widgets/infopanel.h"
#include "widgets/menu.h"
#include "widgets/popups.h"
#include "widgets/progress.h"
#include "widgets/select.h"
#include "widgets/themed.h"
#include "widgets/toggle.h"

namespace vorn {

namespace {

// Takes any range whose elements convert to std::string, so one helper serves all four option
// tables.
std::vector<std::string> values_of(const auto& table) {
    return {table.begin(), table.end()};
}

// The Window colour shows only where a widget fills its own background, which make_label() turns
// on. Working on a copy of the palette leaves its other roles as they were.
void colour_label(QLabel* l, const QColor& bg, const QColor& fg) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, bg);
    p.setColor(QPalette::WindowText, fg);
    l->setPalette(p);
}

void colour_frame(QWidget* w, const QColor& bg) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, bg);
    w->setPalette(p);
}

// The status line's kinds and the roles they are drawn in; anything else is 'dim'.
Role status_role(const std::string& kind) {
    if (kind == "ok")
        return Role::ok;
    if (kind == "bad")
        return Role::bad;
    if (kind == "accent")
        return Role::accent;
    return Role::dim;
}

QLabel* make_label(QWidget* parent, const QString& text, const QFont& font) {
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    l->setAutoFillBackground(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Titles and uploader names come from the loaded video. Without this, Qt would guess the
    // format, and a title containing markup could be drawn as rich text instead of as written.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

QPoint window_origin(int screen_w, int screen_h, int win_w, int win_h) {
    // Rounds down for negative values too, where C++ division rounds towards zero: -5 and 2 give
    // -((5 + 1) / 2) = -3, not -2. The divisor must be positive.
    auto floordiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    // A 760 x 900 window on a 1920 x 1080 screen lands at x = 1160 / 2 = 580 and y = 180 / 2 - 30
    // = 60. At a height of 1060, y would be 10 - 30 = -20 and is held at 0.
    return {std::max(0, floordiv(screen_w - win_w, 2)), std::max(0, floordiv(screen_h - win_h, 2) - 30)};
}

// choose_folder and warn stay empty here, which makes pick_folder() and warn_no_url() use the real
// Qt dialogs.
AppConfig default_app_config() {
    AppConfig c;
    c.settings_file = paths().settings;
    c.app_dir = paths().app_dir;
    c.default_outdir = paths().default_outdir;
    return c;
}

App::App(const AppConfig& cfg) : cfg_(cfg) {
    // Settings are consulted here only; later choices are read from the controls.
    const StoredChoices stored =
        stored_choices(load_settings(cfg_.settings_file), path_text(cfg_.default_outdir));
    theme_name_ = stored.theme;
    palette_ = THEMES.at(theme_name_);

    root_ = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    // Closing only hides the window; the widget tree lives on until the destructor deletes root_.
    root_->setAttribute(Qt::WA_DeleteOnClose, false);
    root_->setWindowTitle(QString::fromUtf8(APP_NAME));
    root_->setAutoFillBackground(true);
    root_->installEventFilter(this);
    fade_ = std::make_unique<Anim>(root_.data(), 33);

    // Needed before apply_theme() and setup_window_system(), which both pass hwnd_ on.
    hwnd_ = window_handle(root_);
    drag_from_ = {0, 0};

    build();
    // The signals are already connected, so setting a control can run refresh_estimate(). No video
    // is loaded yet, so that returns at once and the chip keeps its first text.
    w_.ao_chk->setChecked(stored.audio_only);
    // The stored choices go into the controls; the boxes ignore values outside their lists.
    w_.quality->set(stored.quality);
    w_.vcodec->set(stored.vcodec);
    w_.abitrate->set(stored.abitrate);
    w_.acodec->set(stored.acodec);
    w_.folder_entry->field()->setText(QString::fromStdString(stored.folder));

    apply_theme(palette_);
    place_window();
    setup_window_system();
    root_->show();
    // With root_ as the context object the call is dropped if the window is deleted within the 80
    // ms. Focus goes to the window itself, not to the link box.
    QTimer::singleShot(80, root_, [r = root_] {
        if (r) {
            r->activateWindow();
            r->setFocus(Qt::ActiveWindowFocusReason);
        }
    });
}

// The order matters: the queue closes first so that no posted closure reaches a dying controller,
// then the fade and the frames go while the widgets they were given still exist. Deleting root_
// takes all its child widgets with it.
App::~App() {
    gui_.close(); // late hand-offs from workers are dropped from here on
    fade_.reset();
    frames_.reset();
    close_all_menus();
    delete root_.data();
}

// Copies the pointer under the lock and lets go. The caller can then read the record without the
// lock, even if another load replaces it meanwhile. Null until a video has loaded.
std::shared_ptr<const nlohmann::json> App::info() const {
    std::lock_guard lock(*media_->lock);
    return media_->info;
}

// The QPointer clears itself when the panel is destroyed, so callers must expect null.
InfoPanel* App::info_panel() const {
    return info_panel_.data();
}

// Needs w_.body to exist. The label is also listed in dim_labels_, from which apply_theme()
// repaints it; the plain pointers stay valid because the body owns the labels.
QLabel* App::lab(const QString& text) {
    QLabel* l = make_label(w_.body, text, ui_font("Segoe UI", 9));
    dim_labels_.push_back(l);
    return l;
}

void App::build() {
    auto* top = new QVBoxLayout(root_);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    build_title_bar(root_);
    top->addWidget(w_.header);
    w_.rule = new QWidget(root_);
    w_.rule->setFixedHeight(1);
    w_.rule->setAutoFillBackground(true);
    top->addWidget(w_.rule);
    build_body(root_);
    top->addWidget(w_.body);

    // Comes last because the notice is written to w_.status, which build_body() creates.
    if (cfg_.check_updates)
        check_for_update();
}

// Lays everything out on three columns, with the row, column and span given in each add().
// Controls are created from top to bottom, and Qt's default Tab order follows creation order, so
// moving a block also moves its place in that order.
void App::build_body(QWidget* top) {
    w_.body = new BodyGrid(top, QMargins(22, 16, 22, 18));
    w_.body->setAutoFillBackground(true);
    BodyGrid* g = w_.body;

    g->add(lab(QStringLiteral("Video URL")), 0, 0, 1, Place::left, {0, 0, 0, 6});
    w_.url = new Entry(g);
    w_.url->setAccessibleName(QStringLiteral("Video URL"));
    // The inner line edit is an accessible object of its own and the one that takes the typing, so
    // it needs the name as well as the Entry around it.
    w_.url->field()->setAccessibleName(QStringLiteral("Video URL"));
    connect(w_.url->field(), &QLineEdit::returnPressed, this, [this] { load_video(); });
    g->add(w_.url, 1, 0, 2, Place::fill);
    w_.load_btn = new Button(g, QStringLiteral("Load"), {.width = 106});
    connect(w_.load_btn, &Button::clicked, this, [this] { load_video(); });
    w_.load_btn->setAccessibleName(QStringLiteral("Load"));
    g->add(w_.load_btn, 1, 2, 1, Place::fill, {12, 0, 0, 0});

    w_.vid_title = make_label(g, QStringLiteral("No video loaded"), ui_font("Segoe UI Semibold", 11));
    // A label's accessible name is its own text, which changes with each video, so what the text
    // stands for goes into the description.
    w_.vid_title->setAccessibleDescription(QStringLiteral("Video title"));
    g->add(w_.vid_title, 2, 0, 3, Place::fill, {0, 14, 0, 2});
    w_.vid_sub = make_label(g, QStringLiteral("Paste a link and press Load"), ui_font("Segoe UI", 9));
    w_.vid_sub->setAccessibleDescription(QStringLiteral("Uploader and length"));
    g->add(w_.vid_sub, 3, 0, 3, Place::fill);

    // Puts the label in the given row and the box in the one below: row 4 gives a label in row 4
    // and a box in row 5. The span applies to the box only.
    auto choice = [&](const QString& label, int row, int col, int span, QMargins m, const auto& table) {
        g->add(lab(label), row, col, 1, Place::left, {0, 18, 0, 6});
        auto* s = new Select(g, values_of(table));
        connect(s, &Select::valueChanged, this, [this] { refresh_estimate(); });
        s->setAccessibleName(label);
        g->add(s, row + 1, col, span, Place::fill, m);
        return s;
    };
    w_.quality = choice(QStringLiteral("Video quality"), 4, 0, 1, {0, 0, 12, 0}, QUALITIES);
    w_.vcodec = choice(QStringLiteral("Video codec"), 4, 1, 2, {}, VCODECS);
    w_.abitrate = choice(QStringLiteral("Audio quality"), 6, 0, 1, {0, 0, 12, 0}, ABITRATES);
    w_.acodec = choice(QStringLiteral("Audio codec"), 6, 1, 2, {}, ACODECS);

    w_.ao_chk = new Toggle(g, QStringLiteral("Audio only (no video)"));
    connect(w_.ao_chk, &Toggle::toggled, this, [this] { refresh_estimate(); });
    w_.ao_chk->setAccessibleName(QStringLiteral("Audio only (no video)"));
    g->add(w_.ao_chk, 8, 0, 3, Place::fill, {0, 18, 0, 0});

    g->add(lab(QStringLiteral("Cut out a section - drag the handles")), 9, 0, 2, Place::left, {0, 20, 0, 6});
    w_.full_btn = new Button(g, QStringLiteral("Whole video"),
                             {.radius = 10, .height = 32, .width = 126, .font = ui_font("Segoe UI", 9)});
    connect(w_.full_btn, &Button::clicked, this, [this] { reset_cut(); });
    w_.full_btn->setAccessibleName(QStringLiteral("Whole video"));
    g->add(w_.full_btn, 9, 2, 1, Place::right, {0, 20, 0, 6});

    w_.screen = new Screen(g, FRAME_W, FRAME_H);
    w_.screen->setAccessibleName(QStringLiteral("Preview"));
    w_.screen->show(QImage(), QStringLiteral("Load a video to trim it"));
    g->add(w_.screen, 10, 0, 3, Place::centre);
    // Shares the lock of media_, so the loader can replace the video record and the storyboard in
    // one step. The callback holds a copy of the queue rather than the controller, so closing gui_
    // silences it too.
    frames_ = std::make_shared<StoryboardFrames>(
        media_->lock, [q = gui_](std::function<void()> fn) { q.post(std::move(fn)); }, w_.screen);

    w_.slider = new RangeSlider(g, [](double s) { return fmt_time(s); });
    // The argument tells which handle moved: on_scrub() takes 0 as the start and anything else as
    // the end.
    connect(w_.slider, &RangeSlider::scrubbed, this, [this](int which) { on_scrub(which); });
    connect(w_.slider, &RangeSlider::released, this, [this] { refresh_estimate(); });
    w_.slider->setAccessibleName(QStringLiteral("Section"));
    g->add(w_.slider, 11, 0, 3, Place::fill, {0, 4, 0, 0});

    w_.size_lbl = new Chip(g);
    w_.size_lbl->setAccessibleDescription(QStringLiteral("Estimated size"));
    // Stays until a video is loaded, since refresh_estimate() leaves the chip alone before that.
    w_.size_lbl->set_text(QString::fromUtf8(ESTIMATE_NO_VIDEO));
    g->add(w_.size_lbl, 12, 0, 3, Place::fill, {0, 18, 0, 0});

    g->add(lab(QStringLiteral("Save to")), 13, 0, 1, Place::left, {0, 18, 0, 6});
    w_.folder_entry = new Entry(g, {.font = ui_font("Segoe UI", 9)});
    w_.folder_entry->setAccessibleName(QStringLiteral("Save to"));
    w_.folder_entry->field()->setAccessibleName(QStringLiteral("Save to"));
    g->add(w_.folder_entry, 14, 0, 2, Place::fill);
    w_.browse = new Button(g, QStringLiteral("Browse"), {.width = 106});
    connect(w_.browse, &Button::clicked, this, [this] { pick_folder(); });
    w_.browse->setAccessibleName(QStringLiteral("Browse"));
    g->add(w_.browse, 14, 2, 1, Place::fill, {12, 0, 0, 0});

    w_.btn = new Button(g, QStringLiteral("Download"),
                        {.kind = Button::Kind::primary,
                         .radius = 16,
                         .height = 52,
                         .font = ui_font("Segoe UI Semibold", 11)});
    connect(w_.btn, &Button::clicked, this, [this] { start(); });
    w_.btn->setAccessibleName(QStringLiteral("Download"));
    g->add(w_.btn, 15, 0, 3, Place::fill, {0, 22, 0, 14});
    w_.bar = new Progress(g);
    w_.bar->setAccessibleName(QStringLiteral("Download progress"));
    g->add(w_.bar, 16, 0, 3, Place::fill, {0, 0, 0, 12});

    w_.status = new StatusLine(g, ui_font("Segoe UI", 9));
    w_.status->setText(QStringLiteral("Ready"));
    w_.status->setAccessibleDescription(QStringLiteral("Status"));
    g->add(w_.status, 17, 0, 3, Place::fill);
}

// Also runs for each step of the theme fade with a blended palette, so it must give a complete
// picture for any colours, not just those in THEMES. Needs build() to have run.
void App::apply_theme(const Palette& t) {
    palette_ = t;
    colour_frame(root_, t[Role::bg]);
    colour_frame(w_.header, t[Role::panel]);
    colour_frame(w_.rule, mix(t[Role::panel], t[Role::text], 0.08));
    colour_frame(w_.body, t[Role::bg]);
    colour_label(w_.title_lbl, t[Role::panel], t[Role::dim]);
    colour_frame(w_.brand, t[Role::panel]);
    std::optional<QImage> tile;
    if (brand_has_icon_)
        tile = brand_image(20, hex(t[Role::accent]), hex(t[Role::accentdark]));
    // The drawn mark stands in both when there is no icon and when brand_image() returns nothing.
    brand_img_ = tile ? *tile : brand_mark(20, hex(t[Role::accent]), hex(t[Role::accentdark]));
    w_.brand->update();
    set_window_border(hwnd_, hex(t[Role::winborder]));
    for (QLabel* l : dim_labels_)
        colour_label(l, t[Role::bg], t[Role::dim]);
    colour_label(w_.vid_title, t[Role::bg], t[Role::text]);
    colour_label(w_.vid_sub, t[Role::bg], t[Role::dim]);
    // Uses the remembered kind, so an error stays in its colour when the theme changes.
    colour_label(w_.status, t[Role::bg], t[status_role(status_kind_)]);
    // Finds the controls through the widget tree, so a new Themed control under root_ needs no
    // entry here. Plain labels do need one, or must be made with lab().
    for (Themed* control : root_->findChildren<Themed*>())
        control->theme(t);
}

// Posts copies of both strings, so the change shows when the queue runs, in order with other
// posted work. Code already inside a posted closure can call show_status() directly.
void App::set_status(const std::string& text, const std::string& kind) {
    on_gui([this, text, kind] { show_status(text, kind); });
}

void App::show_status(const std::string& text, const std::string& kind) {
    status_kind_ = kind;
    w_.status->setText(QString::fromStdString(text));
    colour_label(w_.status, palette_[Role::bg], palette_[status_role(kind)]);
    // Removes the click action of an update notice; otherwise a click on a later message would
    // still open the download page.
    w_.status->set_action({});
}

// Runs when a download starts and when a theme fade ends. theme_name_ already holds the new theme
// by then, and the constructor reads the file at the next start.
void App::remember() {
    nlohmann::ordered_json d;
    d["theme"] = theme_name_;
    d["quality"] = w_.quality->get();
    d["vcodec"] = w_.vcodec->get();
    d["acodec"] = w_.acodec->get();
    d["abitrate"] = w_.abitrate->get();
    d["audio_only"] = w_.ao_chk->isChecked();
    d["folder"] = w_.folder_entry->get().toStdString();
    save_settings(cfg_.settings_file, d);
}

void App::pick_folder() {
    const QString text = w_.folder_entry->get();
    const QString start = text.isEmpty() ? QString::fromStdU16String(cfg_.app_dir.u16string()) : text;
    const QString chosen = cfg_.choose_folder
                               ? cfg_.choose_folder(root_, start)
                               : QFileDialog::getExistingDirectory(root_, QStringLiteral("Save to"), start);
    // An empty result means cancelled and leaves the box as it was. Qt returns forward slashes, so
    // on Windows C:/Videos is shown as C:\Videos.
    if (!chosen.isEmpty())
        w_.folder_entry->field()->setText(QDir::toNativeSeparators(chosen));
}

// Polishing and activating the layout first makes sizeHint() count the final fonts and margins,
// though the window has not been shown. The height is then fixed, so content added later does not
// enlarge the window.
void App::place_window() {
    root_->ensurePolished();
    if (QLayout* l = root_->layout())
        l->activate();
    const int h = root_->sizeHint().height();
    root_->setFixedSize(WIN_W, h);
    QScreen* screen = root_->screen() ? root_->screen() : QGuiApplication::primaryScreen();
    // Without any screen the rectangle equals the window's own size, and window_origin() gives 0,
    // 0.
    const QRect sg = screen ? screen->geometry() : QRect(0, 0, WIN_W, h);
    root_->move(window_origin(sg.width(), sg.height(), WIN_W, h));
}

void App::setup_window_system() {
    dwm(hwnd_, DWMWA_DARK, 1);
    dwm(hwnd_, DWMWA_CORNER, DWMWCP_ROUND);
    claim_taskbar(root_, hwnd_);
    set_window_icon(root_, hwnd_);
}

bool App::eventFilter(QObject* watched, QEvent* e) {
    if (watched == root_) {
        // Minimising or hiding the window closes every pop-up; other handlers still see the event.
        if (e->type() == QEvent::Hide || (e->type() == QEvent::WindowStateChange && root_->isMinimized()))
            close_all_menus();
        return false;
    }
    if (watched == w_.header || watched == w_.title_lbl || watched == w_.brand) {
        // Only a press on the title bar itself starts a drag; moves that belong to a press elsewhere
        // (a title button) never move the window.
        const auto t = e->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
            return false;
        // The cast is valid only because the test above let nothing but mouse events through.
        auto* me = static_cast<QMouseEvent*>(e);
        if (t == QEvent::MouseButtonPress && me->button() == Qt::LeftButton) {
            dragging_ = true;
            // Screen coordinates are used because positions relative to the window would shift as
            // the window itself moves.
            grab_window(me->globalPosition().toPoint());
        } else if (t == QEvent::MouseMove && dragging_ && (me->buttons() & Qt::LeftButton)) {
            move_window(me->globalPosition().toPoint());
        } else if (t == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton) {
            dragging_ = false;
        }
    }
    return false;
}

// Blocks until the box is closed. Load and Download both call it before they change any state, so
// the user can simply paste a link and try again.
void App::warn_no_url() {
    const QString title = QStringLiteral("No URL"), text = QStringLiteral("Paste a link first.");
    if (cfg_.warn)
        cfg_.warn(root_, title, text);
    else
        QMessageBox::warning(root_, title, text);
}

void App::close_window() {
    // Nothing may download on once the window is gone.
    kill_all_engine_children();
    // Closing hides the window, and the Hide event then closes open pop-ups through eventFilter().
    if (root_)
        root_->close();
}

} // namespace vorn
