#pragma once
// What the fuzz targets share: the input as text, as JSON, and as a file of its own.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <optional>

#include <nlohmann/json.hpp>

#include "base/json.h"

namespace vorn::fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The bytes as the readers receive them: through the program's bounded reader, null when it refuses them.
inline nlohmann::json json_of(std::string_view bytes) {
    std::optional<nlohmann::json> j = parse_bounded(bytes);
    return j ? std::move(*j) : nlohmann::json(nullptr);
}

// A folder of this process's own under the temporary folder, made once and reused for every input.
std::filesystem::path scratch_dir();

// Writes bytes to a file in scratch_dir() and returns its path.
std::filesystem::path write_input(const std::string& name, std::string_view bytes);

} // namespace vorn::fuzz
