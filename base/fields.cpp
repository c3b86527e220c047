/*
 * Reads typed values from JSON records: the readers check for an object, find the key and test the
 * type before converting, so a wrong shape gives a default instead of an exception.
 */
#include "base/fields.h"

#include <cmath>

#include "base/numeric.h"

namespace vorn {

double num_field(const nlohmann::json& rec, const char* key) {
    if (!rec.is_object())
        return 0;
    const auto it = rec.find(key);
    if (it == rec.end() || !it->is_number())
        return 0;
    const double v = it->get<double>();
    return std::isfinite(v) ? v : 0;
}

std::optional<int> height_field(const nlohmann::json& rec) {
    const std::optional<int> h = to_int(num_field(rec, "height"));
    // A missing height arrives here as num_field's 0 and becomes nothing.
    if (!h || *h < 1)
        return std::nullopt;
    return h;
}

std::string text_field(const nlohmann::json& rec, const char* key) {
    if (!rec.is_object())
        return {};
    const auto it = rec.find(key);
    return it != rec.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

} // namespace vorn
