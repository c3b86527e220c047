#include "base/cutrange.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace vorn {

std::optional<std::pair<double, double>> cut_seconds(double duration, double start, double end) {
    const std::optional<double> length = to_size(duration);
    if (!length || *length == 0)
        return std::nullopt;
    // Worked in doubles: every whole number up to the largest length is exact there, and a handle of any
    // size is clamped before it is converted.
    const double last = std::trunc(*length);
    double s = std::max(nearest_even(start), 0.0);
    const double e = std::max(std::min(nearest_even(end), last), 0.0);
    if (std::isnan(s) || std::isnan(e))
        return std::nullopt;
    // Rounding both handles (11.5 -> 12, 12.5 -> 12) or cutting the end back to the whole seconds can
    // leave nothing between them; the handles stood at least a second apart, so keep that second and
    // the end the user chose.
    if (e <= s)
        s = std::max(e - 1, 0.0);
    return std::pair{s, e};
}

std::optional<std::pair<long long, long long>> cut_range(double duration, double start, double end) {
    const auto secs = cut_seconds(duration, start, end);
    if (!secs || secs->first >= secs->second)
        return std::nullopt;
    const auto [s, e] = *secs;
    if (s == 0 && e >= std::trunc(duration))
        return std::nullopt;
    return std::pair{static_cast<long long>(s), static_cast<long long>(e)};
}

} // namespace vorn
