#pragma once
// The brand tile at the left end of the title bar: a rounded square with a diagonal gradient in the
// palette's accent colours, and, when the program's icon file is there, the icon's white artwork laid
// over it in white.
#include <filesystem>
#include <optional>
#include <string_view>

#include <QIcon>
#include <QImage>

namespace vorn {

inline constexpr int BRAND_RADIUS = 6;

// The 24 x 24 RGB gradient from colour a (top-left) to colour b (bottom-right), constant along each
// anti-diagonal, channels rounded half to even.
QImage brand_gradient(std::string_view a, std::string_view b);
// The bare tile of `size` logical pixels at device pixel ratio dpr: the gradient scaled to the tile's
// device size inside a rounded square, transparent outside. RGBA holding premultiplied data, like
// compose(), in device pixels and not labelled with the ratio. Not cached; null below 1 pixel.
QImage tile_rgba(int size, std::string_view a, std::string_view b, double dpr = 1.0);
// tile_rgba ready to draw and labelled with the ratio, cached in the shared image cache.
QImage brand_mark(int size, std::string_view a, std::string_view b, double dpr = 1.0);
// The icon file's white artwork as a size x size grey mask of 0 and 255: the largest frame, scaled,
// then red above 30 and alpha above 200. A null image when the file cannot be decoded or the frame is
// over IMAGE_PIXEL_LIMIT.
QImage icon_ink(int size, const std::filesystem::path& file);
QImage icon_ink(int size); // the program's icon file
// Every frame of the icon file that decodes within IMAGE_PIXEL_LIMIT, for the window; a null icon when
// none does. The file is read like any picture from outside: its stated size is checked before decoding.
QIcon window_icon(const std::filesystem::path& file);
// The tile with the icon's artwork in white, like brand_mark() at ratio dpr, cached; nothing (and nothing
// cached) when the icon file is missing or cannot be used, so the caller falls back to brand_mark().
std::optional<QImage> brand_image(int size, std::string_view a, std::string_view b, double dpr = 1.0);

} // namespace vorn
