/*
 * Paints the queue's jobs as rows in a pop-up and turns pointer, wheel and key input into calls on
 * the queue. No job is copied: rows are read from the queue by index each time they are painted,
 * hit or described. Added and removed jobs go through refit, which corrects the height, scroll
 * position and selection, while a changed job only causes a repaint. The same rectangle functions
 * serve drawing, hit tests, tool tips and screen readers, so a change of layout belongs there. Row
 * buttons act through trigger, which checks the job's state again before it calls the queue.
 */
#include "app/downloads/downloadspanel.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include "app/downloads/downloadsaccessible.h"
#include "app/queue/queue.h"
#include "base/text.h"
#include "chrome/glyphs.h"
#include "widgets/fittext.h"
#include "widgets/fonts.h"
#include "widgets/shapes.h"
#include "widgets/surface.h"

namespace vorn {

namespace {

constexpr int GLYPH = 13;
// The header's two settings: their texts' inset, the gap between them, and how much the title keeps.
constexpr int PILL_PAD = 12;
constexpr int PILL_GAP = 8;
constexpr int TITLE_KEEPS = 90;

QFont title_font() {
    return ui_font("Segoe UI Semibold", 10);
}

QFont pill_font() {
    return ui_font("Segoe UI", 8.5);
}

QFont row_state_font() {
    return ui_font("Segoe UI Semibold", 8);
}

QFont row_title_font() {
    return ui_font("Segoe UI Semibold", 9);
}

QFont row_detail_font() {
    return ui_font("Segoe UI", 8);
}

QString title_text() {
    return QCoreApplication::translate("vorn::DownloadsPanel", "Downloads");
}

int advance(const QFont& f, const QString& s) {
    // Rounded up, so that a box made this wide is never narrower than its text: 61.2 gives 62.
    return static_cast<int>(std::ceil(QFontMetricsF(f).horizontalAdvance(s)));
}

Glyph glyph_of(DownloadsPanel::Action a) {
    switch (a) {
    case DownloadsPanel::Action::pause:
        return Glyph::pause;
    case DownloadsPanel::Action::resume:
        return Glyph::play;
    case DownloadsPanel::Action::retry:
        return Glyph::retry;
    case DownloadsPanel::Action::show:
        return Glyph::folder;
    case DownloadsPanel::Action::cancel:
    case DownloadsPanel::Action::remove:
        break;
    }
    // Cancel and remove share the cross; leaving them in the switch lets the compiler point out an
    // action added later without a glyph.
    return Glyph::close;
}

// The second line: what the job gets, then how it is going.
QString detail_line(const QueuedJob& j) {
    std::string how;
    switch (j.state) {
    case JobState::queued:
        how = QCoreApplication::translate("vorn::DownloadsPanel", "waiting").toStdString();
        break;
    case JobState::running: {
        char pct[16];
        std::snprintf(pct, sizeof pct, "%.0f%%", j.pct);
        how = pct;
        // The rate is left out with its comma when there is none to tell, so the line can be just
        // "42%".
        if (const std::string r = rate_text(j.speed, j.eta); !r.empty())
            how += ", " + r;
        if (j.stopping)
            how += ", " + QCoreApplication::translate("vorn::DownloadsPanel", "stopping").toStdString();
        break;
    }
    case JobState::paused: {
        char pct[16];
        std::snprintf(pct, sizeof pct, "%.0f%%", j.pct);
        // The percentage goes in through a placeholder, so that a translation can put it anywhere
        // in the phrase.
        how = QCoreApplication::translate("vorn::DownloadsPanel", "paused at %1")
                  .arg(QString::fromUtf8(pct))
                  .toStdString();
        break;
    }
    case JobState::done:
        // A finished job shows only the file's name, not its folder; without a path its message
        // stands in.
        how = j.filepath.empty() ? j.message : path_text(utf8_path(j.filepath).filename());
        break;
    case JobState::failed:
        how = j.message;
        break;
    case JobState::cancelled:
        break;
    }
    // A cancelled job, or one that ended with an empty message, adds nothing, and the separator is
    // then dropped too.
    return qstr(how.empty() ? j.what : j.what + "  \u00b7  " + how);
}

Role state_role(JobState s) {
    switch (s) {
    case JobState::running:
        return Role::accent;
    case JobState::done:
        return Role::ok;
    case JobState::failed:
        return Role::bad;
    default:
        return Role::dim;
    }
}

} // namespace

// Each state offers exactly two actions. action_rect places two slots and mouseMoveEvent tests
// two, so a third action needs changes in both.
std::vector<DownloadsPanel::Action> DownloadsPanel::actions_for(JobState s) {
    switch (s) {
    case JobState::queued:
    case JobState::running:
        return {Action::pause, Action::cancel};
    case JobState::paused:
        return {Action::resume, Action::cancel};
    case JobState::done:
        return {Action::show, Action::remove};
    case JobState::failed:
    case JobState::cancelled:
        return {Action::retry, Action::remove};
    }
    return {};
}

// Screen reader actions are matched by this text, so two actions offered in the same state must
// not read alike, in a translation either.
QString DownloadsPanel::action_text(Action a) {
    switch (a) {
    case Action::cancel:
        return QCoreApplication::translate("vorn::DownloadsPanel", "Cancel");
    case Action::pause:
        return QCoreApplication::translate("vorn::DownloadsPanel", "Pause");
    case Action::resume:
        return QCoreApplication::translate("vorn::DownloadsPanel", "Resume");
    case Action::retry:
        return QCoreApplication::translate("vorn::DownloadsPanel", "Retry");
    case Action::show:
        return QCoreApplication::translate("vorn::DownloadsPanel", "Show in folder");
    case Action::remove:
        return QCoreApplication::translate("vorn::DownloadsPanel", "Remove from the list");
    }
    return {};
}

DownloadsPanel::DownloadsPanel(QWidget* owner, const Palette& t, QWidget* anchor, DownloadQueue* queue)
    : Popup(owner, t, 6), queue_(queue) {
    add_downloads_accessible();
    setAccessibleName(QCoreApplication::translate("vorn::DownloadsPanel", "Downloads"));
    connect(queue_, &DownloadQueue::jobAdded, this, &DownloadsPanel::refit);
    connect(queue_, &DownloadQueue::jobRemoved, this, &DownloadsPanel::refit);
    // A change to a job leaves the number of rows alone, so repainting is enough. qOverload picks
    // the update that takes no arguments.
    connect(queue_, &DownloadQueue::jobChanged, this, qOverload<>(&QWidget::update));
    // Must come before open_at: h_ is 0 until refit has set it and built the card image.
    refit();
    int x = 0, y0 = 0;
    if (anchor) {
        // For a button 46 wide at x 1200 the panel starts at 1200 + 46 - 440 = 806. For one at x
        // 100 the sum is -294, and on a screen that starts at 0 the left limit makes it 8.
        const QPoint a = anchor->mapToGlobal(QPoint(0, 0));
        const QScreen* screen = anchor->screen();
        const QRect whole = screen ? screen->geometry() : QRect();
        // Flush with the anchor's right edge, kept 8 px inside the screen.
        x = std::max(std::min(a.x() + anchor->width() - W, whole.x() + whole.width() - W - 8), whole.x() + 8);
        y0 = a.y() + anchor->height() + 6;
    }
    open_at(x, y0, W, h_);
}

int DownloadsPanel::rows() const {
    return static_cast<int>(queue_->jobs().size());
}

void DownloadsPanel::refit() {
    // An empty list still takes the height of one row, for its sentence: 46 + 62 + 8 = 116. Three
    // jobs give 240, and six or more stay at 426.
    const int shown = std::clamp(rows(), 1, VISIBLE);
    const int h = HEAD + shown * ROW + PAD / 2;
    // Removals can leave the view past the end: with 10 jobs the furthest first row is 4, with 9
    // it is 3.
    first_ = std::clamp(first_, 0, std::max(0, rows() - VISIBLE));
    // The selection is a position and stays on its index when the list shrinks. Past the end it
    // moves to the last row, and in an empty list it is cleared.
    if (selected_ && *selected_ >= rows())
        selected_ = rows() > 0 ? std::optional<int>(rows() - 1) : std::nullopt;
    // The card image depends on the height, so it is rebuilt only when that changes. A panel not
    // yet shown gets its size from open_at, and one that is closing keeps the size it has.
    if (h != h_) {
        h_ = h;
        const Palette& t = palette_at_open();
        card_ = layered(Look{ShapePart{0, 0, W, h_, 16, t[Role::card], t[Role::border], 1}});
        if (isVisible() && !closing())
            resize(W, h_);
    }
    update();
}

QRect DownloadsPanel::row_rect(int index) const {
    // Positions are relative to the first row in view: row 3 with first_ at 1 starts at 46 + 2 *
    // 62 = 170. Rows above the view get a top less than HEAD.
    return {PAD / 2, HEAD + (index - first_) * ROW, W - PAD, ROW};
}

QRect DownloadsPanel::action_rect(int index, int k) const {
    const QRect r = row_rect(index);
    // QRect's right is the last pixel inside, hence the + 1 below. The row ends at 431, so slot 1
    // covers 396 to 423 and slot 0, 30 px further left, covers 366 to 393.
    const int right = r.right() - PAD / 2 - (1 - k) * (ACT + 2);
    return {right - ACT + 1, r.top() + (ROW - ACT) / 2, ACT, ACT};
}

std::pair<int, int> DownloadsPanel::setting_widths() {
    // Each as wide as its longest text asks, so a change of its value does not move it, and no narrower
    // than the English one where the header has room. Where it has not, the title gives way first, down to
    // what it keeps, then both settings together.
    int limit = 0, resume = 0;
    // Measures the text for every value the setting can take, not just the current one.
    for (int n = 1; n <= QUEUE_LIMIT_MAX; ++n)
        limit = std::max(limit, advance(pill_font(), limit_text_for(n)) + 2 * PILL_PAD);
    for (bool on : {false, true})
        resume = std::max(resume, advance(pill_font(), resume_text_for(on)) + 2 * PILL_PAD);
    const int title = advance(title_font(), title_text());
    // 440 - 32 - 16 = 392 px for the title and both settings, with the side margins and the two
    // gaps taken off.
    const int room = W - 2 * PAD - 2 * PILL_GAP;
    if (title + std::max(limit, 104) + std::max(resume, 142) <= room)
        return {std::max(limit, 104), std::max(resume, 142)};
    // The title gives up only what it has above TITLE_KEEPS. With a title of 120, left is 392 - 90
    // = 302.
    const int left = room - std::min(title, TITLE_KEEPS);
    if (limit + resume > left) {
        // Both shrink in proportion, and the second takes the remainder so that rounding loses no
        // pixel. Wishes of 200 and 250 in 302 become 134 and 168.
        limit = limit * left / (limit + resume);
        resume = left - limit;
    }
    return {limit, resume};
}

QRect DownloadsPanel::limit_rect() const {
    const int w = setting_widths().first;
    // Ends at the right margin; 26 high at y 10 centres it in the 46 px header.
    return {W - PAD - w, 10, w, 26};
}

QRect DownloadsPanel::resume_rect() const {
    const auto [limit, resume] = setting_widths();
    return {W - PAD - limit - PILL_GAP - resume, 10, resume, 26};
}

int DownloadsPanel::title_room() const {
    // What is left between the margin and the gap before the resume setting: with widths 104 and
    // 142 that setting starts at 170, and the title gets 146.
    return resume_rect().left() - PILL_GAP - PAD;
}

void DownloadsPanel::select(int index) {
    // Callers may pass any index; one outside the list leaves the selection as it was. This also
    // covers the arrow keys in an empty list.
    if (index < 0 || index >= rows())
        return;
    selected_ = index;
    scroll_to(index);
    update();
}

void DownloadsPanel::scroll_to(int index) {
    // Scrolls by the least that brings the row into view: from first_ 0, row 6 makes first_ 1 and
    // becomes the bottom row.
    if (index < first_)
        first_ = index;
    else if (index >= first_ + VISIBLE)
        first_ = index - VISIBLE + 1;
}

void DownloadsPanel::trigger(int index, Action a) {
    if (index < 0 || index >= rows())
        return;
    const QueuedJob& j = queue_->jobs()[static_cast<std::size_t>(index)];
    const auto offered = actions_for(j.state);
    if (std::find(offered.begin(), offered.end(), a) == offered.end())
        return; // the row changed state under the pointer
    // The id is copied first because j refers into the queue's list, which the calls below may
    // change.
    const std::uint64_t id = j.id;
    switch (a) {
    case Action::cancel:
        queue_->cancel(id);
        break;
    case Action::pause:
        queue_->pause(id);
        break;
    case Action::resume:
        queue_->resume(id);
        break;
    case Action::retry:
        queue_->retry(id);
        break;
    case Action::show:
        Q_EMIT showFileRequested(qstr(j.filepath));
        break;
    case Action::remove:
        queue_->remove(id);
        break;
    }
}

void DownloadsPanel::cycle_limit() {
    // At the maximum the remainder is 0 and the limit starts again at 1; below it the limit goes
    // up by one.
    queue_->set_limit(queue_->limit() % QUEUE_LIMIT_MAX + 1);
    update();
}

void DownloadsPanel::toggle_resume() {
    queue_->set_resume_on_start(!queue_->resume_on_start());
    update();
}

QString DownloadsPanel::limit_text_for(int n) {
    return tr("%1 at a time").arg(n);
}

QString DownloadsPanel::resume_text_for(bool on) {
    return on ? QCoreApplication::translate("vorn::DownloadsPanel", "Resume at start: on")
              : QCoreApplication::translate("vorn::DownloadsPanel", "Resume at start: off");
}

QString DownloadsPanel::limit_text() const {
    return limit_text_for(queue_->limit());
}

QString DownloadsPanel::resume_text() const {
    return resume_text_for(queue_->resume_on_start());
}

QString DownloadsPanel::tip_at(QPoint at) const {
    // The whole of a text the panel drew cut, under the pointer; nothing over a text drawn whole.
    const auto whole_if_cut = [](const QString& whole, const QFont& f, int room) {
        // A text that comes back unchanged from eliding was not cut. The font and room passed in
        // must match those used for drawing, or the tip would disagree with what is seen.
        return elide_line(whole, f, room) == whole ? QString() : whole;
    };
    if (limit_rect().contains(at))
        return whole_if_cut(limit_text(), pill_font(), limit_rect().width() - 2 * PILL_PAD);
    if (resume_rect().contains(at))
        return whole_if_cut(resume_text(), pill_font(), resume_rect().width() - 2 * PILL_PAD);
    if (at.y() < HEAD)
        return at.x() < resume_rect().left() ? whole_if_cut(title_text(), title_font(), title_room())
                                             : QString();
    // The strip below the sixth row belongs to the card, not to a seventh row.
    if (at.y() >= HEAD + VISIBLE * ROW)
        return {};
    // With first_ 2 and y 180 the division gives 134 / 62 = 2, so the pointer is over row 4.
    const int index = first_ + (at.y() - HEAD) / ROW;
    if (index >= rows() || at.x() >= action_rect(index, 0).left())
        return {};
    const RowTexts r = row_texts(queue_->jobs()[static_cast<std::size_t>(index)], index);
    const QString title = r.title == r.whole_title ? QString() : r.whole_title;
    const QString detail = r.detail == r.whole_detail ? QString() : r.whole_detail;
    // At least one is empty here, so joining them gives the other alone, without a stray line
    // break.
    if (title.isEmpty() || detail.isEmpty())
        return title + detail;
    return title + QLatin1Char('\n') + detail;
}

bool DownloadsPanel::event(QEvent* e) {
    if (answer_tool_tip(this, e, [this](QPoint at) { return tip_at(at); }))
        return true;
    return Popup::event(e);
}

void DownloadsPanel::draw(QPainter& p) {
    const Palette& t = palette_at_open();
    p.drawImage(0, 0, card_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    TextItem{elide_line(title_text(), title_font(), title_room()), title_font(), t[Role::text],
             QPointF(PAD, HEAD / 2.0 + 1), Qt::AlignLeft | Qt::AlignVCenter}
        .draw(p);
    const QFont small = pill_font();
    const auto setting = [&](QRect r, const QString& text) {
        p.setPen(Qt::NoPen);
        p.setBrush(mix(t[Role::card], t[Role::text], 0.06));
        // The radius is half the setting's height of 26, which makes the ends round.
        p.drawRoundedRect(QRectF(r), 13, 13);
        TextItem{elide_line(text, small, r.width() - 2 * PILL_PAD), small, t[Role::dim], QRectF(r).center()}
            .draw(p);
    };
    setting(limit_rect(), limit_text());
    setting(resume_rect(), resume_text());

    if (rows() == 0) {
        // Wrapped inside the card: a longer language's sentence takes two lines.
        TextItem empty{
            QCoreApplication::translate("vorn::DownloadsPanel",
                                        "Nothing here yet. Downloads you start appear in this list."),
            small, t[Role::dim], QPointF(W / 2.0, HEAD + ROW / 2.0)};
        empty.wrap = W - 2 * PAD;
        // The first wrap serves to measure. The second narrows the box to the width the lines
        // took, rounded up so that none has less room than it was measured with.
        empty.wrap = static_cast<int>(std::ceil(empty.bounds().width()));
        empty.draw(p);
        return;
    }
    p.save();
    // Keeps the rows out of the header and the bottom strip; the restore after the loop lifts the
    // clip again before the thumb is drawn.
    p.setClipRect(QRect(0, HEAD, W, VISIBLE * ROW));
    const int last = std::min(rows(), first_ + VISIBLE);
    for (int i = first_; i < last; ++i)
        draw_row(p, queue_->jobs()[static_cast<std::size_t>(i)], i);
    p.restore();
    if (rows() > VISIBLE) {
        // A thin thumb on the right edge tells where the view is in a longer list.
        const double span = VISIBLE * ROW - 8;
        // The length shows the share of the list in view, but never less than 24 px. The span is
        // 372 - 8 = 364, so 12 jobs give 182.
        const double len = std::max(24.0, span * VISIBLE / rows());
        // The thumb travels the span less its own length. With 12 jobs and first_ 3 of at most 6,
        // it starts at 50 + 182 * 3 / 6 = 141.
        const double top = HEAD + 4 + (span - len) * first_ / std::max(1, rows() - VISIBLE);
        p.setPen(Qt::NoPen);
        p.setBrush(mix(t[Role::card], t[Role::text], 0.22));
        p.drawRoundedRect(QRectF(W - 6, top, 3, len), 1.5, 1.5);
    }
}

DownloadsPanel::RowTexts DownloadsPanel::row_texts(const QueuedJob& j, int index) const {
    RowTexts out;
    // The first button starts at 366, so texts end at 356; they begin at 16.
    const int text_right = action_rect(index, 0).left() - 10;
    const int left = row_rect(index).left() + PAD / 2;
    out.state = state_text(j.state);
    const int state_w = advance(row_state_font(), out.state);
    out.whole_title = qstr(j.title);
    // The title shares its line with the state, so it gives up the state's width and a gap of 12.
    // A state 50 wide leaves 356 - 50 - 12 - 16 = 278, while the detail line has all 340.
    out.title = elide_line(out.whole_title, row_title_font(), text_right - state_w - 12 - left);
    out.whole_detail = detail_line(j);
    out.detail = elide_line(out.whole_detail, row_detail_font(), text_right - left);
    return out;
}

void DownloadsPanel::draw_row(QPainter& p, const QueuedJob& j, int index) {
    const Palette& t = palette_at_open();
    const QRect r = row_rect(index);
    if (selected_ == index || hover_row_ == index) {
        p.setPen(Qt::NoPen);
        // Selection goes before hover: a row that is both gets the stronger tint.
        p.setBrush(mix(t[Role::card], t[Role::text], selected_ == index ? 0.07 : 0.035));
        p.drawRoundedRect(QRectF(r).adjusted(0, 1, 0, -1), 10, 10);
    }
    const auto actions = actions_for(j.state);
    const int text_right = action_rect(index, 0).left() - 10;
    const int left = r.left() + PAD / 2;
    const RowTexts texts = row_texts(j, index);

    TextItem{texts.state, row_state_font(), t[state_role(j.state)], QPointF(text_right, r.top() + 15),
             Qt::AlignRight | Qt::AlignVCenter}
        .draw(p);
    TextItem{texts.title, row_title_font(), t[Role::text], QPointF(left, r.top() + 15),
             Qt::AlignLeft | Qt::AlignVCenter}
        .draw(p);
    TextItem{texts.detail, row_detail_font(), t[Role::dim], QPointF(left, r.top() + 34),
             Qt::AlignLeft | Qt::AlignVCenter}
        .draw(p);

    const QRectF track(left, r.top() + 48, text_right - left, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(mix(t[Role::card], t[Role::text], 0.1));
    p.drawRoundedRect(track, 2, 2);
    // Clamped, so a percentage outside 0 to 100 cannot draw past the track. On a track of 340, 25
    // percent fills 85.
    const double filled = track.width() * std::clamp(j.pct, 0.0, 100.0) / 100.0;
    if (filled > 0) {
        p.setBrush(j.state == JobState::done     ? t[Role::ok]
                   : j.state == JobState::failed ? t[Role::bad]
                                                 : t[Role::accent]);
        // At least 4 px, twice the corner radius, so a small start still has round ends: 1 percent
        // would be 3.4.
        p.drawRoundedRect(QRectF(track.left(), track.top(), std::max(filled, 4.0), track.height()), 2, 2);
    }

    for (int k = 0; k < static_cast<int>(actions.size()); ++k) {
        const QRect a = action_rect(index, k);
        const bool hot = hover_row_ == index && hover_action_ == k;
        if (hot) {
            p.setBrush(mix(t[Role::card], t[Role::text], 0.1));
            p.drawRoundedRect(QRectF(a), 8, 8);
        }
        const QColor ink = hot ? t[Role::text] : t[Role::dim];
        p.drawImage(
            a.left() + (ACT - GLYPH) / 2, a.top() + (ACT - GLYPH) / 2,
            to_toolkit(icon(glyph_name(glyph_of(actions[static_cast<std::size_t>(k)])), GLYPH, hex(ink))));
    }
}

void DownloadsPanel::mousePressEvent(QMouseEvent* e) {
    // Accepted whatever the button, so that the press does not travel on to the parent widget.
    e->accept();
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint at = e->position().toPoint();
    // The pop-up can be handed presses that fall outside it; such a press closes it and does
    // nothing else here.
    if (!rect().contains(at)) {
        close();
        return;
    }
    if (limit_rect().contains(at)) {
        cycle_limit();
        return;
    }
    if (resume_rect().contains(at)) {
        toggle_resume();
        return;
    }
    if (at.y() < HEAD || at.y() >= HEAD + VISIBLE * ROW)
        return;
    const int index = first_ + (at.y() - HEAD) / ROW;
    if (index >= rows())
        return;
    const auto actions = actions_for(queue_->jobs()[static_cast<std::size_t>(index)].state);
    // Buttons are tried before the row, so a press on one runs its action without moving the
    // selection.
    for (int k = 0; k < static_cast<int>(actions.size()); ++k) {
        if (action_rect(index, k).contains(at)) {
            trigger(index, actions[static_cast<std::size_t>(k)]);
            return;
        }
    }
    select(index);
}

void DownloadsPanel::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = e->position().toPoint();
    int row = -1, action = -1;
    if (rect().contains(at) && at.y() >= HEAD && at.y() < HEAD + VISIBLE * ROW) {
        row = first_ + (at.y() - HEAD) / ROW;
        if (row >= rows())
            row = -1;
        // Both slots are tested without asking for the job's state, as each state fills two. The
        // loop is skipped when no row is under the pointer.
        for (int k = 0; row >= 0 && k < 2; ++k)
            if (action_rect(row, k).contains(at))
                action = k;
    }
    // Moves within the same row and button change nothing on screen, so they cause no repaint.
    if (row != hover_row_ || action != hover_action_) {
        hover_row_ = row;
        hover_action_ = action;
        update();
    }
}

void DownloadsPanel::leaveEvent(QEvent* e) {
    // Without this the last row would stay highlighted after the pointer has left.
    hover_row_ = hover_action_ = -1;
    update();
    Popup::leaveEvent(e);
}

void DownloadsPanel::wheelEvent(QWheelEvent* e) {
    // One notch of a common wheel is 120 units. Turning it away from the user is positive and
    // lowers first_, so 240 goes two rows up until the clamp stops at the top.
    const int steps = e->angleDelta().y() / 120;
    first_ = std::clamp(first_ - steps, 0, std::max(0, rows() - VISIBLE));
    update();
    e->accept();
}

void DownloadsPanel::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Down:
        // With nothing selected, either arrow key starts at the first row; at the ends the
        // selection stays where it is.
        select(selected_ ? std::min(*selected_ + 1, rows() - 1) : 0);
        break;
    case Qt::Key_Up:
        select(selected_ ? std::max(*selected_ - 1, 0) : 0);
        break;
    case Qt::Key_Delete:
        // Only a job that has ended leaves by a key: a running or waiting one is stopped deliberately.
        if (selected_ && *selected_ < rows()) {
            const JobState s = queue_->jobs()[static_cast<std::size_t>(*selected_)].state;
            if (s == JobState::done || s == JobState::failed || s == JobState::cancelled)
                queue_->remove(queue_->jobs()[static_cast<std::size_t>(*selected_)].id);
        }
        break;
    default:
        // Keys not handled here go to the pop-up's own handler, and the return leaves it to that
        // handler whether the event is accepted.
        Popup::keyPressEvent(e);
        return;
    }
    e->accept();
}

void show_downloads_panel(QPointer<DownloadsPanel>& panel, QWidget* owner, const Palette& t, QWidget* anchor,
                          DownloadQueue* queue) {
    // A panel that is already closing counts as gone, so a click during its closing opens a new
    // one beside it.
    if (panel && !panel->closing()) {
        panel->close_popup();
        // Cleared at once, so the caller's pointer does not keep naming a panel on its way out.
        panel = nullptr;
        return;
    }
    // The caller's QPointer does not own the panel; it only follows it and turns null when the
    // panel is destroyed.
    panel = new DownloadsPanel(owner, t, anchor, queue);
}

} // namespace vorn
