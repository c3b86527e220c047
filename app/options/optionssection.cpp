/*
 * Builds a section as a column: a caption, then rows of texts and controls. The add_ methods
 * record a row and, where it has words, a text that the row refers to by its index in texts_;
 * nothing has a place until lay_out runs with a width. lay_out gives the controls their geometry
 * and writes wrap and position into the same text items that paintEvent draws, so the texts are
 * not widgets. theme keeps the palette, from which a note set later takes its colour.
 */
#include "app/options/optionssection.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include "widgets/fonts.h"
#include "widgets/themed.h"

namespace vorn {

namespace {

// The first three are heights left under a row; BESIDE_GAP lies between a label and its control.
// FLOW_GAP separates the controls of a flow, both across and between its lines, and the two halves
// of a pair.
constexpr int AFTER_CAPTION = 8;
constexpr int AFTER_TEXT = 4;
constexpr int AFTER_CONTROL = 8;
constexpr int BESIDE_GAP = 12;
constexpr int FLOW_GAP = 6;

QFont body_font() {
    return ui_font("Segoe UI", 9);
}

// The width of the widest word of a text, which wrapping cannot break.
double longest_word(const TextItem& t) {
    const QFontMetricsF fm(t.font);
    double widest = 0;
    for (const QString& word : t.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word));
    return widest;
}

// The widest a control beside label may grow in width w: five eighths of it, and never so far that the
// label's longest word, which wrapping cannot break, is cut.
int beside_most(const TextItem& label, int w) {
    // At w = 404 the floor is 170 and five eighths is 252. A longest word of 100 leaves 292, so
    // the answer is 252; one of 200 leaves 192, which is taken; one of 260 leaves 132, and the
    // floor of 170 wins.
    const int least = std::min(OptionsSection::BESIDE_W, w / 2);
    const int word = static_cast<int>(std::ceil(longest_word(label)));
    return std::max(least, std::min(w - word - BESIDE_GAP, w * 5 / 8));
}

int text_height(const TextItem& t) {
    return static_cast<int>(std::ceil(t.bounds().height()));
}

} // namespace

OptionsSection::Row OptionsSection::row(Kind kind, int text, std::vector<QWidget*> ws, int h) {
    Row r;
    r.kind = kind;
    r.text = text;
    r.ws = std::move(ws);
    r.h = h;
    return r;
}

// The caption is the first entry of texts_ and has no row: lay_out places it through front()
// before it walks the rows.
OptionsSection::OptionsSection(QWidget* parent, const QString& caption) : QWidget(parent), caption_(caption) {
    setAccessibleName(caption);
    TextItem c;
    c.text = caption;
    c.font = ui_font("Segoe UI Semibold", 9);
    c.anchor = Qt::AlignLeft | Qt::AlignTop;
    texts_.push_back({c, Role::text});
}

void OptionsSection::add_text(const QString& text, bool dim) {
    TextItem t;
    t.text = text;
    t.font = body_font();
    t.anchor = Qt::AlignLeft | Qt::AlignTop;
    texts_.push_back({t, dim ? Role::dim : Role::text});
    rows_.push_back(row(Kind::text, static_cast<int>(texts_.size()) - 1));
}

void OptionsSection::add_control(QWidget* w, int h, const QString& label) {
    Row r = row(Kind::control, -1, {w}, h);
    if (!label.isEmpty()) {
        TextItem t;
        t.text = label;
        t.font = body_font();
        t.anchor = Qt::AlignLeft | Qt::AlignTop;
        texts_.push_back({t, Role::text});
        // Without a label the index stays -1, which lay_out reads as a control that takes the
        // whole width.
        r.text = static_cast<int>(texts_.size()) - 1;
    }
    rows_.push_back(std::move(r));
}

void OptionsSection::add_pair(QWidget* main, QWidget* side, int h) {
    rows_.push_back(row(Kind::pair, -1, {main, side}, h));
}

void OptionsSection::add_flow(const std::vector<QWidget*>& ws, int h, int columns, int least_w) {
    Row r = row(Kind::flow, -1, ws, h);
    r.columns = columns;
    r.least_w = least_w;
    rows_.push_back(std::move(r));
}

OptionsSection::Note OptionsSection::add_note(int lines) {
    TextItem t;
    t.font = body_font();
    t.anchor = Qt::AlignLeft | Qt::AlignTop;
    texts_.push_back({t, Role::bad});
    Row r = row(Kind::note, static_cast<int>(texts_.size()) - 1);
    r.lines = lines;
    rows_.push_back(std::move(r));
    // The handle is the index into texts_, not into rows_. It stays good because texts_ only ever
    // grows at its end.
    return static_cast<Note>(texts_.size()) - 1;
}

void OptionsSection::set_note(Note n, const QString& text, Role role) {
    Text& t = texts_[static_cast<std::size_t>(n)];
    if (t.item.text == text && t.role == role)
        return;
    t.item.text = text;
    t.role = role;
    // Before the first theme call there is no palette, so the old colour stays; the role just
    // stored lets theme colour the note later.
    t.item.colour = palette_ ? (*palette_)[role] : t.item.colour;
    // The old height must be read first, because lay_out resizes the section itself. While width_
    // is 0 the section has never been laid out, and the first lay_out will take the new text in. A
    // listener may call lay_out again from resized: it emits nothing, so this cannot loop.
    const int before = height();
    if (width_ > 0 && lay_out(width_) != before)
        Q_EMIT resized();
    update();
}

