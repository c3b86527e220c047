#pragma once
// The playlist picker's room (app/picker): this picker and its parts for screen readers
// (entrypickeraccessible.h).
//
// EntryPicker: the entries of a loaded playlist, each with a check box, in the card the preview panel
// leaves free. A header holds "All" and "None" and the count of what is picked; below it the entries
// (index, title, length where the list gives one) scroll smoothly under the wheel, the scroll bar and the
// keys. Rows are painted, never widgets, and only those in view are drawn, so a list of thousands costs
// no more to show than one of ten. Entries the site marks unavailable are drawn faint and cannot be
// checked. Keys: Up/Down (and Page Up/Down, Home/End) move the current row, Space toggles it, Ctrl+A
// picks all. The picker shows and announces; it queues nothing.
#include <cstddef>
#include <memory>
#include <vector>

#include <QImage>
#include <QStaticText>
#include <unordered_map>

#include "engine/core/playlist.h"
#include "widgets/anim.h"
#include "widgets/themed.h"

namespace vorn {

class EntryPicker : public Themed {
    Q_OBJECT
public:
    static constexpr int HEAD = 40;
    static constexpr int ROW = 28;
    static constexpr int PAD = 12;
    static constexpr int BOX = 16;
    static constexpr int RADIUS = 18;
    static constexpr int BAR = 10; // the scroll bar's strip along the right edge

    explicit EntryPicker(QWidget* parent = nullptr);

    // A new list: every entry that can be fetched checked, the first row current, scrolled to the top.
    void set_list(std::shared_ptr<const Playlist> list);
    const Playlist* list() const { return list_.get(); }
    int rows() const;

    bool checked(int row) const;
    bool can_check(int row) const;
    int picked_count() const { return picked_; }
    int can_check_count() const { return available_; }
    // Positions of the checked entries, in the list's order.
    std::vector<std::size_t> picked() const;
    // Each emits pickedChanged when something changed; an unavailable entry stays unchecked.
    void set_checked(int row, bool on);
    void toggle(int row);
    void check_all();
    void check_none();
    // "3 of 128 selected".
    QString count_text() const;

    int current() const { return current_; }
    // Makes row current and scrolls it into view.
    void set_current(int row);

    // The first pixel of the list in view; where it is heading while a scroll glides.
    double scroll() const { return scroll_; }
    double scroll_target() const { return target_; }
    double max_scroll() const;
    // Scrolls to y (clamped), gliding there unless told to jump.
    void scroll_to(double y, bool glide = true);

    // Where things are, in the picker's coordinates (rows out of view too).
    QRect row_rect(int row) const;
    QRect box_rect(int row) const;
    QRect all_rect() const;
    QRect none_rect() const;
    QRect list_rect() const;
    // The row under a point of the list area, or -1.
    int row_at(QPoint at) const;
    // The whole title of the row at `at` when the row shows it cut; empty elsewhere. It is the tool tip.
    QString tip_at(QPoint at);

    void set_height(int h);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void restyle(const Palette& t) override;

Q_SIGNALS:
    void pickedChanged();

protected:
    // A tool tip over a row whose title is cut shows the whole of it.
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    FocusShape focus_shape() const override;

private:
    void paint_row(QPainter& p, int row, const Palette& t);
    void paint_box(QPainter& p, const QRect& r, bool on, bool usable, const Palette& t) const;
    void drag_bar(int y);
    QRectF thumb_rect() const;
    void picks_changed(int row = -1);
    // A row's texts laid out once, for as long as the width and the list stay: a scroll then only
    // blits them. Only rows that have been in view are kept.
    struct RowTexts {
        QStaticText index, title, right;
        double index_w = 0, right_w = 0;
        QString cut_title; // the whole title when the row shows it cut, for the tool tip
    };
    const RowTexts& row_texts(int row);

    std::shared_ptr<const Playlist> list_;
    std::vector<char> checked_;
    int picked_ = 0, available_ = 0;
    int current_ = 0;
    int hover_ = -1;
    double scroll_ = 0, target_ = 0;
    bool dragging_bar_ = false;
    double drag_offset_ = 0;
    int height_ = 0;
    int index_width_ = 0; // of the widest index, in the row font
    Anim glide_{this, 16};
    QImage card_; // the card at the device pixel ratio, remade for a new size or palette
    std::unordered_map<int, RowTexts> texts_;
};

} // namespace vorn
