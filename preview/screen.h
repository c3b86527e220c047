#pragma once
// The preview panel: a rounded card holding a frame area of iw x ih, PAD from each edge, that shows one
// picture (a poster or a storyboard frame) or a 'track'-coloured area, with a note centred over it.
#include <QImage>
#include <QSize>
#include <QString>

#include "base/constants.h"
#include "widgets/surface.h"

namespace vorn {

class Screen : public Surface {
    Q_OBJECT
public:
    static constexpr int PAD = 11;
    static constexpr int FRAME_RADIUS = 11;

    explicit Screen(QWidget* parent = nullptr, int iw = FRAME_W, int ih = FRAME_H, int radius = 18);

    // Stores the picture (a null image for none; meant to be exactly iw x ih, anything else is pasted at
    // the top-left corner and clipped) and the note, and repaints.
    void show(const QImage& src, const QString& note = {});
    using QWidget::show;

    void redraw() override;
    void relayout(int w, int h) override;

    QSize frame_size() const { return {iw_, ih_}; }
    const QImage& src() const { return src_; }
    const QString& note() const { return note_.text; }
    // The frame area as last painted: the picture on 'track', its corners rounded into 'card'. Null before
    // the first paint with a palette.
    const QImage& frame_image() const { return frame_; }
    // Where the frame area's top-left corner lies in the panel.
    QPoint frame_origin() const;

protected:
    void paint_items(QPainter& p) override;

private:
    int iw_;
    int ih_;
    QImage src_;
    QImage frame_;
    QPointF centre_;
    TextItem note_;
};

} // namespace vorn
