#pragma once
// The section of the loaded media to download, in whole seconds.
#include <optional>
#include <utility>

namespace vorn {

// Nothing when the whole media is wanted (no length, or both handles at the ends); otherwise (start, end)
// in whole seconds, rounded half to even, 0 <= start < end, the end never past the media's whole seconds.
// The seconds are long long: whole seconds of any real length fit, where an int would end at 68 years.
// A length that is not a positive number or beyond MAX_SIZE (base/numeric.h) counts as no length.
// Handles may hold any value; one that is not a number gives nothing.
std::optional<std::pair<long long, long long>> cut_range(double duration, double start, double end);

} // namespace vorn
