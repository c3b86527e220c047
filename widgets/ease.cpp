#include "widgets/ease.h"

namespace vorn {

double bez(double t, double a, double b) {
    const double u = 1.0 - t;
    return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
}

double ease(double x, double x1, double y1, double x2, double y2) {
    if (x <= 0)
        return 0.0;
    if (x >= 1)
        return 1.0;
    // A fixed number of halvings: always the same cost, and the result never leaves 0..1.
    double lo = 0.0, hi = 1.0;
    for (int i = 0; i < 20; ++i) {
        const double mid = (lo + hi) / 2;
        if (bez(mid, x1, x2) < x)
            lo = mid;
        else
            hi = mid;
    }
    return bez((lo + hi) / 2, y1, y2);
}

} // namespace vorn
