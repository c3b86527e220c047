#pragma once
// The window's configuration for a test: every folder in one temporary folder, no update check, and a
// full-height work area (the offscreen platform's own screen is too short for the window's natural layout).
#include <QRect>

#include "app/window/mainwindow.h"
#include "base/paths.h"

namespace vorn::test {

inline AppConfig temp_app_config(const AppPaths& p) {
    AppConfig cfg;
    cfg.settings_file = p.settings;
    cfg.app_dir = p.app_dir;
    cfg.default_outdir = p.default_outdir;
    cfg.check_updates = false;
    cfg.work_area = [](QWidget*) { return QRect(0, 0, 1920, 1040); };
    return cfg;
}

} // namespace vorn::test
