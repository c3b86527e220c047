#pragma once
// The program's folders pointed at one temporary folder, for tests and benchmarks that build the window.
#include "base/paths.h"
#include "tests/support/tempdir.h"

namespace vorn::test {

inline AppPaths temp_app_paths(const TempDir& dir) {
    AppPaths p;
    p.app_dir = p.res_dir = p.settings_dir = dir.path();
    p.icon_path = dir / "icon.ico";
    p.ffmpeg_dir = dir / "ffmpeg";
    p.engine_dir = dir / "engine";
    p.settings = dir / "settings.json";
    p.default_outdir = dir / "downloads";
    return p;
}

} // namespace vorn::test
