#include "preview/cutrange.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/numeric.h"

namespace vorn {

std::optional<std::pair<int, int>> cut_range(double duration, double start, double end) {
    if (!(duration > 0) || !std::isfinite(duration))
        return std::nullopt;
    const int last = saturate_int(std::trunc(duration));
    int s = round_half_even(start);
    int e = std::min(round_half_even(end), last);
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
