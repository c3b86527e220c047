// The ffmpeg release archive after its digest has matched: the unpacking must hold against any ZIP,
// since the digest fixed at build time only vouches for the archive the build was made with.
#include <cstddef>
#include <cstdint>
#include <system_error>

#include "engine/upkeep/ffmpeg.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path archive = vorn::fuzz::write_input("ffmpeg.zip", vorn::fuzz::text(data, size));
    const fs::path dir = vorn::fuzz::scratch_dir() / "ffmpeg";
    fs::create_directories(dir);
    // A cap far below the real one keeps a bomb from filling the disk while fuzzing.
    (void)vorn::unpack_ffmpeg(archive, dir, 64 * 1024 * 1024);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
