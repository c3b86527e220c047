#pragma once
// Number conversions every layer shares. The engine and the sites report numbers of any size and sign,
// so nothing from them is cast directly: a conversion either saturates (a drawing position, where the
// nearest representable value is the right answer) or says that the value is out of range, which the
// caller treats exactly like a missing value.
#include <optional>

namespace vorn {

// v as an int, clamped to int's range; NaN gives 0.
int saturate_int(double v);

// The nearest int, a half to the even neighbour (2.5 -> 2, 3.5 -> 4), saturating like saturate_int.
int round_half_even(double v);

// The nearest whole number, a half to the even neighbour, still as a double; NaN and infinities are
// returned as they are.
double nearest_even(double v);

// The whole part of v (towards zero) when it fits an int; nothing for NaN, infinities and values beyond
// int's range.
std::optional<int> to_int(double v);

// The largest amount to_size accepts: 2^53, up to which every whole number is exact in a double. No
// real size in bytes, bitrate or length in seconds comes near it, and its "%.0f" text has 16 digits.
inline constexpr double MAX_SIZE = 9007199254740992.0;

// v as an amount that cannot be negative (a size, a bitrate, a length): nothing unless v is finite,
// at least 0 and at most MAX_SIZE.
std::optional<double> to_size(double v);

// v as a percentage: clamped to 0..100, NaN gives 0.
double to_percent(double v);

} // namespace vorn
