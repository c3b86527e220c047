#pragma once
// The rounded-rectangle renderer: shapes drawn hard-edged at SS times their size, reduced with Lanczos
// for antialiasing, coloured through masks and merged into one image per control; and the two shared
// caches that make repaints and theme fades cheap. GUI thread only: the caches have no lock.
//
// The flattened image of compose() is RGBA whose colour channels already carry the coverage
// (an edge pixel of a shape on the transparent start holds colour * m / 255 with alpha m): it is
// premultiplied data. The images handed out by layered()/surface() are that data shown as such
// (to_toolkit), so a control draws them over its background colour with plain source-over.
//
// Looks are given in logical pixels. With a device pixel ratio above 1 the look is scaled to device pixels
// before it is drawn, so the supersampling works at the resolution the screen shows, and the image is
// labelled with the ratio: QPainter::drawImage then covers the same logical area, one image pixel per
// device pixel. Masks are always in the pixels they are drawn in.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QColor>
#include <QImage>

namespace vorn {

inline constexpr int SS = 4;
inline constexpr std::size_t MASKS_LIMIT = 300;
inline constexpr std::size_t IMAGES_LIMIT = 400;

// One rounded rectangle of a look. Colours are opaque; an invalid colour is none.
struct ShapePart {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    int radius = 0; // as requested; clamped when drawn
    QColor fill;
    QColor outline;
    int bw = 0; // outline width; ignored without an outline

    bool operator==(const ShapePart&) const = default;
};

// An ordered list of parts: later parts lie over earlier ones. With a ratio, the key of the image cache.
using Look = std::vector<ShapePart>;

// A logical length in device pixels at ratio dpr, rounded to nearest.
int device_px(double logical, double dpr);
// The look in device pixels: each edge is scaled and rounded on its own, so parts that touch at 1x still
// touch; radii are scaled, and an outline stays at least one device pixel wide. At 1 the look as it is.
Look device_look(const Look& parts, double dpr);

std::size_t hash_value(const ShapePart& p);
std::size_t hash_value(const Look& look);

// Body: coverage of the whole shape. Ring: coverage of the outline band alone, absent when the
// (clamped) border width is 0. Both Format_Grayscale8 of w x h; null images when w or h is not positive.
struct Masks {
    QImage body;
    std::optional<QImage> ring;
};

// The cached masks of one rounded rectangle. The cache key is (w, h, r, bw) exactly as given; drawing
// clamps: r to 0..min(w/2, h/2) (halves rounded down), bw to 0..r (0..h when r is 0). When the border
// leaves no hole the ring is the whole body.
Masks masks(int w, int h, int r, int bw);

// The look flattened into one RGBA image from the origin to the largest x + w and y + h; starts fully
// transparent; per part the fill is pasted through the body, then the outline through the ring, with the
// four-channel blend of img::blend. Not cached. An empty look (or one with no positive extent) gives a
// null image.
QImage compose(const Look& parts);

// compose() of the look at device pixel ratio dpr, shown (to_toolkit) and labelled with the ratio. Not
// cached: for looks that change with every frame, such as the slider's strip during a drag.
QImage shown(const Look& parts, double dpr = 1.0);

// shown() of the look, cached by the whole look and the ratio: asking again
// for an equal look at the same ratio returns the very same image (equal QImage::cacheKey()). Ready to
// draw with QPainter::drawImage over the background colour.
QImage layered(const Look& parts, double dpr = 1.0);

// layered() of the one-part look (0, 0, w, h, r, fill, outline, bw).
QImage surface(int w, int h, int r, const QColor& fill, const QColor& outline = {}, int bw = 1,
               double dpr = 1.0);

// The flattened (premultiplied) RGBA data as the image a control draws: the same pixels, labelled
// premultiplied and in the raster engine's native format, so a paint is a plain blit.
QImage to_toolkit(const QImage& composed);

// A look at a device pixel ratio, as the image cache knows it.
struct ScaledLook {
    Look parts; // logical pixels
    double dpr = 1.0;
    bool operator==(const ScaledLook&) const = default;
};

// The shared image cache. Looks are stored by layered(); other users (the brand tiles) use keys of their
// own as strings that name the ratio, e.g. "brand 20 #0284c7 #075985". Before a new entry is stored, a
// cache already holding more than IMAGES_LIMIT entries is emptied.
using ImageKey = std::variant<ScaledLook, std::string>;
std::optional<QImage> find_image(const ImageKey& key);
void store_image(const ImageKey& key, const QImage& image);

// For tests and benchmarks.
std::size_t masks_cached();
std::size_t images_cached();
void clear_masks();
void clear_images();

} // namespace vorn

template <> struct std::hash<vorn::ShapePart> {
    std::size_t operator()(const vorn::ShapePart& p) const noexcept { return vorn::hash_value(p); }
};
