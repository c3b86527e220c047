#pragma once
// Progress: the pill progress bar. A rise eases over 260 ms from the value drawn at that moment; a drop
// or the same value is drawn at once.
#include <QImage>

#include "widgets/anim.h"
#include "widgets/themed.h"

namespace vorn {

class Progress : public Themed {
    Q_OBJECT
    Q_PROPERTY(double shown READ shown)
public:
    explicit Progress(QWidget* parent = nullptr, int height = 10);

    // pct is clamped to 0..100 (a value that is not a number counts as 0).
    void set(double pct);
    // The bar's repaint; nothing before the first theme(t) or while the width is 1 or less.
    void redraw() override;

    double shown() const { return shown_; }
    const QImage& photo() const { return photo_; }
    // The fill's width for a bar w wide at pct: w * pct / 100 rounded (halves to even), then down to even.
    static int fill_width(int w, double pct);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void to(double v);

    double shown_ = 0.0;
    QImage photo_;
    int req_h_;
    Anim anim_{this};
};

} // namespace vorn
