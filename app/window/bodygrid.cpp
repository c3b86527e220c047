/*
 * Places widgets in a three-column grid worked out from their size hints. add() records the cells;
 * arrange() turns columns() and rows() into edges and sets each widget's geometry. sizeHint() sums
 * the same rows() and scales gaps through the same gap(), so the height asked for matches the
 * height laid out. Sizes are not cached, so a changed hint shows at the next arrange().
 */
#include "app/window/bodygrid.h"

#include <algorithm>
#include <cmath>

#include <QResizeEvent>

#include "base/constants.h"

namespace vorn {

BodyGrid::BodyGrid(QWidget* parent, QMargins outer) : Themed(parent), outer_(outer) {}

void BodyGrid::add(QWidget* w, int row, int col, int span, Place place, QMargins margins) {
    cells_.push_back(Cell{w, row, col, span, place, margins});
    updateGeometry();
}

void BodyGrid::set_place(QWidget* w, Place place) {
    for (auto& c : cells_)
        if (c.w == w)
            c.place = place;
    arrange();
}

std::array<int, 3> BodyGrid::columns(int width) const {
    int c2 = 0;
    for (const auto& c : cells_)
        if (c.col == 2 && c.span == 1)
            c2 = std::max(c2, c.w->sizeHint().width() + c.m.left() + c.m.right());
    const int inner = std::max(0, width - outer_.left() - outer_.right());
    // The third column grows for a longer language's captions up to a third of the body; beyond that its
    // controls cut them.
    c2 = std::min(c2, inner / 3);
    // Halving may leave an odd pixel, which goes to the third column: an inner width of 601 with
    // c2 at 118 leaves 483, giving 241, 241 and 119.
    const int shared = std::max(0, inner - c2);
    // One size group: the first two columns are always equally wide.
    return {shared / 2, shared / 2, inner - 2 * (shared / 2)};
}

int BodyGrid::gap(int given) const {
    return gap_scale_ >= 1.0 ? given : static_cast<int>(std::lround(given * gap_scale_));
}

void BodyGrid::set_gap_scale(double s) {
    gap_scale_ = std::clamp(s, 0.0, 1.0);
    updateGeometry();
    arrange();
}

std::vector<int> BodyGrid::rows() const {
    int n = 0;
    // A row number that no cell uses still gets an entry, of height 0. Hidden widgets count like
    // visible ones.
    for (const auto& c : cells_)
        n = std::max(n, c.row + 1);
    std::vector<int> h(n, 0);
    for (const auto& c : cells_)
        h[c.row] = std::max(h[c.row], c.w->sizeHint().height() + gap(c.m.top()) + gap(c.m.bottom()));
    return h;
}

QSize BodyGrid::sizeHint() const {
    int total = gap(outer_.top()) + gap(outer_.bottom());
    for (int r : rows())
        total += r;
    return {WIN_W, total};
}

void BodyGrid::resizeEvent(QResizeEvent* e) {
    Themed::resizeEvent(e);
    arrange();
}

void BodyGrid::arrange() {
    const auto cols = columns(width());
    const auto hs = rows();
    std::array<int, 4> x{outer_.left(), 0, 0, 0};
    for (int i = 0; i < 3; ++i)
        x[i + 1] = x[i] + cols[i];
    std::vector<int> y(hs.size() + 1, gap(outer_.top()));
    for (std::size_t r = 0; r < hs.size(); ++r)
        y[r + 1] = y[r] + hs[r];

    for (const auto& c : cells_) {
        const QSize want = c.w->sizeHint();
        const int left = x[c.col] + c.m.left();
        // The cap keeps a span that runs past the third column at the grid's right edge, x[3].
        const int right = x[std::min(3, c.col + c.span)] - c.m.right();
        const int top = y[c.row] + gap(c.m.top());
        const int bottom = y[c.row + 1] - gap(c.m.bottom());
        const int h = std::min(want.height(), bottom - top);
        // The widget's own width, cut to the cell; fill replaces it with the full cell width.
        int w = std::min(want.width(), right - left);
        int cx = left;
        switch (c.place) {
        case Place::fill:
            w = right - left;
            break;
        case Place::left:
            break;
        case Place::right:
            cx = right - w;
            break;
        case Place::centre:
            cx = left + (right - left - w) / 2;
            break;
        }
        // A widget lower than its cell is centred in it: 32 high in 40 starts 4 down. Negative
        // sizes from a cell narrower than its margins become 0.
        c.w->setGeometry(cx, top + (bottom - top - h) / 2, std::max(0, w), std::max(0, h));
    }
}

} // namespace vorn
