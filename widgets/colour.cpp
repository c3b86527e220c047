/*
 * Blends colours by parsing hex text into integer channels, interpolating each as a double and
 * formatting the result, so rounding happens once, on the way out.
 */
#include "widgets/colour.h"

#include <algorithm>
#include <cstdio>

#include "base/numeric.h"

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

} // namespace

int colour_channel(double v) {
    return std::clamp(round_half_even(v), 0, 255);
}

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
    // Seven characters and the terminating null; the clamp in colour_channel holds each channel to
    // two digits, so the text fits exactly.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", colour_channel(r), colour_channel(g), colour_channel(b));
    return buf;
}

std::string mix(std::string_view a, std::string_view b, double t) {
    auto ca = hex2rgb(a);
    auto cb = hex2rgb(b);
    // Halfway from 00 to ff is 127.5, which rounds to the even 128 and is written 80.
    return rgb2hex(ca[0] + (cb[0] - ca[0]) * t, ca[1] + (cb[1] - ca[1]) * t, ca[2] + (cb[2] - ca[2]) * t);
}

} // namespace vorn
