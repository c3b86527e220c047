#pragma once
// The program's icon: a bold white "V" on a blue rounded tile, drawn at each size, and the ICO container
// that holds the frames. The tile's red channel stays low so the brand tile can lift the white artwork
// out of it by its red channel alone.
#include <array>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QPolygonF>

namespace vorn::art {

inline constexpr std::array<int, 4> ICON_SIZES = {16, 32, 48, 256};
inline constexpr int TILE_RED_MAX = 30;

// The mark's outline in a frame of size x size pixels.
QPolygonF v_mark(double size);
// One frame: Format_ARGB32 (straight alpha), transparent outside the tile.
QImage draw_icon(int size);
// An ICO file of the frames (square, 1 to 256 pixels): 256-pixel frames PNG-compressed, smaller ones as
// 32-bit BMP with their AND mask. An empty array when a frame cannot be stored.
QByteArray write_ico(const std::vector<QImage>& frames);
// The same artwork as an SVG document, for desktops that scale the icon themselves.
QByteArray icon_svg();

} // namespace vorn::art
