// What yt-dlp writes to its error stream when it fails: the first byte picks the way it ended, the rest
// is the stream.
#include <cstddef>
#include <cstdint>

#include "engine/core/runner.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const int exit_code = static_cast<int>(data[0] & 0x7F) - 1;
    const bool crashed = (data[0] & 0x80) != 0;
    (void)vorn::engine_message(vorn::fuzz::text(data + 1, size - 1), exit_code, crashed);
    return 0;
}
