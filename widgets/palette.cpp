#include "widgets/palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vorn {

namespace {

int hex_digit(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return 0;
}

int channel(double v) {
    // std::nearbyint rounds half to even in the default rounding mode.
    double r = std::nearbyint(v);
    if (!(r >= 0))
        return 0;
    return static_cast<int>(std::min(r, 255.0));
}

QColor rgb(std::string_view h) {
    const auto c = hex2rgb(h);
    return QColor(c[0], c[1], c[2]);
}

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

std::array<int, 3> hex2rgb(std::string_view h) {
    while (!h.empty() && h.front() == '#')
        h.remove_prefix(1);
    std::array<int, 3> out{0, 0, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        int hi = 2 * i < h.size() ? hex_digit(h[2 * i]) : 0;
        int lo = 2 * i + 1 < h.size() ? hex_digit(h[2 * i + 1]) : 0;
        out[i] = hi * 16 + lo;
    }
    return out;
}

std::string rgb2hex(double r, double g, double b) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", channel(r), channel(g), channel(b));
    return buf;
}

std::string mix(std::string_view a, std::string_view b, double t) {
    auto ca = hex2rgb(a);
    auto cb = hex2rgb(b);
    return rgb2hex(ca[0] + (cb[0] - ca[0]) * t, ca[1] + (cb[1] - ca[1]) * t, ca[2] + (cb[2] - ca[2]) * t);
}

QColor mix(const QColor& a, const QColor& b, double t) {
    const auto at = [t](int x, int y) { return channel(x + (y - x) * t); };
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
