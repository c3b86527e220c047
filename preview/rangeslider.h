#pragma once
// The trim control: one track for the media's whole length with a start and an end handle, times over
// the handles and at both ends. The handles never cross and keep at least MIN_GAP between them. Dragging
// a handle emits scrubbed for every step; letting it go emits released once.
//
// With a video loaded each handle is a stop of its own in the Tab order (the start handle, then the end
// handle). The focused handle moves by one second with Left and Right, by ten with Page Down and Page Up,
// and to its ends with Home and End; each key step emits scrubbed and then released, as a short drag
// does.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include <QImage>

#include "widgets/hoverglow.h"
#include "widgets/shapes.h"
#include "widgets/surface.h"

namespace vorn {

class RangeSlider : public Themed {
    Q_OBJECT
public:
    static constexpr int STRIP = 24;
    static constexpr int TRACK = 6;
    static constexpr int KNOB = 18;
    static constexpr int GROWN = 22;
    static constexpr double MIN_GAP = 1.0;
    static constexpr int PAD = GROWN / 2;
    static constexpr int HEIGHT = 62;
    static constexpr int STRIP_Y = 22;
    static constexpr int LABEL_INSET = 22; // a time label's centre stays this far from either edge
    static constexpr int LABEL_GAP = 8;    // the least space between the two handles' time labels
    static constexpr int REACH = 26;       // hovering this close (horizontally) lights a handle
    static constexpr int GROW_MS = 150;

    // The rules of the slider on plain numbers, apart from the widget so they can be checked directly.
    struct Track {
        int width = 1; // the canvas width
        double duration = 0.0;
        double start = 0.0;
        double end = 0.0;

        bool live() const { return duration > 0; }
        // Usable track length in pixels, at least 1.
        int span() const;
        double x_of(double sec) const;
        double sec_of(double x) const;
        // 0 for the start handle, 1 for the end handle; a tie goes to the start handle.
        int nearest(double x) const;
        // Moves handle `which` to the time under x, keeping the handles MIN_GAP apart; with a length of
        // MIN_GAP or less both stay pinned to the ends.
        void move_to(int which, double x);
        // The same for a time: clamped to the media and MIN_GAP from the other handle.
        void set(int which, double sec);
        // The handle a pointer at x lights, if any.
        std::optional<int> reach(double x) const;
        // Centre of the time label of a handle at sec.
        double label_x(double sec) const;
        // Centres for the two handles' labels, centred at x0 and x1 and w0 and w1 wide, that keep
        // LABEL_GAP between them inside the canvas: moved apart about their middle when the handles stand
        // close. (One "start - end" label would be wider still than the two side by side.) A canvas too
        // narrow for both keeps the start label inside.
        std::array<double, 2> labels_apart(double x0, double w0, double x1, double w1) const;
        // The strip's shapes: track, the selected span when wide enough, then both handles.
        Look strip(const Palette& t, const std::array<double, 2>& grow) const;
    };

    using Format = std::function<std::string(double)>;

    enum LabelIndex { START_LABEL, END_LABEL, LEFT_LABEL, RIGHT_LABEL };

    // fmt turns seconds into the text shown; fmt_time when not given.
    explicit RangeSlider(QWidget* parent = nullptr, Format fmt = {});

    // A new length (not finite or negative counts as 0) with both handles at the ends. Emits nothing.
    // The handles take the keyboard focus only while there is a length.
    void set_video(double duration);
    // A user's move of handle `which` to sec (clamped as for a drag) or by `by` seconds from where it
    // stands: emits scrubbed, then released. Nothing without a video.
    void put(int which, double sec);
    void nudge(int which, double by);
    // The handle that has, or last had, the keyboard focus.
    int focused() const { return focus_; }
    // Gives handle `which` the keyboard focus.
    void focus_handle(int which);
    void whole();
    // Rebuilds the strip and the labels; nothing before the first theme or while 1 px wide or less.
    void redraw() override;

    double duration() const { return track_.duration; }
    double start() const { return track_.start; }
    double end() const { return track_.end; }
    // The whole seconds the handles stand for, the ones the cut uses (cut_seconds): their labels and the
    // preview show these, so a handle at 2.6 s reads 0:03 as the file will start.
    std::array<double, 2> seconds() const;
    int span() const { return track_.span(); }
    double x_of(double sec) const { return track_.x_of(sec); }
    double sec_of(double x) const { return track_.sec_of(x); }
    std::optional<int> drag() const { return drag_; }
    std::optional<int> hot() const { return hot_; }
    double grow(int which) const { return grows_[which]->lit(); }
    bool growing(int which) const { return grows_[which]->running(); }
    const Track& track() const { return track_; }
    // The strip image as shown at (0, STRIP_Y), and the four text items.
    const QImage& strip_image() const { return strip_; }
    const TextItem& label(LabelIndex i) const { return labels_[i]; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // Handle `which` (0 start, 1 end) moved under the pointer.
    void scrubbed(int which);
    // The drag ended: the cut is where the handles now stand.
    void released();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Tab from the start handle goes to the end handle, Shift+Tab back; only then out of the slider.
    bool focusNextPrevChild(bool next) override;
    // A circle round the focused handle.
    FocusShape focus_shape() const override;

private:
    void press(double x);
    void move(double x);
    void release();
    void hover(double x);
    void light(std::optional<int> which);
    void to(double x);

    Format fmt_;
    Track track_;
    std::optional<int> drag_;
    std::optional<int> hot_;
    int focus_ = 0;
    // A lit handle grows; a new target always restarts from where the handle stands.
    HoverGlow grow_start_{this, {.ms = GROW_MS, .restart = true, .hover = false}};
    HoverGlow grow_end_{this, {.ms = GROW_MS, .restart = true, .hover = false}};
    std::array<HoverGlow*, 2> grows_{&grow_start_, &grow_end_};
    QImage strip_;
    std::array<TextItem, 4> labels_;
};

} // namespace vorn
