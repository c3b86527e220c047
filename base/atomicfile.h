#pragma once
// Replacing a small file so that a reader, a crash or a power cut sees either the old content or the
// new, never a mixture: the bytes go to a temporary file beside it, are made durable, and the temporary
// file is renamed over the old one. No Qt here: the Windows build of this file runs under Wine in tests.
#include <filesystem>
#include <string_view>

namespace vorn {

// False when anything failed; then the old file is as it was and no temporary file is left behind.
bool write_file_atomically(const std::filesystem::path& file, std::string_view bytes);

} // namespace vorn
