#include "base/paths.h"

#include <cstdlib>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "base/env.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>

namespace vorn {

namespace fs = std::filesystem;

namespace {

AppPaths g_paths;

bool usable_dir_value(const std::optional<std::string>& v) {
    return v && !v->empty() && fs::path(*v).is_absolute();
}

bool can_write_into(const fs::path& dir) {
#ifdef _WIN32
    (void)dir;
    return true;
#else
    std::error_code ec;
    fs::path probe = dir;
    // The folder itself may not exist yet; what matters is whether it could be made or written.
    while (!fs::exists(probe, ec) && probe.has_parent_path() && probe != probe.parent_path())
        probe = probe.parent_path();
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
        p.settings_dir = fs::path(*e.appdata) / SETTINGS_FOLDER;
    else if (e.windows)
        p.settings_dir = app_dir / SETTINGS_FOLDER;
    else if (usable_dir_value(e.xdg_config_home))
        p.settings_dir = fs::path(*e.xdg_config_home) / SETTINGS_FOLDER;
    else if (usable_dir_value(e.home))
        p.settings_dir = fs::path(*e.home) / ".config" / SETTINGS_FOLDER;
    else
        p.settings_dir = app_dir / SETTINGS_FOLDER;
    p.settings = p.settings_dir / "settings.json";

    p.ffmpeg_dir = app_dir / "ffmpeg";
    if (!e.windows && !can_write_into(p.ffmpeg_dir)) {
        if (usable_dir_value(e.xdg_data_home))
            p.ffmpeg_dir = fs::path(*e.xdg_data_home) / SETTINGS_FOLDER / "ffmpeg";
        else if (usable_dir_value(e.home))
            p.ffmpeg_dir = fs::path(*e.home) / ".local" / "share" / SETTINGS_FOLDER / "ffmpeg";
    }
    p.ffmpeg_exe = p.ffmpeg_dir / FFMPEG_NAME;
    p.ffprobe_exe = p.ffmpeg_dir / FFPROBE_NAME;

    if (e.windows) {
        p.engine_dir = app_dir / "engine";
        if (!can_write_into(p.engine_dir) && usable_dir_value(e.localappdata))
            p.engine_dir = fs::path(*e.localappdata) / SETTINGS_FOLDER / "engine";
    } else if (usable_dir_value(e.xdg_data_home)) {
        p.engine_dir = fs::path(*e.xdg_data_home) / SETTINGS_FOLDER / "engine";
    } else if (usable_dir_value(e.home)) {
        p.engine_dir = fs::path(*e.home) / ".local" / "share" / SETTINGS_FOLDER / "engine";
    } else {
        p.engine_dir = app_dir / "engine";
    }

    if (e.windows || !e.download_dir || e.download_dir->empty())
        p.default_outdir = app_dir / "downloads";
    else
        p.default_outdir = fs::path(*e.download_dir);
    return p;
}

void init_paths() {
    PathEnv e;
#ifdef _WIN32
    e.windows = true;
#endif
    e.appdata = env_value("APPDATA");
    e.xdg_config_home = env_value("XDG_CONFIG_HOME");
    e.xdg_data_home = env_value("XDG_DATA_HOME");
    e.localappdata = env_value("LOCALAPPDATA");
    e.home = env_value("HOME");
    QString dl = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!dl.isEmpty())
        e.download_dir = dl.toStdString();
    g_paths = compute_paths(fs::path(QCoreApplication::applicationDirPath().toStdU16String()), e);
}

const AppPaths& paths() {
    return g_paths;
}

void set_paths(const AppPaths& p) {
    g_paths = p;
}

} // namespace vorn
