#pragma once
// Text helpers shared by every layer: UTF-8 aware cutting and trimming, ASCII case folding, and paths
// to and from UTF-8 text.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// White space trimmed at both ends (ASCII white space: the only kind the engine and the boxes produce).
std::string_view trim(std::string_view s);

// The number of Unicode code points of UTF-8 text.
std::size_t code_points(std::string_view s);

// The first n Unicode code points of UTF-8 text (all of it when shorter).
std::string first_code_points(std::string_view s, std::size_t n);

// The code point of the strict UTF-8 sequence at s[i], i moved past it; or nothing, with i moved one byte
// on, for anything else (an overlong form, an encoded surrogate, a value past U+10FFFF, a stray
// continuation byte, a sequence cut short).
std::optional<char32_t> next_utf8(std::string_view s, std::size_t& i);

// ASCII letters lower-cased; other bytes, UTF-8 sequences included, are kept.
std::string ascii_lower(std::string_view s);

// A path from UTF-8 text on every platform.
std::filesystem::path utf8_path(const std::string& s);
std::string path_text(const std::filesystem::path& p);

} // namespace vorn

// The QString conversions belong with the text helpers for every Qt library; the Windows tests build the
// Qt-free files without Qt (VORN_QT_FREE).
#ifndef VORN_QT_FREE
#include "base/qtext.h"
#endif
