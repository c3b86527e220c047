#pragma once
// Small image operations on QImage that the shape renderer, the glyphs, the brand tile and the preview
// panel are built from.
//
// Three kinds of image are used throughout:
//   grey  QImage::Format_Grayscale8  (masks, one channel)
//   RGB   QImage::Format_RGB888
//   RGBA  QImage::Format_RGBA8888    (four independent 8-bit channels)
// Every operation keeps the format of its input unless it says otherwise; scanline padding is
// respected, so images from anywhere (QImage::copy, decoders) are fine as long as the format matches.
// An operation whose result cannot be allocated gives a null image.
// Channels are always processed independently: on premultiplied data (what the renderer produces,
// see shapes.h) that is exactly the right filter, and the operations never reinterpret alpha.
#include <array>
#include <cstdint>
#include <vector>

#include <QImage>
#include <QRect>

class QImageReader;

namespace vorn::img {

// Pictures from outside (posters, storyboard sheets, the icon file) larger than this many pixels are
// refused unread: four times a 4K frame, far above anything a site publishes, and at most 128 MB decoded.
inline constexpr long long IMAGE_PIXEL_LIMIT = 32LL * 1024 * 1024;
bool within_pixel_limit(QSize size);
// The reader's current image, or a null image when it cannot be decoded or its size, read from the
// header before decoding, exceeds IMAGE_PIXEL_LIMIT.
QImage read_bounded(QImageReader& reader);

// A grey image of w x h filled with v.
QImage grey(int w, int h, std::uint8_t v = 0);
// An RGBA image of w x h filled with one colour.
QImage rgba(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
// Any image converted to RGBA (Format_RGBA8888, straight channels as the source holds them).
QImage to_rgba(const QImage& src);

// The one blend every paste in the program uses: each of the four channels, alpha included, becomes
// (dst * (255 - m) + src * m) / 255 rounded to nearest. Not source-over.
inline std::uint8_t blend(std::uint8_t dst, std::uint8_t src, std::uint8_t m) {
    // (v + 127) / 255 is round-to-nearest for v >= 0 (v never ends in an exact half over 255).
    return static_cast<std::uint8_t>((dst * (255 - m) + src * m + 127) / 255);
}

// Pastes src (RGBA) onto dst (RGBA) with its top-left corner at (x, y), through mask (grey, the size of
// src), with blend() on all four channels. Whatever falls outside dst is clipped.
void paste(QImage& dst, const QImage& src, int x, int y, const QImage& mask);
// The same with a solid source colour: cheaper than building a solid image first.
void paste(QImage& dst, std::array<std::uint8_t, 4> colour, int x, int y, const QImage& mask);

// Lanczos-3 resampling, down and up, separable (rows first, then columns). When shrinking, the kernel
// widens with the scale so every source pixel counts; near the borders the taps that would fall
// outside are dropped and the rest renormalised. Results round to nearest and clamp to 0..255.
// Grey, RGB or RGBA in, the same format out. A target size of 0 in either direction gives a null image.
QImage resize_lanczos(const QImage& src, int w, int h);
// resize_lanczos(crop(src, box), w, h) cut to the window win of its w x h result, pixel for pixel, built
// without either intermediate: only the source pixels that reach win are read, so a cover fit of a
// sliver never holds the sliver scaled up whole. A null image when win does not lie inside w x h.
QImage resize_lanczos_window(const QImage& src, const QRect& box, int w, int h, const QRect& win);
// Bilinear (triangle filter) resampling with the same conventions.
QImage resize_bilinear(const QImage& src, int w, int h);

// The box from (x0, y0) to (x1, y1), right and bottom exclusive, in the format of src; pixels outside
// src are black (all channels 0, so transparent black for RGBA). An empty box gives a null image.
QImage crop(const QImage& src, int x0, int y0, int x1, int y1);

// Per-pixel map of a grey image through a 256-entry table.
QImage point(const QImage& grey, const std::array<std::uint8_t, 256>& table);
// 255 where the pixel is above `above`, else 0.
QImage threshold(const QImage& grey, int above);
// a * b / 255, rounded to nearest; both grey and of one size.
QImage multiply(const QImage& a, const QImage& b);
// max(0, a - b); both grey and of one size.
QImage subtract(const QImage& a, const QImage& b);
// Each pixel becomes the minimum of its 3 x 3 neighbourhood; neighbours outside the image are left out
// (so the border does not erode inward by itself).
QImage min_filter3(const QImage& grey);

// The channels of an RGB or RGBA image as grey images, in order (r, g, b[, a]); a grey image gives itself.
std::vector<QImage> split(const QImage& src);

} // namespace vorn::img
