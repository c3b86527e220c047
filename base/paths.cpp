#include "base/paths.h"

#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "base/text.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

// The environment's values are UTF-8; a plain std::string would be read in the ANSI code page on
// Windows, which sends "J\u00f6rg" to another user's "Jorg" folder or to "????".
fs::path dir_value(const std::string& v) {
    return utf8_path(v);
}

bool usable_dir_value(const std::optional<std::string>& v) {
    return v && !v->empty() && dir_value(*v).is_absolute();
}

bool can_write_into(const fs::path& dir) {
    std::error_code ec;
    fs::path probe = dir;
    // The folder itself may not exist yet; what matters is whether it could be made or written.
    while (!fs::exists(probe, ec) && probe.has_parent_path() && probe != probe.parent_path())
        probe = probe.parent_path();
    if (!fs::exists(probe, ec))
        return false;
#ifdef _WIN32
    // Permissions on Windows are lists of rules that only the attempt itself answers truthfully (a
    // folder under Program Files reads as writable and refuses the file).
    const fs::path file = probe / (L".vorn-write-probe-" + std::to_wstring(GetCurrentProcessId()));
    HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(h);
    return true;
#else
    return ::access(probe.c_str(), W_OK) == 0;
#endif
}

} // namespace

AppPaths compute_paths(const fs::path& app_dir, const PathEnv& e) {
    AppPaths p;
    p.app_dir = app_dir;

    // Resources sit beside the program in a build tree, under share/ when installed.
    p.res_dir = app_dir;
    std::error_code ec;
    if (!fs::exists(app_dir / "icon.ico", ec)) {
        fs::path shared = app_dir.parent_path() / "share" / "vorn-downloader";
        if (fs::exists(shared / "icon.ico", ec))
            p.res_dir = shared;
    }
    p.icon_path = p.res_dir / "icon.ico";

    if (e.appdata && !e.appdata->empty())
        p.settings_dir = dir_value(*e.appdata) / SETTINGS_FOLDER;
    else if (e.windows)
        p.settings_dir = app_dir / SETTINGS_FOLDER;
    else if (usable_dir_value(e.xdg_config_home))
        p.settings_dir = dir_value(*e.xdg_config_home) / SETTINGS_FOLDER;
    else if (usable_dir_value(e.home))
        p.settings_dir = dir_value(*e.home) / ".config" / SETTINGS_FOLDER;
    else
        p.settings_dir = app_dir / SETTINGS_FOLDER;
    p.settings = p.settings_dir / "settings.json";

    // Beside the program where that can be written; an installed program (Program Files, /usr) keeps
    // it in the user's own data folder instead.
    p.ffmpeg_dir = app_dir / "ffmpeg";
    if (!can_write_into(p.ffmpeg_dir)) {
        if (e.windows && usable_dir_value(e.local_appdata))
            p.ffmpeg_dir = dir_value(*e.local_appdata) / SETTINGS_FOLDER / "ffmpeg";
        else if (!e.windows && usable_dir_value(e.xdg_data_home))
            p.ffmpeg_dir = dir_value(*e.xdg_data_home) / SETTINGS_FOLDER / "ffmpeg";
        else if (!e.windows && usable_dir_value(e.home))
            p.ffmpeg_dir = dir_value(*e.home) / ".local" / "share" / SETTINGS_FOLDER / "ffmpeg";
    }
    p.ffmpeg_exe = p.ffmpeg_dir / FFMPEG_NAME;
    p.ffprobe_exe = p.ffmpeg_dir / FFPROBE_NAME;

    if (e.windows) {
        p.engine_dir = app_dir / "engine";
        if (!can_write_into(p.engine_dir) && usable_dir_value(e.local_appdata))
            p.engine_dir = dir_value(*e.local_appdata) / SETTINGS_FOLDER / "engine";
    } else if (usable_dir_value(e.xdg_data_home)) {
        p.engine_dir = dir_value(*e.xdg_data_home) / SETTINGS_FOLDER / "engine";
    } else if (usable_dir_value(e.home)) {
        p.engine_dir = dir_value(*e.home) / ".local" / "share" / SETTINGS_FOLDER / "engine";
    } else {
        p.engine_dir = app_dir / "engine";
    }

    const bool have_downloads = e.download_dir && !e.download_dir->empty();
    if (e.windows && (can_write_into(app_dir / "downloads") || !have_downloads))
        p.default_outdir = app_dir / "downloads";
    else if (have_downloads)
        p.default_outdir = dir_value(*e.download_dir);
    else
        p.default_outdir = app_dir / "downloads";
    return p;
}

} // namespace vorn
