/*
 * Gathers environment variables and Qt's standard locations into a PathEnv, has compute_paths()
 * derive the folders from it, and keeps the result in one process-wide object.
 */
#include "base/paths.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>

#include "base/env.h"
#include "base/platform.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

// Holds empty paths until init_paths() or set_paths() fills it, so one of them must run before
// paths() is read.
AppPaths g_paths;

} // namespace

void init_paths() {
    PathEnv e;
    e.windows = BUILT_FOR_WINDOWS;
    e.appdata = env_value("APPDATA");
    e.local_appdata = env_value("LOCALAPPDATA");
    e.xdg_config_home = env_value("XDG_CONFIG_HOME");
    e.xdg_data_home = env_value("XDG_DATA_HOME");
    e.home = env_value("HOME");
    QString dl = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!dl.isEmpty())
        e.download_dir = dl.toStdString(); // UTF-8
    g_paths = compute_paths(fs::path(QCoreApplication::applicationDirPath().toStdU16String()), e);
}

const AppPaths& paths() {
    return g_paths;
}

void set_paths(const AppPaths& p) {
    g_paths = p;
}

} // namespace vorn
