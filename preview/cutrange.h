#pragma once
// The section of the loaded media to download, in whole seconds.
#include <optional>
#include <utility>

namespace vorn {

// Nothing when the whole media is wanted (no length, or both handles at the ends); otherwise (start, end)
// in whole seconds, rounded half to even, the end never past the media's whole seconds.
std::optional<std::pair<int, int>> cut_range(double duration, double start, double end);

} // namespace vorn
