#pragma once
// Colour arithmetic on "#rrggbb" text, free of Qt so the window-system rules can use it on every platform.
#include <array>
#include <string>
#include <string_view>

namespace vorn {

// The three channels of "#rrggbb" (the '#' optional); missing or bad digits count as 0.
std::array<int, 3> hex2rgb(std::string_view h);
// Each channel rounded half to even, then clamped to 0..255; lower case.
std::string rgb2hex(double r, double g, double b);
// The colour t of the way from a to b.
std::string mix(std::string_view a, std::string_view b, double t);
// One channel as rgb2hex writes it.
int colour_channel(double v);

} // namespace vorn
