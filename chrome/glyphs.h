#pragma once
// The title bar's glyphs, drawn by code in any colour: hard-edged at SS times their size, then reduced
// with Lanczos, so they are antialiased and follow the palette and the hover tint exactly.
#include <array>
#include <cstddef>
#include <string_view>

#include <QImage>

namespace vorn {

inline constexpr std::size_t ICONS_LIMIT = 200;
inline constexpr std::array<std::string_view, 13> GLYPH_KINDS = {
    "sun",   "moon", "max",   "restore", "info",   "min",    "close",
    "downloads", "pause", "play", "retry", "folder", "options"};

// The glyphs by name, in the order of GLYPH_KINDS. The last five are the downloads list's: its title
// button and the actions of a job.
enum class Glyph { sun, moon, max, restore, info, min, close, downloads, pause, play, retry, folder, options };
constexpr std::string_view glyph_name(Glyph g) {
    return GLYPH_KINDS[static_cast<std::size_t>(g)];
}

// The glyph `kind` in `colour` ("#rrggbb") as a size x size Format_RGBA8888 image whose alpha carries the
// shape. Its colour channels carry the coverage too (premultiplied data, like compose()), so it can be
// pasted with img::paste or drawn through to_toolkit(). An unknown kind is fully transparent; a size
// below 1 gives a null image. Cached by (kind, size, colour as passed): the same request returns the
// very same image.
QImage icon(std::string_view kind, int size, std::string_view colour);

// A stroke of `units` design units (a 24-unit grid across the glyph) on a glyph of `size` pixels, in
// pixels of the SS-times drawing: rounded half to even, at least 1.
int glyph_stroke(double units, int size);
// The hard-edged drawing of a glyph before its reduction: (size * SS) square.
QImage glyph_master(std::string_view kind, int size, std::string_view colour);

std::size_t icons_cached();
void clear_icons();

} // namespace vorn
