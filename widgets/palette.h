#pragma once
// The fifteen colour roles, the two themes, and the colour arithmetic (colour.h) on them that every
// control derives its colours with.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include <QColor>

#include "widgets/colour.h"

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

// Opaque colours, one per role, so a paint reads them as they are.
struct Palette {
    std::array<QColor, ROLE_COUNT> colours;

    const QColor& operator[](Role r) const { return colours[static_cast<std::size_t>(r)]; }
    QColor& operator[](Role r) { return colours[static_cast<std::size_t>(r)]; }
    bool operator==(const Palette&) const = default;
};

// "light" and "dark".
extern const std::map<std::string, Palette, std::less<>> THEMES;

// Literals would convert to QColor as readily as to text; they mean text.
inline std::string mix(const char* a, const char* b, double t) {
    return mix(std::string_view(a), std::string_view(b), t);
}
// The same blend as the text form, channel by channel with the same rounding, so a colour blended either
// way is the same colour.
QColor mix(const QColor& a, const QColor& b, double t);
// Every role of a blended towards b.
Palette mix(const Palette& a, const Palette& b, double t);
// "#rrggbb" in lower case, for the caches keyed by colour text (glyphs, brand tiles).
std::string hex(const QColor& c);

} // namespace vorn
