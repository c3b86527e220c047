/*
 * Builds the two theme palettes from hex texts and blends colours and whole palettes. Both blends
 * share the single-colour mix, so a palette blend treats each role alike.
 */
#include "widgets/palette.h"

namespace vorn {

namespace {

QColor rgb(std::string_view h) {
    const auto c = hex2rgb(h);
    return QColor(c[0], c[1], c[2]);
}

// The texts are matched to roles by position alone, so they must stand in the order of Role: the
// fifth one is accent.
Palette make(const std::array<std::string_view, ROLE_COUNT>& hexes) {
    Palette p;
    for (std::size_t i = 0; i < ROLE_COUNT; ++i)
        p.colours[i] = rgb(hexes[i]);
    return p;
}

} // namespace

const std::map<std::string, Palette, std::less<>> THEMES = {
    {"light", make({"#eef5fb", "#f8fbfe", "#ffffff", "#cfe3f3", "#0284c7", "#0ea5e9", "#075985", "#0c2438",
                    "#52708a", "#8ba6bc", "#0d9f8a", "#e0224e", "#d7e5f0", "#ffffff", "#0ea5e9"})},
    {"dark", make({"#08070c", "#0a0912", "#17151f", "#2a2440", "#8b5cf6", "#b794ff", "#6d28d9", "#f5f4fb",
                   "#9b96ae", "#625d78", "#34e0a1", "#f2617e", "#29273a", "#ffffff", "#6d28d9"})},
};

QColor mix(const QColor& a, const QColor& b, double t) {
    // From 100 to 200 at t = 0.25 a channel becomes 125; t = 0 gives a and t = 1 gives b.
    const auto at = [t](int x, int y) { return colour_channel(x + (y - x) * t); };
    return QColor(at(a.red(), b.red()), at(a.green(), b.green()), at(a.blue(), b.blue()));
}

Palette mix(const Palette& a, const Palette& b, double t) {
    Palette out;
    for (std::size_t i = 0; i < ROLE_COUNT; ++i)
        out.colours[i] = mix(a.colours[i], b.colours[i], t);
    return out;
}

std::string hex(const QColor& c) {
    return rgb2hex(c.red(), c.green(), c.blue());
}

} // namespace vorn
