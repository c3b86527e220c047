/*
 * Builds the download form on a BodyGrid and carries data between its controls and the rest of the
 * program. Load, Browse, Download and Cancel go out as signals, and choices() gathers the current
 * settings. A loaded video comes in through show_media(), a playlist through show_list(); both
 * call show_panel(), whose listing_ flag decides what the preview row holds, whether choices()
 * includes picked entries and how Download is captioned. fit_height() shrinks the preview and then
 * the gaps to suit a low screen.
 */
#include "app/window/downloadform.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include "app/picker/entrypicker.h"
#include "base/constants.h"
#include "base/fields.h"
#include "base/text.h"
#include "base/timefmt.h"
#include "engine/core/estimate.h"
#include "engine/core/format.h"
#include "preview/frames.h"
#include "preview/rangeslider.h"
#include "preview/screen.h"
#include "preview/storyboard.h"
#include "widgets/button.h"
#include "widgets/chip.h"
#include "widgets/entry.h"
#include "widgets/fittext.h"
#include "widgets/fonts.h"
#include "widgets/menu.h" // Select hands out its Menu
#include "widgets/progress.h"
#include "widgets/select.h"
#include "widgets/toggle.h"

namespace vorn {

namespace {

// The panel's frame while a playlist is loaded: the list's picture, small, beside the picker.
constexpr QSize ASIDE_FRAME(160, 90);
constexpr int ASIDE_GAP = 12;

std::vector<std::string> values_of(const auto& table) {
    return {table.begin(), table.end()};
}

// A label cut with an ellipsis when its column is narrower than its text (a long title, a longer language).
QLabel* make_label(QWidget* parent, const QString& text, const QFont& font) {
    auto* l = new FitLabel(text, parent);
    l->setFont(font);
    l->setAutoFillBackground(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Titles come from outside, so angle brackets in one must show as typed and not be read as
    // markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

DownloadForm::DownloadForm(QWidget* parent, const StoredChoices& stored)
    : BodyGrid(parent, QMargins(22, 16, 22, 0)) {
    setAutoFillBackground(true);
    // Built top to bottom and left to right: the order of creation is the keyboard's Tab order.

    add(label(tr("Video URL")), 0, 0, 1, Place::left, {0, 0, 0, 6});
    url_ = new Entry(this);
    url_->setAccessibleName(tr("Video URL"));
    url_->field()->setAccessibleName(tr("Video URL"));
    connect(url_->field(), &QLineEdit::returnPressed, this, &DownloadForm::loadRequested);
    // Editing the link can part it from the loaded playlist, which changes what Download means.
    // The slot uses download_, created further down, so the link must not be set before the
    // constructor has built everything.
    connect(url_->field(), &QLineEdit::textChanged, this, [this] { update_download_text(); });
    add(url_, 1, 0, 2, Place::fill);
    load_ = new Button(this, tr("Load"), {.width = 106});
    connect(load_, &Button::clicked, this, &DownloadForm::loadRequested);
    add(load_, 1, 2, 1, Place::fill, {12, 0, 0, 0});

    title_ = make_label(this, tr("No video loaded"), ui_font("Segoe UI Semibold", 11));
    title_->setAccessibleDescription(tr("Video title"));
    add(title_, 2, 0, 3, Place::fill, {0, 14, 0, 2});
    sub_ = make_label(this, tr("Paste a link and press Load"), ui_font("Segoe UI", 9));
    sub_->setAccessibleDescription(tr("Uploader and length"));
    add(sub_, 3, 0, 3, Place::fill);

    // Each call fills two rows, the caption in row and the Select below it, so video quality takes
    // rows 4 and 5. The span widens the Select alone; its caption stays in one column.
    auto choice = [&](const QString& name, int row, int col, int span, QMargins m, const auto& table) {
        add(label(name), row, col, 1, Place::left, {0, 18, 0, 6});
        auto* s = new Select(this, values_of(table), {.context = "vorn::Choices"});
        connect(s, &Select::valueChanged, this, &DownloadForm::choicesChanged);
        s->setAccessibleName(name);
        add(s, row + 1, col, span, Place::fill, m);
        return s;
    };
    quality_ = choice(tr("Video quality"), 4, 0, 1, {0, 0, 12, 0}, QUALITIES);
    vcodec_ = choice(tr("Video codec"), 4, 1, 2, {}, VCODECS);
    abitrate_ = choice(tr("Audio quality"), 6, 0, 1, {0, 0, 12, 0}, ABITRATES);
    acodec_ = choice(tr("Audio codec"), 6, 1, 2, {}, ACODECS);

    audio_only_ = new Toggle(this, tr("Audio only (no video)"));
    connect(audio_only_, &Toggle::toggled, this, &DownloadForm::choicesChanged);
    add(audio_only_, 8, 0, 3, Place::fill, {0, 18, 0, 0});

    section_label_ = label(tr("Cut out a section - drag the handles"));
    add(section_label_, 9, 0, 2, Place::left, {0, 20, 0, 6});
    whole_ = new Button(this, tr("Whole video"),
                        {.radius = 10, .height = 32, .width = 126, .font = ui_font("Segoe UI", 9)});
    connect(whole_, &Button::clicked, this, &DownloadForm::whole_video);
    add(whole_, 9, 2, 1, Place::right, {0, 20, 0, 6});

    screen_ = new Screen(this, FRAME_W, FRAME_H);
    screen_->setAccessibleName(tr("Preview"));
    screen_->show(QImage(), tr("Load a video to trim it"));
    add(screen_, 10, 0, 3, Place::centre);
    frames_ = new StoryboardFrames(screen_, default_image_get(), this);
    // The end of the poster turns Load on again, besides any outside call of set_loading().
    connect(frames_, &StoryboardFrames::posterEnded, this, [this] { set_loading(false); });
    frame_size_ = screen_->frame_size();
    picker_ = new EntryPicker(this);
    // As tall as the full preview, so the row keeps its height when a playlist shrinks the picture
    // beside the picker.
    picker_->set_height(screen_->sizeHint().height());
    picker_->hide();
    connect(picker_, &EntryPicker::pickedChanged, this, [this] {
        update_download_text();
        Q_EMIT choicesChanged();
    });
    // Shares row 10 with the screen. The left margin clears the small picture: 160 for the frame,
    // the screen's padding on both sides and a gap of 12.
    add(picker_, 10, 0, 3, Place::fill, {ASIDE_FRAME.width() + 2 * Screen::PAD + ASIDE_GAP, 0, 0, 0});

    slider_ = new RangeSlider(this, [](double s) { return fmt_time(s); });
    connect(slider_, &RangeSlider::scrubbed, this, &DownloadForm::scrub);
    connect(slider_, &RangeSlider::released, this, &DownloadForm::choicesChanged);
    slider_->setAccessibleName(tr("Section"));
    add(slider_, 11, 0, 3, Place::fill, {0, 4, 0, 0});

    chip_ = new Chip(this);
    chip_->setAccessibleDescription(tr("Estimated size"));
    // This text is translated in the vorn::Estimate context; plain tr() would look it up under the
    // form's own.
    chip_->set_text(QCoreApplication::translate("vorn::Estimate", ESTIMATE_NO_VIDEO));
    add(chip_, 12, 0, 3, Place::fill, {0, 18, 0, 0});

    add(label(tr("Save to")), 13, 0, 1, Place::left, {0, 18, 0, 6});
    folder_ = new Entry(this, {.font = ui_font("Segoe UI", 9)});
    folder_->setAccessibleName(tr("Save to"));
    folder_->field()->setAccessibleName(tr("Save to"));
    add(folder_, 14, 0, 2, Place::fill);
    browse_ = new Button(this, tr("Browse"), {.width = 106});
    connect(browse_, &Button::clicked, this, &DownloadForm::browseRequested);
    add(browse_, 14, 2, 1, Place::fill, {12, 0, 0, 0});

    download_ = new Button(this, tr("Download"),
                           {.kind = Button::Kind::primary,
                            .radius = 16,
                            .height = 52,
                            .font = ui_font("Segoe UI Semibold", 11)});
    connect(download_, &Button::clicked, this, &DownloadForm::downloadRequested);
    add(download_, 15, 0, 2, Place::fill, {0, 22, 0, 14});
    // Beside Download, under Browse: it stops the download the bar follows, while Download stays free
    // to queue another.
    cancel_ = new Button(this, tr("Cancel"), {.radius = 16, .height = 52, .width = 106});
    cancel_->set_enabled(false);
    connect(cancel_, &Button::clicked, this, &DownloadForm::cancelRequested);
    add(cancel_, 15, 2, 1, Place::fill, {12, 22, 0, 14});
    bar_ = new Progress(this);
    bar_->setAccessibleName(tr("Download progress"));
    add(bar_, 16, 0, 3, Place::fill, {0, 0, 0, 12});

    // Set last, when all the controls exist. Signals sent from here reach no outside listener,
    // since nobody can connect to the form before its constructor returns.
    quality_->set(stored.quality);
    vcodec_->set(stored.vcodec);
    abitrate_->set(stored.abitrate);
    acodec_->set(stored.acodec);
    audio_only_->setChecked(stored.audio_only);
    set_folder(QString::fromStdString(stored.folder));
}

// Makes a caption and records it in dim_labels_, so restyle() colours it. title_ and sub_ come
// straight from make_label() and are coloured by name there.
QLabel* DownloadForm::label(const QString& text) {
    QLabel* l = make_label(this, text, ui_font("Segoe UI", 9));
    dim_labels_.push_back(l);
    return l;
}

void DownloadForm::restyle(const Palette& t) {
    set_colours(this, t[Role::bg]);
    for (QLabel* l : dim_labels_)
        set_colours(l, t[Role::bg], t[Role::dim]);
    set_colours(title_, t[Role::bg], t[Role::text]);
    set_colours(sub_, t[Role::bg], t[Role::dim]);
}

Choices DownloadForm::choices() const {
    Choices c;
    c.link = std::string(trim(url_->get().toStdString()));
    c.quality = quality_->get();
    c.vcodec = vcodec_->get();
    c.abitrate = abitrate_->get();
    c.acodec = acodec_->get();
    c.audio_only = audio_only_->isChecked();
    c.folder = folder_->get().toStdString();
    c.duration = slider_->duration();
    c.start = slider_->start();
    c.end = slider_->end();
    // show_panel() hides the picker without emptying it, so after a playlist gives way to a video
    // its picks are stale and must be left out.
    if (listing_)
        c.entries = picker_->picked();
    return c;
}

void DownloadForm::set_folder(const QString& folder) {
    // Stored and default folders may hold '/' on Windows too; its users read and type '\\'.
    folder_->field()->setText(QDir::toNativeSeparators(folder));
}

QWidget* DownloadForm::last_tab_stop() const {
    // Cancel sits beside Download and is read after it.
    QWidget::setTabOrder(download_, cancel_);
    return cancel_;
}

// Changing the field's text also refreshes Download's caption through textChanged; it does not
// start a load.
void DownloadForm::set_link(const QString& link) {
    url_->field()->setText(link);
}

void DownloadForm::focus_link() {
    url_->field()->setFocus(Qt::ShortcutFocusReason);
    url_->field()->selectAll();
}

void DownloadForm::download_by_key() {
    download_->activate();
}

void DownloadForm::set_loading(bool loading) {
    load_->set_enabled(!loading);
}

// Only Cancel follows the download's state; Download is left alone so that more can be queued.
void DownloadForm::set_downloading(bool downloading) {
    cancel_->set_enabled(downloading);
}

// Switches the preview row between the large frame alone and, with aside true, the small picture
// with the picker. listing_ is set early because update_download_text() reads it at the end.
void DownloadForm::show_panel(bool aside) {
    // Tells a real switch from a repeated call. set_place() lays the cells out before the section
    // label gets its new text, and that label is as wide as its text, so a switch needs another
    // arrange() afterwards.
    const bool was = listing_;
    listing_ = aside;
    // Resized before set_place(), whose arrange() reads the screen's new size hint.
    screen_->set_frame_size(aside ? ASIDE_FRAME : frame_size_);
    set_place(screen_, aside ? Place::left : Place::centre);
    picker_->setVisible(aside);
    whole_->set_enabled(!aside);
    section_label_->setText(aside ? tr("Videos in the playlist")
                                  : tr("Cut out a section - drag the handles"));
    // The picker takes the focus's place in the Tab order only while it is there.
    if (aside != was)
        arrange();
    update_download_text();
}

void DownloadForm::update_download_text() {
    // The playlist counts only while the field still holds its link. With another link typed,
    // Download goes back to its plain caption and is enabled, even if the picker is still showing.
    const bool list = listing_ && std::string(trim(url_->get().toStdString())) == list_link_;
    if (!list) {
        download_->set_text(tr("Download"));
        download_->set_enabled(true);
        return;
    }
    const int n = picker_->picked_count();
    // One video has its own text because the plural source string would read "1 videos". With none
    // picked the button is off.
    download_->set_text(n == 1 ? tr("Download 1 video") : tr("Download %n videos", nullptr, n));
    download_->set_enabled(n > 0);
}

void DownloadForm::show_list(const std::shared_ptr<const Playlist>& list, const std::string& link) {
    // Set before show_panel(), which compares it with the trimmed field. The link passed in
    // therefore has to be trimmed too, as choices() returns it.
    list_link_ = link;
    frames_->reset(std::nullopt);
    std::string title = list->title.empty() ? tr("Untitled playlist").toStdString() : list->title;
    // Counted in code points, not bytes, so the cut cannot split a multi-byte character: a title
    // of 80 keeps its first 72 and gets three dots.
    if (code_points(title) > 72)
        title = first_code_points(title, 72) + "...";
    title_->setText(QString::fromStdString(title));
    const std::size_t n = list->entries.size();
    const std::string count =
        (n == 1 ? tr("Playlist · 1 video") : tr("Playlist · %n videos", nullptr, static_cast<int>(n)))
            .toStdString();
    sub_->setText(QString::fromStdString(
        list->uploader.empty() ? count : first_code_points(list->uploader, 40) + "     " + count));
    // The notes and the length belong to the video shown before; a playlist has no single set of
    // qualities and no section to cut.
    quality_->set_notes({});
    slider_->set_video(0);
    show_panel(true);
    picker_->set_list(list);
    // Blanked before the thumbnail is requested, so this call cannot wipe the new picture. The
    // caption appears only when the list names no thumbnail.
    screen_->show(QImage(), list->thumbnail.empty() ? tr("no picture") : QString());
    frames_->load_thumb(list->thumbnail);
}

void DownloadForm::show_media(const nlohmann::json& info) {
    // Comes first, so a playlist shown before gives way and the frame is back at its full size
    // when the new picture is asked for.
    show_panel(false);
    const std::optional<Storyboard> sb = read_storyboard(info);
    const bool has_sb = sb.has_value();
    frames_->reset(sb);

    std::string title = text_field(info, "title");
    // A missing title or uploader shows as a question mark, so neither line is left blank.
    if (title.empty())
        title = "?";
    if (code_points(title) > 72)
        title = first_code_points(title, 72) + "...";
    title_->setText(QString::fromStdString(title));

    std::string uploader = text_field(info, "uploader");
    uploader = uploader.empty() ? "?" : first_code_points(uploader, 40);
    const double duration = num_field(info, "duration");
    sub_->setText(QString::fromStdString(uploader + "     ") +
                  tr("%1 long").arg(QString::fromStdString(fmt_time(duration))));

    mark_missing_qualities(info);
    slider_->set_video(duration);
    screen_->show(QImage(), has_sb ? QString() : tr("no preview frames for this one"));
    frames_->load_thumb(text_field(info, "thumbnail"));
}

// Notes the qualities above the tallest format on offer. With heights of 360, 720 and 1080, best
// is 1080, so a choice of 1440 gets the note and one of 1080 does not.
void DownloadForm::mark_missing_qualities(const nlohmann::json& info) {
    // A height the site cannot mean (negative, fractional, beyond any screen) says nothing about what
    // is there.
    int best = 0;
    if (auto it = info.find("formats"); it != info.end() && it->is_array())
        for (const auto& f : *it)
            best = std::max(best, height_field(f).value_or(0));
    // Stays empty when no format gave a usable height, because nothing is then known to be
    // missing. It is handed over even so, which replaces the previous video's notes.
    Notes notes;
    if (best > 0)
        for (const char* q : QUALITIES)
            if (quality_height(q) > best)
                notes[q] = tr("not available for this video").toStdString();
    quality_->set_notes(notes);
}

void DownloadForm::set_lossless_audio(bool on) {
    // Handing over an empty set when on is false takes the earlier notes away. The best-available
    // entry never gets one, as it names no bitrate.
    Notes notes;
    if (on)
        for (const char* b : ABITRATES)
            if (std::string_view(b) != BEST_AVAILABLE)
                notes[b] = tr("FLAC and WAV keep every bit, so there is no bitrate to choose").toStdString();
    abitrate_->set_notes(notes);
}

void DownloadForm::set_estimate(const QString& text) {
    chip_->set_text(text);
}

void DownloadForm::set_progress(double pct) {
    bar_->set(pct);
}

// Makes the form fit the given height by lowering the preview, to half of FRAME_H at the least,
// and then closing the gaps. Returns the height reached, which can still exceed the one asked for
// once both are used up. A playlist panel is switched back to the video view.
int DownloadForm::fit_height(int height) {
    screen_->set_frame_size({FRAME_W, FRAME_H});
    if (listing_)
        show_panel(false);
    // The picker shares the panel's row and takes its height after the fit, so it must not hold the row
    // open meanwhile.
    picker_->set_height(0);
    set_gap_scale(1.0);
    // Measured anew at each call, so each test sees the effect of the change before it.
    auto over = [&] { return sizeHint().height() - height; };
    if (over() > 0) {
        // Say FRAME_H is 360. A form 100 too tall gets a frame 260 high and 462 wide; one 200 too
        // tall stops at 180, and the gaps have to give the other 20.
        const int ih = std::max((FRAME_H + 1) / 2, FRAME_H - over());
        screen_->set_frame_size({static_cast<int>(std::lround(ih * 16.0 / 9.0)), ih});
    }
    if (over() > 0) {
        // Each gap rounds on its own, so the scale is found by steps rather than by one division.
        double s = 1.0;
        while (over() > 0 && s > 0.0) {
            // The floor at exactly 0 ends the loop after about fifty steps, even if the form is
            // still too tall. A step may change nothing: at 0.98 a gap of 18 is 17.64 and rounds
            // back to 18, and at 0.96 it becomes 17.
            s = std::max(0.0, s - 0.02);
            set_gap_scale(s);
        }
    }
    // Remembered so that show_panel(false) returns to the fitted frame. The picker then gets the
    // matching height back, having been set to 0 for the measuring.
    frame_size_ = screen_->frame_size();
    picker_->set_height(screen_->sizeHint().height());
    arrange();
    return sizeHint().height();
}

// which is the handle's index into seconds(), 0 being the first, and is used unchecked. The frame
// is asked for before scrubbed() tells the listeners.
void DownloadForm::scrub(int which) {
    // The frame of the second the cut will use, which the handle's label names too.
    frames_->want_frame(slider_->seconds()[static_cast<std::size_t>(which)]);
    Q_EMIT scrubbed();
}

// Restores the full length in the slider, then treats it as a move of the first handle, so the
// preview follows too.
void DownloadForm::whole_video() {
    slider_->whole();
    scrub(0); // its announcement prices the whole video again
}

} // namespace vorn
