#pragma once
// Small helpers shared by every test folder: temporary folders and whole-file I/O.
#include <filesystem>
#include <string>

namespace vorn::test {

// A fresh folder removed (with its contents) when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& p);
void write_file(const std::filesystem::path& p, const std::string& bytes);

// The repository's root folder, fixed at build time.
std::filesystem::path source_dir();

} // namespace vorn::test
