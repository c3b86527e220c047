#pragma once
// App: the controller of the main window. It builds the title bar and the body, paints them in the
// current palette, routes every command to the code that carries it out, owns the status line and is the
// one way from a worker thread to the GUI thread. Each area's logic lives in its own file: title bar and
// window operations (app_window.cpp), theme switching (app_theme.cpp), loading (app_load.cpp), the
// download (app_download.cpp), the size estimate (app_estimate.cpp) and the update notice
// (app_update.cpp).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <nlohmann/json.hpp>

#include "base/guiqueue.h"
#include "chrome/winsys.h"
#include "engine/estimate.h"
#include "update/update.h"
#include "widgets/anim.h"
#include "widgets/palette.h"

class QWidget;

namespace vorn {

class BodyGrid;
class Button;
class Chip;
class Entry;
class InfoPanel;
class Progress;
class RangeSlider;
class Screen;
class Select;
class StatusLine;
class StoryboardFrames;
class TitleButton;
class Toggle;

// Where the window goes: centred across, 30 pixels above the middle, never past the top or left edge.
QPoint window_origin(int screen_w, int screen_h, int win_w, int win_h);

// What the controller needs from outside, so tests can point it at temporary folders and servers.
struct AppConfig {
    std::filesystem::path settings_file;
    std::filesystem::path app_dir;
    std::filesystem::path default_outdir;
    bool check_updates = true;
    UpdateConfig update;
    // The folder chooser (empty result: cancelled) and the modal warning box; tests replace them.
    std::function<QString(QWidget* parent, const QString& start)> choose_folder;
    std::function<void(QWidget* parent, const QString& title, const QString& text)> warn;
};
AppConfig default_app_config();

class App : public QObject {
    Q_OBJECT
public:
    explicit App(const AppConfig& cfg = default_app_config());
    ~App() override;

    QWidget* root() const { return root_; }

    void apply_theme(const Palette& t);
    void remember();
    void on_gui(std::function<void()> fn) const { gui_.post(std::move(fn)); }
    void set_status(const std::string& text, const std::string& kind = "dim");
    void pick_folder();

    // Commands.
    void load_video();
    void start();
    void refresh_estimate();
    void on_scrub(int which);
    void reset_cut();
    void toggle_theme();
    void show_info();
    void minimize();
    void toggle_maximize();
    void close_window();

    // State, for tests and the accessibility layer.
    const std::string& theme_name() const { return theme_name_; }
    const Palette& palette() const { return palette_; }
    const std::string& status_kind() const { return status_kind_; }
    std::optional<QRect> restore_geometry() const { return restore_geometry_; }
    std::shared_ptr<const nlohmann::json> info() const;
    std::string current_spec() const;

    struct Widgets {
        QWidget* header = nullptr;
        QWidget* brand = nullptr;
        QLabel* title_lbl = nullptr;
        TitleButton* info_btn = nullptr;
        TitleButton* theme_btn = nullptr;
        TitleButton* min_btn = nullptr;
        TitleButton* max_btn = nullptr;
        TitleButton* close_btn = nullptr;
        QWidget* rule = nullptr;
        BodyGrid* body = nullptr;
        Entry* url = nullptr;
        Button* load_btn = nullptr;
        QLabel* vid_title = nullptr;
        QLabel* vid_sub = nullptr;
        Select* quality = nullptr;
        Select* vcodec = nullptr;
        Select* abitrate = nullptr;
        Select* acodec = nullptr;
        Toggle* ao_chk = nullptr;
        Button* full_btn = nullptr;
        Screen* screen = nullptr;
        RangeSlider* slider = nullptr;
        Chip* size_lbl = nullptr;
        Entry* folder_entry = nullptr;
        Button* browse = nullptr;
        Button* btn = nullptr;
        Progress* bar = nullptr;
        StatusLine* status = nullptr;
    };
    const Widgets& ui() const { return w_; }
    StoryboardFrames& frames() const { return *frames_; }
    InfoPanel* info_panel() const;

    // The shared media state: written by the loader and the sheet fetchers, read on the GUI thread,
    // always under the preview lock and only for the access itself. Held by shared pointer so a worker
    // that outlives the window touches nothing freed.
    struct Media {
        std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>();
        std::shared_ptr<const nlohmann::json> info;
        std::map<std::string, Streams> fmt_cache;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void build_title_bar(QWidget* top);
    void build_body(QWidget* top);
    QLabel* lab(const QString& text);
    // The modal box for an empty link box (Load and Download alike).
    void warn_no_url();
    void place_window();
    void setup_window_system();

    // Loading a link.
    void show_loaded();
    void mark_missing_qualities(const nlohmann::json& info);
    // Size estimate.
    // The streams for the current choices: at once from the cache, or nothing while they are resolved
    // on a worker (the chip updates when they land). Throws nothing.
    std::optional<Streams> pick_formats();
    void resolve_later(std::shared_ptr<const nlohmann::json> info, const std::string& spec);
    // The status line's change itself, on the GUI thread.
    void show_status(const std::string& text, const std::string& kind);
    // Download.
    void set_progress(double pct);
    void enable_button();
    // Update notice.
    void check_for_update();
    void show_notice(const UpdateNotice& n);
    // Window dragging.
    void grab_window(QPoint global);
    void move_window(QPoint global);

    AppConfig cfg_;
    GuiQueue gui_;
    QPointer<QWidget> root_;
    std::string theme_name_ = "light";
    Palette palette_;
    std::string status_kind_ = "dim";
    std::unique_ptr<Anim> fade_;
    WinHandle hwnd_{};
    QPoint drag_from_{0, 0};
    bool dragging_ = false;
    std::optional<QRect> restore_geometry_;
    std::vector<QLabel*> dim_labels_;
    QImage brand_img_;
    bool brand_has_icon_ = false;
    QPointer<InfoPanel> info_panel_;

    std::shared_ptr<Media> media_ = std::make_shared<Media>();
    std::shared_ptr<StoryboardFrames> frames_; // loader threads hold it weakly
    std::set<std::string> resolving_;          // selectors being resolved on a worker, for the loaded info

    Widgets w_;
};

} // namespace vorn
