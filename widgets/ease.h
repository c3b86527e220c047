#pragma once

namespace vorn {

// One coordinate of the cubic Bezier from 0 to 1 whose inner control points have coordinates a and b.
double bez(double t, double a, double b);

// Eased progress of linear progress x on the curve (0,0) (x1,y1) (x2,y2) (1,1), solved by 20 bisections.
double ease(double x, double x1 = 0.22, double y1 = 1.0, double x2 = 0.36, double y2 = 1.0);

} // namespace vorn
