#pragma once
// DownloadForm: the window's body. The link box and Load, the title and uploader of the loaded video, the
// four choice boxes and the audio-only switch, the preview panel with the trim slider, the size chip, the
// folder box with Browse, Download with Cancel beside it, and the progress bar. A loaded playlist moves
// the panel aside, small, with the list's picture, and shows the entry picker beside it; the slider has
// nothing to cut. It shows what it is given and
// announces what the user does; it starts nothing itself, except moving preview frames with the trim handles.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include <QString>

#include "app/session/choices.h"
#include "app/settings/settings.h"
#include "app/window/bodygrid.h"
#include "widgets/palette.h"

class QLabel;

namespace vorn {

class Button;
class Chip;
class EntryPicker;
struct Playlist;
class Entry;
class Progress;
class RangeSlider;
class Screen;
class Select;
class StoryboardFrames;
class Toggle;

class DownloadForm : public BodyGrid {
    Q_OBJECT
public:
    // Starts from the stored choices; the boxes ignore values outside their lists.
    DownloadForm(QWidget* parent, const StoredChoices& stored);

    // The body and its labels; the controls theme themselves.
    void restyle(const Palette& t) override;

    // Everything the user has chosen, as plain values.
    Choices choices() const;
    void set_folder(const QString& folder);

    void set_loading(bool loading);
    // Whether the download the bar follows is running: Cancel is offered while it is. Download always
    // stays available; pressing it while downloads run queues one more.
    void set_downloading(bool downloading);
    Button* cancel_button() const { return cancel_; }
    // A newly loaded video: title, uploader and length, the qualities it lacks marked, the slider over its
    // length, the preview cleared for its storyboard, its poster on the way. Load comes back once the
    // poster has arrived or failed.
    void show_media(const nlohmann::json& info);
    // A newly loaded playlist read from link: its title, uploader and count, the picker with every entry
    // that can be fetched checked, the panel aside with the list's picture, the slider empty.
    void show_list(const std::shared_ptr<const Playlist>& list, const std::string& link);
    bool showing_list() const { return listing_; }
    EntryPicker* picker() const { return picker_; }
    Button* download_button() const { return download_; }
    Screen* screen() const { return screen_; }
    void set_estimate(const QString& text);
    // With a lossless audio format set in Options there is no bitrate to choose: the bitrates are greyed
    // with why, leaving "Best available".
    void set_lossless_audio(bool on);
    void set_progress(double pct);

    // Makes the body at most `height` tall where it can: first the preview panel gets less height
    // (keeping 16:9, down to half size), then the vertical gaps close up. A height the body fits at its
    // natural size leaves everything as it is. Returns the body's height after fitting, which is more
    // than asked when even the tightest layout is taller.
    int fit_height(int height);

    StoryboardFrames& frames() const { return *frames_; }
    // The form builds its controls in reading order, which is their Tab order; this is the last of them.
    QWidget* last_tab_stop() const;
    // A link from outside the box (a drop, the command line, another start) in place of what it held.
    void set_link(const QString& link);
    // Ctrl+L: the link box takes the focus with its text selected, ready to be typed over.
    void focus_link();
    // Ctrl+Return: Download, when it can be pressed.
    void download_by_key();

Q_SIGNALS:
    void loadRequested();
    void downloadRequested();
    void cancelRequested();
    void browseRequested();
    // A box, the switch or a released handle changed what a download would be.
    void choicesChanged();
    // A trim handle is moving.
    void scrubbed();

private:
    QLabel* label(const QString& text);
    void scrub(int which);
    void whole_video();
    void mark_missing_qualities(const nlohmann::json& info);
    void show_panel(bool aside);
    void update_download_text();

    std::vector<QLabel*> dim_labels_;
    Entry* url_;
    Button* load_;
    QLabel* title_;
    QLabel* sub_;
    Select* quality_;
    Select* vcodec_;
    Select* abitrate_;
    Select* acodec_;
    Toggle* audio_only_;
    Button* whole_;
    Screen* screen_;
    EntryPicker* picker_;
    QLabel* section_label_;
    QSize frame_size_; // the panel's frame when it is not aside
    bool listing_ = false;
    std::string list_link_;
    RangeSlider* slider_;
    Chip* chip_;
    Entry* folder_;
    Button* browse_;
    Button* download_;
    Button* cancel_;
    Progress* bar_;
    StoryboardFrames* frames_;
};

} // namespace vorn
