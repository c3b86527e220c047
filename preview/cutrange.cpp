#include "preview/cutrange.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorn {

namespace {

// Saturates instead of overflowing: an engine may report an absurd length.
int to_int(double v) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(v, lo, hi));
}

int round_even(double v) {
    return to_int(std::nearbyint(v)); // the default rounding mode sends a half to the even neighbour
}

} // namespace

std::optional<std::pair<int, int>> cut_range(double duration, double start, double end) {
    if (!(duration > 0) || !std::isfinite(duration))
        return std::nullopt;
    const int last = to_int(std::trunc(duration));
    int s = round_even(start);
    int e = std::min(round_even(end), last);
    // Rounding both handles (11.5 -> 12, 12.5 -> 12) or cutting the end back to the whole seconds can
    // leave nothing between them; the handles stood at least a second apart, so keep that second and
    // the end the user chose.
    if (e <= s)
        s = e - 1;
    if (s < 0 && e <= 0)
        return std::nullopt;
    if (s <= 0 && e >= last)
        return std::nullopt;
    return std::pair{s, e};
}

} // namespace vorn
