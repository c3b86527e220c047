#pragma once
// The fifteen colour roles, the two themes and the colour arithmetic every control derives its colours with.
#include <array>
#include <map>
#include <string>
#include <string_view>

namespace vorn {

enum class Role {
    bg,
    panel,
    card,
    border,
    accent,
    accent2,
    accentdark,
    text,
    dim,
    faint,
    ok,
    bad,
    track,
    btntext,
    winborder
};
inline constexpr std::size_t ROLE_COUNT = 15;
inline constexpr std::array<std::string_view, ROLE_COUNT> ROLE_NAMES = {
    "bg",  "panel", "card", "border", "accent", "accent2", "accentdark", "text",
    "dim", "faint", "ok",   "bad",    "track",  "btntext", "winborder"};

// Colours are "#rrggbb" in lower case, as rgb2hex writes them, so equal colours are equal strings.
struct Palette {
    std::array<std::string, ROLE_COUNT> colours;

    const std::string& operator[](Role r) const { return colours[static_cast<std::size_t>(r)]; }
    std::string& operator[](Role r) { return colours[static_cast<std::size_t>(r)]; }
    // nullptr for a name that is not a role.
    const std::string* find(std::string_view role) const;
    bool operator==(const Palette&) const = default;
};

// "light" and "dark".
extern const std::map<std::string, Palette, std::less<>> THEMES;

std::array<int, 3> hex2rgb(std::string_view h);
std::string rgb2hex(double r, double g, double b);
std::string mix(std::string_view a, std::string_view b, double t);
// Every role of a blended towards b.
Palette mix(const Palette& a, const Palette& b, double t);

} // namespace vorn
