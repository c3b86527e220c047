#pragma once
// What a program answered for --version, remembered per file so that a normal start runs no child: a
// record holds while the file keeps its path, size and modification time, and any change to the file
// (an update, a reinstall) makes it ask again. Not thread-safe: one owner at a time. Nothing here throws.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

// Runs program with args, no shell, its output read whole; the output when it exited 0 within timeout,
// else nothing (a child still running then is killed).
std::optional<std::string> program_output(const std::filesystem::path& program,
                                          const std::vector<std::string>& args,
                                          std::chrono::milliseconds timeout);

class VersionRecords {
public:
    // Reads file; a missing or unreadable file is an empty record set.
    explicit VersionRecords(std::filesystem::path file = {});

    // The recorded answer for the file as it is now: a version, an empty text for a file that gave none,
    // or nothing when there is no record or the file has changed since.
    std::optional<std::string> find(const std::filesystem::path& program) const;
    void put(const std::filesystem::path& program, const std::string& version);
    // Writes the set when it has changed, replacing the file at once (never a half-written one).
    void save();

private:
    struct Entry {
        std::string path;
        std::uintmax_t size = 0;
        std::int64_t mtime = 0;
        std::string version;
    };
    std::filesystem::path file_;
    std::vector<Entry> entries_;
    bool dirty_ = false;
};

} // namespace vorn
