#pragma once
// The program's folders and files, fixed once at start-up.
#include <filesystem>
#include <optional>
#include <string>

namespace vorn {

#ifdef _WIN32
inline constexpr const char* FFMPEG_NAME = "ffmpeg.exe";
inline constexpr const char* FFPROBE_NAME = "ffprobe.exe";
#else
inline constexpr const char* FFMPEG_NAME = "ffmpeg";
inline constexpr const char* FFPROBE_NAME = "ffprobe";
#endif

inline constexpr const char* SETTINGS_FOLDER = "VevaRoziduraro";

struct AppPaths {
    std::filesystem::path app_dir;      // APP_DIR: folder of the running executable
    std::filesystem::path res_dir;      // RES_DIR: resource files
    std::filesystem::path icon_path;    // ICON_PATH
    std::filesystem::path ffmpeg_dir;   // FFMPEG_DIR
    std::filesystem::path ffmpeg_exe;   // FFMPEG_EXE
    std::filesystem::path ffprobe_exe;  // FFPROBE_EXE
    std::filesystem::path settings_dir; // SETTINGS_DIR
    std::filesystem::path settings;     // SETTINGS
    std::filesystem::path engine_dir;   // the yt-dlp (and Deno) the program keeps current
    std::filesystem::path default_outdir;
};

// What the folders are derived from, read from the environment by init_paths().
struct PathEnv {
    // Each a UTF-8 folder name, as env_value() gives it.
    std::optional<std::string> appdata;         // APPDATA
    std::optional<std::string> local_appdata;   // LOCALAPPDATA: the per-user local data folder on Windows
    std::optional<std::string> xdg_config_home; // per-user configuration folder, when set
    std::optional<std::string> xdg_data_home;   // per-user data folder, when set
    std::optional<std::string> home;
    std::optional<std::string> download_dir; // the user's download folder, when known
    bool windows = false;
};

// APPDATA wins for the settings; elsewhere the per-user configuration folder, and APP_DIR only as a last
// resort. ffmpeg goes beside the program when that folder can be written, else under the per-user data
// folder; on Windows downloads likewise fall back from APP_DIR to the user's download folder. Qt-free, so
// its Windows build runs under Wine in tests; init_paths() (paths_init.cpp) feeds it from Qt.
// The engine folder is under the per-user data folder; on Windows beside the program where that can be
// written, else under the per-user local data folder.
AppPaths compute_paths(const std::filesystem::path& app_dir, const PathEnv& env);

// Reads the environment and the executable's location; needs the application object.
void init_paths();
const AppPaths& paths();
// Tests point every folder at temporary ones.
void set_paths(const AppPaths& p);

} // namespace vorn
