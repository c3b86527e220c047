#pragma once
// The section of the loaded media to download, in whole seconds.
#include <optional>
#include <utility>

namespace vorn {

// The whole seconds the two handles stand for: each rounded half to even, 0 <= start, the end never past
// the media's whole seconds, and a second kept between them when rounding put both on one. The cut uses
// exactly these seconds, so the handles' labels and the preview frame show them too. Nothing for a
// length that is not a positive number or is beyond MAX_SIZE (base/numeric.h), or a handle that is not
// a number; start == end only for media shorter than a second.
std::optional<std::pair<double, double>> cut_seconds(double duration, double start, double end);

// Nothing when the whole media is wanted (no length, or the handles' seconds are both ends); otherwise
// cut_seconds as (start, end) with start < end. The seconds are long long: whole seconds of any real
// length fit, where an int would end at 68 years.
std::optional<std::pair<long long, long long>> cut_range(double duration, double start, double end);

} // namespace vorn