const QString& OptionsSection::note_text(Note n) const {
    return texts_[static_cast<std::size_t>(n)].item.text;
}

void OptionsSection::add_gap(int px) {
    rows_.push_back(row(Kind::gap, -1, {}, px));
}

int OptionsSection::lay_out(int w) {
    width_ = w;
    int y = 0;
    TextItem& caption = texts_.front().item;
    caption.wrap = w;
    caption.pos = QPointF(0, y);
    y += text_height(caption) + AFTER_CAPTION;
    const int line = QFontMetrics(body_font()).lineSpacing();
    // The controls beside their labels share one width: as wide as the widest asks, to show its longest
    // value whole.
    int beside = std::min(BESIDE_W, w / 2);
    // A first pass settles the shared width before any row is placed. Each control asks for its
    // size hint, cut to what its own label allows, and the widest of these wins.
    for (const Row& r : rows_)
        if (r.kind == Kind::control && r.text >= 0)
            beside =
                std::max(beside, std::min(r.ws.front()->sizeHint().width(),
                                          beside_most(texts_[static_cast<std::size_t>(r.text)].item, w)));
    for (Row& r : rows_) {
        TextItem* t = r.text >= 0 ? &texts_[static_cast<std::size_t>(r.text)].item : nullptr;
        switch (r.kind) {
        case Kind::text:
            t->wrap = w;
            t->pos = QPointF(0, y);
            y += text_height(*t) + AFTER_TEXT;
            break;
        case Kind::note: {
            t->wrap = w;
            t->pos = QPointF(0, y);
            const int need = t->text.isEmpty() ? 0 : text_height(*t);
            if (need == 0 && r.lines == 0)
                break; // an empty note with no room kept takes none
            y += std::max(need, r.lines * line) + AFTER_TEXT;
            break;
        }
        case Kind::control:
            if (t) {
                // The shared width may come from a row with a short label, so it is cut again to
                // what this label can spare. Such a control is narrower, but still ends at the
                // right edge.
                const int cw = std::min(beside, beside_most(*t, w));
                t->wrap = w - cw - BESIDE_GAP;
                const int th = text_height(*t);
                const int row_h = std::max(th, r.h);
                // The lower of label and control is centred on the other: a label 48 high beside a
                // control of 36 makes a row of 48 with the control 6 down.
                t->pos = QPointF(0, y + (row_h - th) / 2);
                r.ws.front()->setGeometry(w - cw, y + (row_h - r.h) / 2, cw, r.h);
                y += row_h + AFTER_CONTROL;
            } else {
                r.ws.front()->setGeometry(0, y, w, r.h);
                y += r.h + AFTER_CONTROL;
            }
            break;
        case Kind::pair: {
            // The side widget's present width is read as the width it wants, up to half the row,
            // so it has to be sized before the layout.
            const int sw = std::min(r.ws[1]->width(), w / 2);
            r.ws[0]->setGeometry(0, y, w - sw - FLOW_GAP, r.h);
            r.ws[1]->setGeometry(w - sw, y, sw, r.h);
            y += r.h + AFTER_CONTROL;
            break;
        }
        case Kind::flow: {
            int x = 0;
            int columns = r.columns;
            // Three columns at w = 404 give (404 - 12) / 3 = 130 each; with least_w 140 the flow
            // drops to one column, and each control gets all 404.
            if (columns > 1 && (w - (columns - 1) * FLOW_GAP) / columns < r.least_w)
                columns = 1;
            const int share = columns > 0 ? (w - (columns - 1) * FLOW_GAP) / columns : 0;
            for (QWidget* c : r.ws) {
                const int cw = share > 0 ? share : std::min(c->width(), w);
                if (x > 0 && x + cw > w) {
                    x = 0;
                    y += r.h + FLOW_GAP;
                }
                c->setGeometry(x, y, cw, r.h);
                x += cw + FLOW_GAP;
            }
            // Wrapping added only the lines already finished, so the last one is counted here.
            y += r.h + AFTER_CONTROL;
            break;
        }
        case Kind::gap:
            y += r.h;
            break;
        }
    }
    resize(w, y);
    return y;
}

void OptionsSection::theme(const Palette& t) {
    palette_ = t;
    for (Text& x : texts_)
        x.item.colour = t[x.role];
    // Only direct children are reached; a themed control nested inside another is left to the one
    // that holds it.
    for (Themed* c : findChildren<Themed*>(Qt::FindDirectChildrenOnly))
        c->theme(t);
    update();
}

// The pointers lead into texts_, so adding another text or note may leave them dangling.
std::vector<const TextItem*> OptionsSection::texts() const {
    std::vector<const TextItem*> out;
    for (const Text& t : texts_)
        out.push_back(&t.item);
    return out;
}

void OptionsSection::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const Text& t : texts_)
        if (!t.item.text.isEmpty())
            t.item.draw(p);
}

} // namespace vorn
