#pragma once
#include <optional>
#include <string>

namespace vorn {

// Seconds as "m:ss", or "h:mm:ss" from one hour up; truncated, negatives and missing as 0.
std::string fmt_time(std::optional<double> sec);

} // namespace vorn
