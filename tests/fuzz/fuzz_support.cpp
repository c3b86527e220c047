#include "tests/fuzz/fuzz_support.h"

#include <fstream>
#include <stdexcept>

#include <unistd.h>

namespace vorn::fuzz {

namespace fs = std::filesystem;

namespace {

// Removed when the process ends normally; a crash leaves it for a look at the input that caused it.
struct Scratch {
    fs::path dir = fs::temp_directory_path() / ("vorn-fuzz-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(dir); }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

} // namespace

fs::path scratch_dir() {
    static const Scratch s;
    return s.dir;
}

fs::path write_input(const std::string& name, std::string_view bytes) {
    const fs::path p = scratch_dir() / name;
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + p.string());
    return p;
}

} // namespace vorn::fuzz
