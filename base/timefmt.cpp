/*
 * Reduces a length to whole seconds, then splits it by division: 3725.9 becomes 3725, so h is 1
 * and rem 125, giving "1:02:05".
 */
#include "base/timefmt.h"

#include <cmath>
#include <cstdio>

namespace vorn {

std::string fmt_time(std::optional<double> sec) {
    double v = sec.value_or(0.0);
    // Stays 0 for infinities and NaN; the cap below keeps the cast in range.
    long long s = 0;
    if (std::isfinite(v) && v > 0)
        s = v >= 9.0e15 ? 9'000'000'000'000'000LL : static_cast<long long>(std::trunc(v));
    long long h = s / 3600;
    long long rem = s % 3600;
    char buf[64];
    if (h > 0)
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", h, rem / 60, rem % 60);
    else
        std::snprintf(buf, sizeof buf, "%lld:%02lld", rem / 60, rem % 60);
    return buf;
}

} // namespace vorn
