#pragma once
// InfoPanel: the small pop-up under the title bar's info button that says what the program does and,
// with equal weight, which links it turns away; below that, which engine runs, with the switch for its
// automatic updates and an "Update now" button; and the switch for the notification when a download ends
// while the window is behind others. Built like the drop-down list: a frameless pop-up with a
// rounded card, faded and slid in, closed by the next press or Escape, and a member of the open pop-up
// set so that minimising the main window closes it too.
#include <array>
#include <optional>
#include <vector>

#include <QPointer>

#include "widgets/popups.h"
#include "widgets/surface.h"

namespace vorn {

// The panel's left edge: its right edge flush with the anchor's, then kept at least 8 px inside the
// screen on the right and then on the left.
int info_panel_x(int anchor_left, int anchor_width, int screen_left, int screen_width, int panel_width);

// The text blocks' tops and the panel's height, from the measured heights of the title and the body
// lines: 18 px margin at top and bottom, 10 px after the title, 9 px after each body line.
struct InfoLayout {
    std::vector<int> tops;
    int h = 0;
};
InfoLayout info_panel_layout(const std::vector<int>& block_heights);

class Button;
class Toggle;

// What the panel says about the engine, as plain text: the window decides what it holds.
struct InfoEngine {
    QString engine;  // "yt-dlp 2026.11.30 (kept up to date by ...)"
    QString runtime; // "JavaScript runtime: ..."
    bool automatic = true;
    bool updating = false; // "Update now" is disabled meanwhile
};

class InfoPanel : public Popup {
    Q_OBJECT
public:
    static constexpr int W = 360;
    static constexpr int PAD = 18;
    struct Line {
        const char* text;
        bool strong; // shown in 'text' rather than 'dim'
    };
    static const std::array<Line, 4> LINES;

    // Builds, places and reveals the panel under anchor (the info button), holding the pointer grab.
    // Without engine the panel ends after the four lines.
    // notify: the notification switch's value; without it the panel shows no such switch.
    InfoPanel(QWidget* owner, const Palette& t, QWidget* anchor, const InfoEngine* engine = nullptr,
              std::optional<bool> notify = std::nullopt);

    int h() const { return h_; }
    // The title, then the four lines, as placed on the panel.
    const std::vector<TextItem>& texts() const { return texts_; }
    const QImage& photo() const { return photo_; }
    // The engine line and the runtime line; empty without an engine.
    const std::vector<TextItem>& engine_texts() const { return engine_texts_; }
    Toggle* automatic_switch() const { return automatic_; }
    Button* update_button() const { return update_; }
    Toggle* notify_switch() const { return notify_; }
    // "Update now" can be pressed again once the update it started has ended.
    void set_updating(bool on);

Q_SIGNALS:
    void updateNowClicked();
    void automaticToggled(bool on);
    void notifyToggled(bool on);

protected:
    void draw(QPainter& p) override;

private:
    // The card's picture at the height reached, and the panel opened under anchor.
    void place(QWidget* anchor, QWidget* owner, const Palette& t);

    int h_ = 0;
    std::vector<TextItem> texts_;
    std::vector<TextItem> engine_texts_;
    int rule_y_ = -1;
    Toggle* automatic_ = nullptr;
    Button* update_ = nullptr;
    Toggle* notify_ = nullptr;
    QImage photo_;
};

// What a click on the info button does: closes the panel that is showing, or else opens a fresh one and keeps
// it in `panel`. A panel that has begun closing (by a press, Escape or the pop-up set being closed) counts as
// gone, so a click while it fades out opens a new one.
// The panel is opened with engine and the notification switch when given.
void show_info_panel(QPointer<InfoPanel>& panel, QWidget* owner, const Palette& t, QWidget* anchor,
                     const InfoEngine* engine = nullptr, std::optional<bool> notify = std::nullopt);

} // namespace vorn
