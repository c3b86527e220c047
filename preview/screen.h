#pragma once
// The preview panel: a rounded card holding a frame area of iw x ih, PAD from each edge, that shows one
// picture (a poster or a storyboard frame) or a 'track'-coloured area, with a note centred over it.
// The frame area is drawn in device pixels: pictures are meant for device_frame_size(), the frame area's
// size at the device pixel ratio of the window's screen.
#include <cstdint>
#include <vector>

#include <QImage>
#include <QSize>
#include <QString>

#include "base/constants.h"
#include "widgets/surface.h"

namespace vorn {

// A pixel of the frame area that the card shows through, and how much of it the picture covers.
struct EdgePixel {
    int y;
    int x;
    std::uint8_t m;
};

class Screen : public Surface {
    Q_OBJECT
public:
    static constexpr int PAD = 11;
    static constexpr int FRAME_RADIUS = 11;

    explicit Screen(QWidget* parent = nullptr, int iw = FRAME_W, int ih = FRAME_H, int radius = 18);

    // Stores the picture (a null image for none; meant to be exactly device_frame_size(), anything else is
    // pasted at the top-left corner and clipped) and the note, and repaints.
    void show(const QImage& src, const QString& note = {});
    using QWidget::show;

    // A new frame area of iw x ih logical pixels; the panel's size follows.
    void set_frame_size(QSize frame);

    void redraw() override;
    void relayout(int w, int h) override;
    QSize sizeHint() const override;

    QSize frame_size() const { return {iw_, ih_}; }
    // The frame area in device pixels: what a picture is fitted to.
    QSize device_frame_size() const;
    const QImage& src() const { return src_; }
    const QString& note() const { return note_.text; }
    // The frame area as last painted, in device pixels: the picture on 'track', its corners rounded into
    // 'card'. Null before the first paint with a palette.
    const QImage& frame_image() const { return frame_; }
    // Where the frame area's top-left corner lies in the panel.
    QPoint frame_origin() const;

Q_SIGNALS:
    // device_frame_size() has changed (a new frame area, or a screen of another ratio): a picture fitted
    // for the old size should be fitted again.
    void frameSizeChanged(QSize device);

protected:
    void paint_items(QPainter& p) override;

private:
    int iw_;
    int ih_;
    QImage src_;
    QImage plate_; // src_ in the frame's format, and the src_ it was made from
    qint64 plate_of_ = 0;
    QImage frame_;
    qint64 frame_of_ = 0; // the plate frame_ was copied from; 0 when it was not
    std::vector<EdgePixel> edges_; // of the frame's mask, and the mask they were taken from
    qint64 edges_of_ = 0;
    QSize drawn_for_;
    QPointF centre_;
    TextItem note_;
};

} // namespace vorn
