#pragma once
// Menu: the drop-down list of a Select. A frameless pop-up that carries a rounded panel with one row per
// value, a highlight that follows the pointer, and greyed rows with their reason for the values that
// cannot be chosen. It keeps the palette it was opened with for its whole life.
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>

#include "widgets/popups.h"
#include "widgets/select.h"
#include "widgets/surface.h"

namespace vorn {

inline constexpr int MENU_MIN_W = 160;

// The menu's width: at least the owner's, 160, and the widest value with margins of 18; with notes, wide
// enough for a left margin of 18, the widest value, a gap of 16, the widest note and a right margin of 16.
int menu_width(int owner_width, int widest_value, std::optional<int> widest_note);
// rows x ROW plus a PAD band above and below.
int menu_height(std::size_t rows);
// Where the menu comes to rest: 7 px below the owner (its box on the screen), or 7 px above it when the
// menu's bottom would come within 12 px of the screen's bottom edge. No horizontal adjustment.
QPoint menu_place(const QRect& owner, int h, int screen_bottom);

class Menu : public Popup {
    Q_OBJECT
public:
    static constexpr int ROW = 32;
    static constexpr int PAD = 8;

    // Opens at once: measured, placed under (or above) owner, revealed over 150 ms, holding the pointer
    // grab, in the open pop-up set. current is highlighted first, even when it cannot be chosen.
    // A choice goes to the owner, which alone decides whether it is a change.
    Menu(Select* owner, const Palette& t, std::vector<std::string> values, const std::string& current,
         Notes notes = {});

    // The panel image, the highlight and the row colours for the current state.
    void paint();

    Select* owner() const { return owner_; }
    const std::vector<std::string>& values() const { return values_; }
    const Notes& notes() const { return notes_; }
    int hot() const { return hot_; }
    bool unavailable(int i) const;
    // The row under a point in the window's coordinates, or -1 (outside, or in the bands above the first
    // row and below the last).
    int index(QPointF at) const;
    // Highlights row i (-1 for none); an unavailable row cannot be highlighted.
    void light(int i);
    // Moves the highlight to the next (dir > 0) or previous available row; from none, to the first or
    // the last. It stays at the ends.
    void step(int dir);
    // Chooses the highlighted row, if any, and closes.
    void choose();
    const QImage& photo() const { return photo_; }
    const TextItem& row(std::size_t i) const { return rows_.at(i); }
    const TextItem& note(std::size_t i) const { return note_items_.at(i); }

protected:
    void draw(QPainter& p) override;
    void closed() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    void click(QMouseEvent* e);

    QPointer<Select> owner_;
    std::vector<std::string> values_;
    Notes notes_;
    int hot_ = -1;
    QImage photo_;
    int w_ = 0;
    int h_ = 0;
    std::vector<TextItem> rows_;
    std::vector<TextItem> note_items_;
};

} // namespace vorn
