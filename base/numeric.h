#pragma once
// Number conversions every layer shares. The engine and the sites report numbers of any size, so a
// conversion to int saturates instead of overflowing.
namespace vorn {

// v as an int, clamped to int's range; NaN gives 0.
int saturate_int(double v);

// The nearest int, a half to the even neighbour (2.5 -> 2, 3.5 -> 4), saturating like saturate_int.
int round_half_even(double v);

} // namespace vorn
