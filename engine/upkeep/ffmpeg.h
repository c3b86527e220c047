#pragma once
// Finding ffmpeg and ffprobe, fetching them once when absent, and naming their folder in an engine
// environment. Everything here runs on worker threads.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/pathsearch.h"
#include "engine/core/engineenv.h"

namespace vorn {

// The most the two programs may unpack to together. A real build is about 200 MB; anything near this is
// an archive built to fill the disk.
inline constexpr std::uint64_t MAX_FFMPEG_UNPACKED = std::uint64_t{1} << 30;

struct FfmpegConfig {
    FfmpegConfig(); // defaults: the program's ffmpeg folder and the archive URL and digest of this build
    std::filesystem::path dir; // FFMPEG_DIR
    std::string url;           // archive URL; empty means no download is configured
    std::string sha256;        // expected digest of the archive, hex, any letter case
    std::chrono::milliseconds timeout{std::chrono::seconds(180)}; // connection and each read
    std::filesystem::path ca_file; // certificates to trust instead of the system store; verification stays on
    std::uint64_t max_unpacked = MAX_FFMPEG_UNPACKED;

    std::filesystem::path ffmpeg_exe() const;  // FFMPEG_EXE
    std::filesystem::path ffprobe_exe() const; // FFPROBE_EXE
    std::filesystem::path archive() const;     // "ffmpeg.zip" in dir; exists only while a fetch runs
};

using StatusFn = std::function<void(const std::string& text)>;

// The path of a usable ffmpeg: the pair in cfg.dir first, else a pair found on PATH (ffmpeg's path is
// returned). Each must be a non-empty regular file that may be run; nothing is run or changed.
std::optional<std::filesystem::path> have_ffmpeg(const FfmpegConfig& cfg = {});

// Downloads, verifies and unpacks the two programs into cfg.dir; returns cfg.ffmpeg_exe() when both
// exist afterwards. Status texts go to status on the calling thread.
std::optional<std::filesystem::path> fetch_ffmpeg(const StatusFn& status, const FfmpegConfig& cfg = {});

// Unpacks the two programs of the ZIP at archive into dir, the step of fetch_ffmpeg after the digest
// check: nothing when both are in place, else the reason in the words the status line shows after
// "ffmpeg download failed: ". Both programs must be in the archive and together no larger than
// max_unpacked; on any failure neither program is written or replaced.
std::optional<std::string> unpack_ffmpeg(const std::filesystem::path& archive,
                                         const std::filesystem::path& dir,
                                         std::uint64_t max_unpacked = MAX_FFMPEG_UNPACKED);

// env with its ffmpeg folder filled from have_ffmpeg(cfg) when it names none; unchanged when no usable
// ffmpeg is found. Nothing is run, as in have_ffmpeg.
EngineEnv engine_env_with_ffmpeg(EngineEnv env = {}, const FfmpegConfig& cfg = {});

} // namespace vorn
