/*
 * Shows a select's values as a list and hands the chosen one back to it. The constructor sizes the
 * list from the widest texts, builds the row items, paints and opens. From then on hot_, the lit
 * row or -1, is the shared state: pointer motion and step() change it through light(), which
 * repaints, and choose() reads it. Rows are found by arithmetic on PAD and ROW, so index(),
 * paint() and the text positions must agree.
 */
#include "widgets/menu.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "base/text.h"
#include "widgets/menu_accessible.h"
#include "widgets/shapes.h"

namespace vorn {

int menu_width(int owner_width, int widest_value, std::optional<int> widest_note) {
    // A value longer than the select (a longer language's) widens the menu rather than being cut.
    int w = std::max({owner_width, MENU_MIN_W, 18 + widest_value + 18});
    // The widest value and widest note are added even when they belong to different rows, so no
    // pair can overlap. Value 100 and note 90 need 18 + 100 + 16 + 90 + 16 = 240. The outer 18 and
    // 16 match the text positions set in the constructor.
    if (widest_note)
        w = std::max(w, 18 + widest_value + 16 + *widest_note + 16);
    return w;
}

int menu_height(std::size_t rows) {
    return static_cast<int>(rows) * Menu::ROW + 2 * Menu::PAD;
}

QPoint menu_place(const QRect& owner, int h, int screen_bottom) {
    const int x = owner.x();
    int y = owner.y() + owner.height() + 7;
    // An owner at y 1000, 30 high, with a 200 px list and the screen ending at 1080 would reach
    // 1237, past 1068, so the list goes above at 793 and ends 7 px short of the owner.
    if (y + h > screen_bottom - 12)
        y = owner.y() - h - 7;
    return {x, y};
}

Menu::Menu(Select* owner, const Palette& t, std::vector<std::string> values, const std::string& current,
           Notes notes)
    : Popup(owner, t, 7), owner_(owner), values_(std::move(values)), notes_(std::move(notes)) {
    // A current value that is not in the list leaves no row lit.
    const auto at = std::find(values_.begin(), values_.end(), current);
    hot_ = at == values_.end() ? -1 : static_cast<int>(at - values_.begin());

    const QFont font = owner->font();
    std::optional<int> widest_note;
    int widest_value = 0;
    const QFontMetrics fm(font);
    for (const std::string& v : values_)
        widest_value = std::max(widest_value, fm.horizontalAdvance(owner->shown(v)));
    if (!notes_.empty()) {
        widest_note = 0;
        for (const auto& [value, why] : notes_)
            widest_note = std::max(*widest_note, fm.horizontalAdvance(qstr(why)));
    }
    w_ = menu_width(owner->width(), widest_value, widest_note);
    h_ = menu_height(values_.size());

    for (std::size_t i = 0; i < values_.size(); ++i) {
        const double y = PAD + static_cast<double>(i) * ROW + ROW / 2.0;
        TextItem row;
        row.text = owner->shown(values_[i]);
        row.font = font;
        row.pos = QPointF(18, y);
        row.anchor = Qt::AlignLeft | Qt::AlignVCenter;
        rows_.push_back(row);
        // A note item is added for each row, empty if need be, because paint() indexes note_items_
        // with the row's number.
        TextItem note;
        const auto n = notes_.find(values_[i]);
        note.text = n == notes_.end() ? QString() : qstr(n->second);
        note.font = font;
        note.pos = QPointF(w_ - 16, y);
        note.anchor = Qt::AlignRight | Qt::AlignVCenter;
        note_items_.push_back(note);
    }
    // The row and note colours are set only in paint(), so it has to run before the list is
    // opened.
    paint();

    const QRect box(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    const QScreen* screen = owner->screen();
    const QRect whole = screen ? screen->geometry() : QRect(0, 0, 0, 0);
    const QPoint rest = menu_place(box, h_, whole.y() + whole.height());
    open_at(rest.x(), rest.y(), w_, h_);
}

// Having an entry in notes_ is what makes a value unavailable, even if its text is empty. The
// range check lets callers pass -1.
bool Menu::unavailable(int i) const {
    return i >= 0 && i < static_cast<int>(values_.size()) &&
           notes_.count(values_[static_cast<std::size_t>(i)]);
}

int Menu::index(QPointF at) const {
    if (!(at.x() >= 0 && at.x() < w_ && at.y() >= PAD && at.y() < h_ - PAD))
        return -1;
    const int i = static_cast<int>(std::floor((at.y() - PAD) / ROW));
    return i >= 0 && i < static_cast<int>(values_.size()) ? i : -1;
}

void Menu::light(int i) {
    if (unavailable(i))
        i = -1;
    // Motion within one row ends here, which saves rebuilding the picture for each mouse event.
    if (i == hot_)
        return;
    hot_ = i;
    paint();
}

// With nothing lit the search starts just outside the list, so down finds the first available row
// and up the last. It skips unavailable rows and does not wrap: from row 0 with row 1 unavailable,
// down lights row 2; at the end the highlight stays put.
void Menu::step(int dir) {
    const int n = static_cast<int>(values_.size());
    const int d = dir > 0 ? 1 : -1;
    for (int i = (hot_ < 0 ? (d > 0 ? -1 : n) : hot_) + d; i >= 0 && i < n; i += d)
        if (!unavailable(i)) {
            light(i);
            announce_row(this, i);
            return;
        }
}

void Menu::choose() {
    if (hot_ >= 0 && owner_)
        owner_->chose(values_[static_cast<std::size_t>(hot_)]);
    close();
}

void Menu::paint() {
    const Palette& t = palette_at_open();
    Look look{ShapePart{0, 0, w_, h_, 16, t[Role::card], t[Role::border], 1}};
    if (hot_ >= 0)
        look.push_back(ShapePart{PAD - 3,
                                 PAD + hot_ * ROW,
                                 w_ - 2 * (PAD - 3),
                                 ROW,
                                 9,
                                 mix(t[Role::card], t[Role::accent], 0.14),
                                 {},
                                 0});
    photo_ = layered(look, owner_ ? owner_->devicePixelRatio() : devicePixelRatio());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int r = static_cast<int>(i);
        // Unavailable is tested first, so such a row stays faint even when it is the current value
        // and lit.
        const Role role = unavailable(r) ? Role::faint : r == hot_ ? Role::accent : Role::text;
        rows_[i].colour = t[role];
        note_items_[i].colour = t[Role::faint];
    }
    update();
}

void Menu::draw(QPainter& p) {
    p.drawImage(0, 0, photo_);
    for (const TextItem& r : rows_)
        r.draw(p);
    for (const TextItem& n : note_items_)
        n.draw(p);
}

void Menu::closed() {
    if (!owner_)
        return;
    // The owner's pointer is cleared only if it still refers to this menu, so one to another menu
    // survives.
    if (owner_->menu_ == this)
        owner_->menu_ = nullptr;
    owner_->set_open(false);
}

void Menu::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        e->accept();
        click(e);
        return;
    }
    Popup::mousePressEvent(e);
}

// The row comes from the press position, not from hot_. A press on the padding gives -1 and closes
// the list without choosing.
void Menu::click(QMouseEvent* e) {
    const int i = index(e->position());
    // A press on an unavailable row is taken and does nothing: the menu stays.
    if (unavailable(i))
        return;
    if (i >= 0 && owner_)
        owner_->chose(values_[static_cast<std::size_t>(i)]);
    close();
}

void Menu::mouseMoveEvent(QMouseEvent* e) {
    // The grab brings motion from anywhere in the application; only motion over the list moves the
    // highlight, so the current value stays lit while the pointer has not yet reached the list.
    if (rect().contains(e->position().toPoint()))
        light(index(e->position()));
}

void Menu::leaveEvent(QEvent* e) {
    Popup::leaveEvent(e);
    // After this choose() has no row to hand over, and step() starts again from an end of the
    // list.
    light(-1);
}

} // namespace vorn
