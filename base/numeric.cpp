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

int round_half_even(double v) {
    // Not std::nearbyint: it follows the floating-point rounding mode, which a library may have changed.
    double f = std::floor(v);
    const double d = v - f;
    if (d > 0.5 || (d == 0.5 && std::fmod(f, 2.0) != 0.0))
        f += 1.0;
    return saturate_int(f);
}

} // namespace vorn
