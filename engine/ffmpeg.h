#pragma once
// Finding ffmpeg and ffprobe, fetching them once when absent, and naming their folder in an engine
// environment. Everything here runs on worker threads.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/engineenv.h"

namespace vorn {

struct FfmpegConfig {
    FfmpegConfig(); // defaults: the program's ffmpeg folder and the archive URL and digest of this build
    std::filesystem::path dir; // FFMPEG_DIR
    std::string url;           // archive URL; empty means no download is configured
    std::string sha256;        // expected digest of the archive, hex, any letter case
    std::chrono::milliseconds timeout{std::chrono::seconds(180)}; // connection and each read
    std::filesystem::path ca_file; // certificates to trust instead of the system store; verification stays on

    std::filesystem::path ffmpeg_exe() const;  // FFMPEG_EXE
    std::filesystem::path ffprobe_exe() const; // FFPROBE_EXE
    std::filesystem::path archive() const;     // "ffmpeg.zip" in dir; exists only while a fetch runs
};

using StatusFn = std::function<void(const std::string& text)>;

// The path of a usable ffmpeg: the pair in cfg.dir first, else a pair found on PATH (ffmpeg's path is
// returned). Only existence is tested; nothing is run or changed.
std::optional<std::filesystem::path> have_ffmpeg(const FfmpegConfig& cfg = {});

// Downloads, verifies and unpacks the two programs into cfg.dir; returns cfg.ffmpeg_exe() when both
// exist afterwards. Status texts go to status on the calling thread.
std::optional<std::filesystem::path> fetch_ffmpeg(const StatusFn& status, const FfmpegConfig& cfg = {});

// env with its ffmpeg folder filled from have_ffmpeg(cfg) when it names none; unchanged when no usable
// ffmpeg is found. Only existence is tested, as in have_ffmpeg.
EngineEnv engine_env_with_ffmpeg(EngineEnv env = {}, const FfmpegConfig& cfg = {});

// The full path of a program on a search path, as the platform's command processor finds it: each
// non-empty entry of path_value in order, trying the extensions of pathext_value (Windows) or requiring
// an executable regular file (POSIX). Exposed for tests; have_ffmpeg reads PATH and PATHEXT itself.
std::optional<std::filesystem::path> find_on_path(const std::string& name, const std::string& path_value,
                                                  const std::string& pathext_value = {});

} // namespace vorn
