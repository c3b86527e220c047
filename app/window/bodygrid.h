#pragma once
// The body's grid: three columns, the first two equally wide and sharing all spare width, the third as
// wide as its widest single-column widget asks for (a button's caption included), up to a third of the
// body; rows as high as their tallest cell.
#include <array>
#include <vector>

#include <QMargins>
#include <QWidget>

#include "widgets/themed.h"

namespace vorn {

enum class Place { fill, left, right, centre };

class BodyGrid : public Themed {
    Q_OBJECT
public:
    BodyGrid(QWidget* parent, QMargins outer);

    // margins are the cell's outer gaps (left, top, right, bottom).
    void add(QWidget* w, int row, int col, int span, Place place, QMargins margins = {});

    // Moves a widget already added to another place within its cell, and lays the cells out again.
    void set_place(QWidget* w, Place place);

    // Widths of the three columns for a body of the given total width (outer margins included).
    std::array<int, 3> columns(int width) const;
    // Height of each row.
    std::vector<int> rows() const;
    // The vertical gaps (the cells' top and bottom margins and the outer ones) scaled by s, 0 to 1, so a
    // body taller than the screen can close up; at 1 they are as given.
    void set_gap_scale(double s);
    double gap_scale() const { return gap_scale_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Lays the cells out again (after a widget's requested size changed).
    void arrange();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Cell {
        QWidget* w;
        int row, col, span;
        Place place;
        QMargins m;
    };
    int gap(int given) const;

    QMargins outer_;
    std::vector<Cell> cells_;
    double gap_scale_ = 1.0;
};

} // namespace vorn
