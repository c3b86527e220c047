#pragma once
// Storyboards: the sprite sheets a site publishes for its own player, each a grid of small frames taken at
// a fixed interval. Choosing one from a link's metadata, the tile arithmetic, and the cover fit that scales
// posters and tiles into the preview panel.
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QRect>
#include <nlohmann/json.hpp>

namespace vorn {

struct Storyboard {
    int w = 0;           // tile width in pixels
    int h = 0;           // tile height in pixels
    int cols = 0;        // tiles per row of a sheet
    long long per = 0;   // tiles per sheet: rows x cols
    long long count = 0; // tiles addressable in all: per x sheets, the empty tail of the last sheet included
    double tile = 0;     // seconds between two consecutive tiles, > 0
    std::vector<std::string> frags; // the sheets' URLs in order

    bool operator==(const Storyboard&) const = default;
};

// Larger tiles or grids than these are never published by a real player; metadata that claims them is
// treated as having no storyboard, so a hostile record cannot make the panel allocate gigabytes.
inline constexpr int MAX_TILE_SIDE = 4096;
inline constexpr int MAX_GRID_SIDE = 1000;
// Tiles and posters longer than this many times their width, or wider than this many times their height,
// are slivers no player publishes; covering the panel with one would scale it up thousands of times.
// They are treated like broken images.
inline constexpr int MAX_ASPECT = 20;

// The widest "storyboard" format of the record (the first of equal widths), or nothing when there is none
// or the chosen one is incomplete or implausible. Missing, null, empty, zero and non-numeric fields count
// alike.
std::optional<Storyboard> read_storyboard(const nlohmann::json& info);

// The tile shown for a time: seconds / tile truncated, clamped to [0, count - 1]. Negative and
// not-a-number times give 0; times past the end give the last tile.
long long tile_index(const Storyboard& sb, double seconds);
inline long long sheet_of(const Storyboard& sb, long long i) {
    return i / sb.per;
}
// Tile i's box in the coordinates of its sheet; it may reach past the edge of a part-full last sheet.
QRect tile_box(const Storyboard& sb, long long i);
// Tile i cut out of its sheet, black wherever the box lies outside the sheet. RGB.
QImage cut_tile(const QImage& sheet, const Storyboard& sb, long long i);

// An RGB image of exactly w x h covering the area: scaled (Lanczos) until both sides cover it, rounding
// half to even, then centre-cropped; only the part kept is ever scaled. Safe to call from any thread. A
// null image, or one beyond MAX_ASPECT, gives a null image.
QImage fit(const QImage& im, int w, int h);
// fit(cut_tile(sheet, sb, i), w, h), reading only the part of the tile that is kept.
QImage fit_tile(const QImage& sheet, const Storyboard& sb, long long i, int w, int h);

// Whether fitting a tile to w x h means shrinking it. The cost of a shrink grows with the tile's area, so
// such sheets are fitted whole on the pool when they arrive (fit_sheet) and a drag step only copies.
bool shrinks_to(const Storyboard& sb, int w, int h);
// The sheet with every tile that overlaps it fitted to w x h, in the same grid: tile i of the result,
// cut with the tile size w x h, is fit_tile(sheet, sb, i, w, h). Tiles wholly outside the sheet are
// left out; they are black either way. Never much larger than the sheet when shrinks_to holds; a null
// image when it would be over twice IMAGE_PIXEL_LIMIT.
QImage fit_sheet(const QImage& sheet, const Storyboard& sb, int w, int h);
// sb with its tiles w x h: the geometry of fit_sheet's result.
Storyboard fitted(const Storyboard& sb, int w, int h);

} // namespace vorn
