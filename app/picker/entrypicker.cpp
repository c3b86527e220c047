/*
 * Draws a playlist by hand in one widget: a head with All, None and a count, and below it
 * scrolling rows with check boxes. set_list fills it and resets the checks, the scroll position
 * and the cached texts. Mouse and keys change checks through the same few methods, which keep
 * picked_ equal to the number of set flags and report through picks_changed. Scrolling has two
 * positions: target_, where the list is heading, and scroll_, where it is drawn now. Painting and
 * hit tests both work from scroll_ through the shared rectangle helpers, so they agree.
 */
#include "app/picker/entrypicker.h"

#include <algorithm>
#include <cmath>

#include <QAccessible>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include "app/picker/entrypickeraccessible.h"
#include "base/constants.h"
#include "base/qtext.h"
#include "base/timefmt.h"
#include "widgets/fittext.h"
#include "widgets/fonts.h"
#include "widgets/shapes.h"
#include "widgets/surface.h"

namespace vorn {

namespace {

constexpr int GLIDE_MS = 180;
constexpr int PILL_W = 58, PILL_H = 26;
// Each pill is at least PILL_W, and as wide as its text and this much on each side.
constexpr int PILL_TEXT_PAD = 12;

const QFont& row_font() {
    static const QFont f = ui_font("Segoe UI", 9);
    return f;
}

const QFont& small_font() {
    static const QFont f = ui_font("Segoe UI", 8.5);
    return f;
}

} // namespace

EntryPicker::EntryPicker(QWidget* parent) : Themed(parent) {
    add_entry_picker_accessible();
    setAccessibleName(tr("Videos in the playlist"));
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    set_focusable(true);
    set_opaque();
    height_ = FRAME_H + 22;
}

// Available entries start checked and the others unchecked, so picked_ begins equal to available_.
// A null list counts as one with no rows.
void EntryPicker::set_list(std::shared_ptr<const Playlist> list) {
    list_ = std::move(list);
    const int n = rows();
    checked_.assign(static_cast<std::size_t>(n), 0);
    available_ = 0;
    int widest = 1;
    for (int i = 0; i < n; ++i) {
        const PlaylistEntry& e = list_->entries[static_cast<std::size_t>(i)];
        checked_[static_cast<std::size_t>(i)] = e.available ? 1 : 0;
        available_ += e.available ? 1 : 0;
        widest = std::max(widest, e.index);
    }
    picked_ = available_;
    // The widest number sets the column for every row: with a highest index of 120, each row
    // leaves room for "120". Starting from 1 keeps room for a digit in an empty list.
    index_width_ = QFontMetrics(small_font()).horizontalAdvance(QString::number(widest));
    current_ = 0;
    hover_ = -1;
    // The cache is keyed by row number, so without this the new list would show the old one's
    // titles.
    texts_.clear();
    // Stopped before the reset, since a glide still running would write its own position into
    // scroll_ again.
    glide_.stop();
    scroll_ = target_ = 0;
    if (QAccessible::isActive()) {
        QAccessibleEvent ev(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&ev);
    }
    update();
    Q_EMIT pickedChanged();
}

int EntryPicker::rows() const {
    return list_ ? static_cast<int>(list_->entries.size()) : 0;
}

bool EntryPicker::checked(int row) const {
    return row >= 0 && row < rows() && checked_[static_cast<std::size_t>(row)];
}

bool EntryPicker::can_check(int row) const {
    return row >= 0 && row < rows() && list_->entries[static_cast<std::size_t>(row)].available;
}

// Gives positions in the list's entries, in ascending order, not the index numbers shown in the
// rows.
std::vector<std::size_t> EntryPicker::picked() const {
    std::vector<std::size_t> out;
    out.reserve(static_cast<std::size_t>(picked_));
    for (std::size_t i = 0; i < checked_.size(); ++i)
        if (checked_[i])
            out.push_back(i);
    return out;
}

// A negative row means the change was not to a single row; then no accessibility event is sent,
// but the signal still is.
void EntryPicker::picks_changed(int row) {
    update();
    if (row >= 0 && QAccessible::isActive()) {
        // This state names the flag that changed, not its new value, so it is true for unchecking
        // as well.
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent ev(this, changed);
        ev.setChild(entry_child_index(row));
        QAccessible::updateAccessibility(&ev);
    }
    Q_EMIT pickedChanged();
}

void EntryPicker::set_checked(int row, bool on) {
    // Besides refusing unavailable rows and rows out of range, this stops a repeated call from
    // counting the same row twice in picked_.
    if (!can_check(row) || checked(row) == on)
        return;
    checked_[static_cast<std::size_t>(row)] = on ? 1 : 0;
    picked_ += on ? 1 : -1;
    picks_changed(row);
}

void EntryPicker::toggle(int row) {
    set_checked(row, !checked(row));
}

void EntryPicker::check_all() {
    // Unavailable rows can never be checked, so equal counts mean that every row that can be
    // checked already is.
    if (picked_ == available_)
        return;
    for (int i = 0; i < rows(); ++i)
        checked_[static_cast<std::size_t>(i)] = can_check(i) ? 1 : 0;
    picked_ = available_;
    picks_changed();
}

void EntryPicker::check_none() {
    if (picked_ == 0)
        return;
    std::fill(checked_.begin(), checked_.end(), 0);
    picked_ = 0;
    picks_changed();
}

// Counts against all rows, not just the available ones: with 8 of 10 entries available, the most
// it shows is "8 of 10 selected".
QString EntryPicker::count_text() const {
    return tr("%1 of %2 selected").arg(picked_).arg(rows());
}

// Takes any number and clamps it, so callers may step past either end. It scrolls just far enough
// to show the whole row: with rows 40 high and a list 200 high at 0, row 5 ends at 240 and the
// list goes to 40.
void EntryPicker::set_current(int row) {
    if (rows() == 0)
        return;
    row = std::clamp(row, 0, rows() - 1);
    const bool moved = row != current_;
    current_ = row;
    const QRect area = list_rect();
    const double top = static_cast<double>(row) * ROW;
    // Measured against target_, not scroll_, so keys pressed during a glide count from where the
    // list will stop.
    if (top < target_)
        scroll_to(top);
    else if (top + ROW > target_ + area.height())
        scroll_to(top + ROW - area.height());
    update();
    if (moved && QAccessible::isActive() && hasFocus()) {
        QAccessibleEvent ev(this, QAccessible::Focus);
        ev.setChild(entry_child_index(row));
        QAccessible::updateAccessibility(&ev);
    }
}

double EntryPicker::max_scroll() const {
    // Zero when the rows are shorter than the list, which keeps such a list at the top.
    return std::max(0.0, static_cast<double>(rows()) * ROW - list_rect().height());
}

void EntryPicker::scroll_to(double y, bool glide) {
    y = std::clamp(y, 0.0, max_scroll());
    // Set at once, even when scroll_ takes a while to follow, so that further steps add to the
    // final position.
    target_ = y;
    if (!glide || !isVisible()) {
        glide_.stop();
        scroll_ = y;
        update();
        return;
    }
    // Starts from where the list is drawn now, so a new glide that interrupts another does not
    // jump. From 0 to 120, p at 0.5 draws the list at 60.
    const double from = scroll_;
    glide_.run(GLIDE_MS, [this, from, y](double p) {
        scroll_ = from + (y - from) * p;
        update();
    });
}

QRect EntryPicker::list_rect() const {
    return {1, HEAD, width() - 2, std::max(0, height() - HEAD - PAD / 2)};
}

// In widget coordinates, and possibly above or below the list's area for a row scrolled out of
// view. The position is rounded to whole pixels, while left and width do not depend on the row.
QRect EntryPicker::row_rect(int row) const {
    const QRect area = list_rect();
    const int y = area.top() + static_cast<int>(std::lround(row * ROW - scroll_));
    return {PAD / 2, y, width() - PAD - BAR, ROW};
}

QRect EntryPicker::box_rect(int row) const {
    const QRect r = row_rect(row);
    return {r.left() + PAD / 2, r.top() + (ROW - BOX) / 2, BOX, BOX};
}

namespace {

int pill_width(const QString& text) {
    // A text 20.3 wide needs 21 + 24 = 45 and gets the minimum of 58; one 40.2 wide gets 41 + 24 =
    // 65.
    return std::max(PILL_W, static_cast<int>(std::ceil(QFontMetricsF(small_font()).horizontalAdvance(text))) +
                                2 * PILL_TEXT_PAD);
}

} // namespace

QRect EntryPicker::all_rect() const {
    return {PAD, (HEAD - PILL_H) / 2 + 2, pill_width(tr("All")), PILL_H};
}

QRect EntryPicker::none_rect() const {
    // QRect's right() is the last pixel inside, so the 1 steps to the real edge and the 6 is the
    // gap.
    return {all_rect().right() + 1 + 6, (HEAD - PILL_H) / 2 + 2, pill_width(tr("None")), PILL_H};
}

bool EntryPicker::event(QEvent* e) {
    if (answer_tool_tip(this, e, [this](QPoint at) { return tip_at(at); }))
        return true;
    return Themed::event(e);
}

QString EntryPicker::tip_at(QPoint at) {
    const int row = list_ ? row_at(at) : -1;
    // Only a title that was cut short has a tip; row_texts leaves cut_title empty for the others.
    return row >= 0 ? row_texts(row).cut_title : QString();
}

// Gives -1 for the head, the scroll bar's strip and the space below the last row. With rows 40
// high and scroll_ at 30, a point 15 below the list's top is at 45, which is row 1.
int EntryPicker::row_at(QPoint at) const {
    const QRect area = list_rect();
    if (!area.contains(at) || at.x() >= width() - BAR)
        return -1;
    const int row = static_cast<int>(std::floor((at.y() - area.top() + scroll_) / ROW));
    return row >= 0 && row < rows() ? row : -1;
}

void EntryPicker::set_height(int h) {
    if (h == height_)
        return;
    height_ = h;
    // Makes the layout ask for sizeHint again; the fixed vertical policy turns that hint into the
    // real height.
    updateGeometry();
}

QSize EntryPicker::sizeHint() const {
    return {200, height_};
}

void EntryPicker::restyle(const Palette& t) {
    Themed::restyle(t);
    // The card image has the palette's colours baked in. The cached texts hold no colours, so they
    // can stay.
    card_ = QImage();
}

void EntryPicker::resizeEvent(QResizeEvent* e) {
    Themed::resizeEvent(e);
    card_ = QImage();
    // Titles were cut to fit the old width.
    texts_.clear();
    // The furthest scroll position depends on the height, so the old target is clamped again,
    // without a glide.
    scroll_to(target_, false);
}

FocusShape EntryPicker::focus_shape() const {
    return {QRectF(rect()), double(RADIUS)};
}

// Empty when the rows all fit, which callers take as no scroll bar; this also keeps the division
// below from meeting a zero max_scroll. With a list 208 high and 800 of rows, the span is 200 and
// the thumb 52 long, leaving 148 to travel.
QRectF EntryPicker::thumb_rect() const {
    const QRect area = list_rect();
    const double span = area.height() - 8;
    const double whole = static_cast<double>(rows()) * ROW;
    if (whole <= area.height() || span <= 0)
        return {};
    const double len = std::max(24.0, span * area.height() / whole);
    const double top = area.top() + 4 + (span - len) * scroll_ / max_scroll();
    return {width() - BAR + 3.0, top, 4.0, len};
}

void EntryPicker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    fill_background(p);
    const Palette* pt = themed();
    if (!pt)
        return;
    const Palette& t = *pt;
    const double dpr = devicePixelRatioF();
    // Rebuilt after a resize or restyle, and also when the widget comes to a screen with another
    // pixel ratio.
    if (card_.isNull() || card_.devicePixelRatio() != dpr)
        card_ =
            layered(Look{ShapePart{0, 0, width(), height(), RADIUS, t[Role::card], t[Role::border], 1}}, dpr);
    p.drawImage(0, 0, card_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QFont small = small_font();
    const auto pill = [&](QRect r, const QString& text, bool usable) {
        const bool hot = usable && r.contains(mapFromGlobal(QCursor::pos())) && underMouse();
        p.setPen(Qt::NoPen);
        p.setBrush(mix(t[Role::card], t[Role::text], hot ? 0.11 : 0.06));
        p.drawRoundedRect(QRectF(r), PILL_H / 2.0, PILL_H / 2.0);
        TextItem{text, small, usable ? t[Role::text] : t[Role::faint], QRectF(r).center()}.draw(p);
    };
    pill(all_rect(), tr("All"), picked_ < available_);
    pill(none_rect(), tr("None"), picked_ > 0);
    TextItem{count_text(), small, t[Role::dim], QPointF(width() - PAD - BAR / 2.0, HEAD / 2.0 + 2),
             Qt::AlignRight | Qt::AlignVCenter}
        .draw(p);

    const QRect area = list_rect();
    p.save();
    // Rows at the edges may be partly scrolled out, and would otherwise paint over the head.
    p.setClipRect(area);
    const int first = std::max(0, static_cast<int>(std::floor(scroll_ / ROW)));
    // One past the last row to paint. With rows 40 high, scroll_ at 90 and a list 200 high, this
    // runs from row 2 up to but not including 9, or to the list's end if that comes sooner.
    const int last = std::min(rows(), static_cast<int>(std::ceil((scroll_ + area.height()) / ROW)) + 1);
    for (int i = first; i < last; ++i)
        paint_row(p, i, t);
    p.restore();

    if (const QRectF thumb = thumb_rect(); !thumb.isNull()) {
        p.setPen(Qt::NoPen);
        p.setBrush(mix(t[Role::card], t[Role::text], dragging_bar_ ? 0.36 : 0.22));
        p.drawRoundedRect(thumb, 2, 2);
    }
    paint_ring(p);
}

void EntryPicker::paint_box(QPainter& p, const QRect& r, bool on, bool usable, const Palette& t) const {
    const double dpr = devicePixelRatioF();
    Look look;
    // Being unavailable comes before being checked, so such a box never gets the accent or the
    // tick.
    if (!usable)
        look = {ShapePart{0, 0, BOX, BOX, 5, mix(t[Role::card], t[Role::text], 0.05), t[Role::track], 1}};
    else if (on)
        look = {ShapePart{0, 0, BOX, BOX, 5, t[Role::accent], {}, 0}};
    else
        look = {ShapePart{0, 0, BOX, BOX, 5, t[Role::card], mix(t[Role::card], t[Role::text], 0.38), 1}};
    p.drawImage(r.topLeft(), layered(look, dpr));
    if (on && usable) {
        QPainterPath tick;
        // These points are fixed distances from the box's corner and do not scale with BOX.
        tick.moveTo(r.left() + 4.0, r.top() + 8.4);
        tick.lineTo(r.left() + 7.0, r.top() + 11.2);
        tick.lineTo(r.left() + 12.2, r.top() + 5.0);
        p.setPen(QPen(t[Role::btntext], 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
}

// Lays out a row's texts once and keeps them, as scrolling changes neither their width nor their
// content. The reference is good until the cache is next cleared, so use it before asking for
// another row.
const EntryPicker::RowTexts& EntryPicker::row_texts(int row) {
    if (auto it = texts_.find(row); it != texts_.end())
        return it->second;
    if (texts_.size() > 512) // a long scroll leaves rows behind that may never come back
        texts_.clear();
    const PlaylistEntry& e = list_->entries[static_cast<std::size_t>(row)];
    const QFont font = row_font(), small = small_font();
    const QFontMetricsF fm(font), sm(small);
    const auto prepared = [](const QString& text, const QFont& f) {
        QStaticText st(text);
        // Otherwise Qt may take a title with tags in it for rich text.
        st.setTextFormat(Qt::PlainText);
        st.setPerformanceHint(QStaticText::AggressiveCaching);
        st.prepare(QTransform(), f);
        return st;
    };
    RowTexts t;
    const QString index = QString::number(e.index);
    t.index = prepared(index, small);
    t.index_w = sm.horizontalAdvance(index);
    QString right;
    if (!e.available)
        right = tr("unavailable");
    else if (e.duration)
        right = qstr(fmt_time(*e.duration));
    t.right = prepared(right, small);
    t.right_w = right.isEmpty() ? 0 : sm.horizontalAdvance(right);
    const QRect r = row_rect(row);
    const int left = box_rect(row).right() + 10 + index_width_ + 10;
    // What is left for the title between the index column and the right-hand text. A duration 30
    // wide takes 42 with its gap; a row without one gives that room to the title.
    const double room = r.right() - PAD / 2.0 - (t.right_w > 0 ? t.right_w + 12 : 0) - left;
    const QString title = e.title.empty() ? tr("Untitled video") : qstr(e.title);
    const QString shown = fm.elidedText(title, Qt::ElideRight, std::max(0.0, room));
    t.title = prepared(shown, font);
    if (shown != title)
        t.cut_title = title;
    return texts_.emplace(row, std::move(t)).first->second;
}

void EntryPicker::paint_row(QPainter& p, int row, const Palette& t) {
    const PlaylistEntry& e = list_->entries[static_cast<std::size_t>(row)];
    const QRect r = row_rect(row);
    // The current row is marked only while the widget has the focus; the hovered row is marked
    // either way.
    const bool current = row == current_ && hasFocus();
    if (row == hover_ || current) {
        p.setPen(Qt::NoPen);
        p.setBrush(mix(t[Role::card], t[Role::text], current ? 0.07 : 0.035));
        p.drawRoundedRect(QRectF(r).adjusted(0, 1, 0, -1), 8, 8);
    }
    paint_box(p, box_rect(row), checked_[static_cast<std::size_t>(row)] != 0, e.available, t);

    const RowTexts& texts = row_texts(row);
    const QColor ink = e.available ? t[Role::text] : t[Role::faint];
    const QColor dim = e.available ? t[Role::dim] : t[Role::faint];
    // Whole pixels: text placed on a half pixel comes out blurred.
    const auto top = [&](const QStaticText& st) {
        return std::round(r.top() + (ROW - st.size().height()) / 2.0);
    };
    const int index_right = box_rect(row).right() + 10 + index_width_;
    // A static text is drawn in the painter's font; another one would lay it out again.
    p.setFont(small_font());
    p.setPen(dim);
    // Subtracting the text's own width lines the numbers up on their right edge.
    p.drawStaticText(QPointF(index_right - std::round(texts.index_w), top(texts.index)), texts.index);
    if (texts.right_w > 0)
        p.drawStaticText(QPointF(std::round(r.right() - PAD / 2.0 - texts.right_w), top(texts.right)),
                         texts.right);
    p.setFont(row_font());
    p.setPen(e.title.empty() ? dim : ink);
    p.drawStaticText(QPointF(index_right + 10, top(texts.title)), texts.title);
}

void EntryPicker::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint at = e->position().toPoint();
    if (all_rect().contains(at)) {
        check_all();
        return;
    }
    if (none_rect().contains(at)) {
        check_none();
        return;
    }
    if (at.x() >= width() - BAR && list_rect().contains(at) && !thumb_rect().isNull()) {
        const QRectF thumb = thumb_rect();
        dragging_bar_ = true;
        // A press level with the thumb keeps the point it was grabbed by; one elsewhere in the
        // strip centres the thumb on the pointer. For a thumb at 100 and 52 long, a press at 110
        // gives 10 and one at 300 gives 26.
        drag_offset_ =
            thumb.contains(QPointF(thumb.left(), at.y())) ? at.y() - thumb.top() : thumb.height() / 2;
        drag_bar(at.y());
        return;
    }
    const int row = row_at(at);
    if (row < 0)
        return;
    // An unavailable row still becomes the current one; toggle then leaves it unchecked.
    set_current(row);
    toggle(row);
}

// The reverse of thumb_rect, with the same margin of 4 at each end. If the thumb can travel 148
// and its top is wanted 74 down, p is 0.5 and the list goes to half of max_scroll.
void EntryPicker::drag_bar(int y) {
    const QRect area = list_rect();
    const QRectF thumb = thumb_rect();
    const double span = area.height() - 8 - thumb.height();
    if (span <= 0)
        return;
    const double p = std::clamp((y - drag_offset_ - area.top() - 4) / span, 0.0, 1.0);
    scroll_to(p * max_scroll(), false);
}

void EntryPicker::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    if (dragging_bar_) {
        drag_bar(at.y());
        return;
    }
    const int row = row_at(at);
    if (row != hover_) {
        hover_ = row;
        update();
    } else if (at.y() < HEAD) {
        update(QRect(0, 0, width(), HEAD)); // the pills light under the pointer
    }
}

void EntryPicker::mouseReleaseEvent(QMouseEvent* e) {
    if (dragging_bar_) {
        dragging_bar_ = false;
        update();
    }
    e->accept();
}

void EntryPicker::leaveEvent(QEvent* e) {
    hover_ = -1;
    update();
    Themed::leaveEvent(e);
}

void EntryPicker::wheelEvent(QWheelEvent* e) {
    // A touchpad reports pixels; a wheel reports notches of 120, three rows each.
    const double by =
        !e->pixelDelta().isNull() ? -e->pixelDelta().y() : -e->angleDelta().y() / 120.0 * 3 * ROW;
    // A purely sideways movement is passed on, so that a parent can use it.
    if (by == 0) {
        e->ignore();
        return;
    }
    // Pixel steps are small and frequent, so they apply at once. Notches glide and add to target_,
    // so two quick ones go six rows even if the first is still moving.
    if (!e->pixelDelta().isNull())
        scroll_to(target_ + by, false);
    else
        scroll_to(target_ + by);
    e->accept();
}

void EntryPicker::keyPressEvent(QKeyEvent* e) {
    // One row less than fits, so a row of the old page stays in view: 200 high with rows of 40
    // gives 4. It is at least 1, so the page keys still move in a very low list.
    const int page = std::max(1, list_rect().height() / ROW - 1);
    switch (e->key()) {
    case Qt::Key_Down:
        set_current(current_ + 1);
        break;
    case Qt::Key_Up:
        set_current(current_ - 1);
        break;
    case Qt::Key_PageDown:
        set_current(current_ + page);
        break;
    case Qt::Key_PageUp:
        set_current(current_ - page);
        break;
    case Qt::Key_Home:
        set_current(0);
        break;
    case Qt::Key_End:
        set_current(rows() - 1);
        break;
    case Qt::Key_Space:
        if (e->modifiers() != Qt::NoModifier) {
            Themed::keyPressEvent(e);
            return;
        }
        // Harmless in an empty list, where set_checked refuses row 0.
        toggle(current_);
        break;
    case Qt::Key_A:
        if (e->modifiers() != Qt::ControlModifier) {
            Themed::keyPressEvent(e);
            return;
        }
        check_all();
        break;
    default:
        // Keys not used here go to the base class and return before the accept below, which leaves
        // the base class to decide about the event.
        Themed::keyPressEvent(e);
        return;
    }
    e->accept();
}

} // namespace vorn
