#pragma once
// Reading fields of the engine's records (media info, formats, progress reports), where a missing, null,
// empty or zero field all count as absent. Every reader of those records goes through these.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vorn {

// A number field, or 0 when missing, null, not a number or not finite.
double num_field(const nlohmann::json& rec, const char* key);

// The 'height' field as a number of pixels: its whole part when that is at least 1 and fits an int;
// nothing otherwise, so a negative, fractional below 1 or absurd height reads as no height at all.
std::optional<int> height_field(const nlohmann::json& rec);

// A text field, or "" when missing, null or not text.
std::string text_field(const nlohmann::json& rec, const char* key);

} // namespace vorn
