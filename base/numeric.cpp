#include "base/numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorn {

int saturate_int(double v) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(v, lo, hi));
}

double nearest_even(double v) {
    if (!std::isfinite(v))
        return v;
    // Not std::nearbyint: it follows the floating-point rounding mode, which a library may have changed.
    double f = std::floor(v);
    const double d = v - f;
    if (d > 0.5 || (d == 0.5 && std::fmod(f, 2.0) != 0.0))
        f += 1.0;
    return f;
}

int round_half_even(double v) {
    return saturate_int(nearest_even(v));
}

std::optional<int> to_int(double v) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    // Tested on the double before converting: a conversion out of range is undefined.
    const double t = std::trunc(v);
    if (!(t >= lo && t <= hi)) // also false for NaN
        return std::nullopt;
    return static_cast<int>(t);
}

std::optional<double> to_size(double v) {
    if (!(v >= 0 && v <= MAX_SIZE)) // also false for NaN
        return std::nullopt;
    return v;
}

double to_percent(double v) {
    return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 100.0);
}

} // namespace vorn
