/*
 * Checks how compute_paths turns the program's folder and a PathEnv into an AppPaths. The tests
 * fill in the PathEnv by hand and use a temporary folder as the program's, so the expected paths
 * do not depend on the user's own settings. The first test keeps changing one linux_env, so the
 * order of its steps matters.
 */
#include <gtest/gtest.h>

#include "base/paths.h"
#include "base/text.h"
#include "tests/support/tempdir.h"

using namespace vorn;
namespace fs = std::filesystem;

TEST(Paths, FoldersFollowThePlatformRules) {
    vorn::test::TempDir app;
    // Absolute folders on this platform: "/home/u" here, "C:/home/u" on Windows.
    const fs::path r = app.path().root_path();
    const auto abs = [&](const char* rel) { return path_text(r / rel); };
    PathEnv linux_env;
    linux_env.home = abs("home/u");
    linux_env.download_dir = abs("home/u/Downloads");
    AppPaths p = compute_paths(app.path(), linux_env);
    EXPECT_EQ(p.settings, r / "home/u/.config/VevaRoziduraro/settings.json");
    EXPECT_EQ(p.ffmpeg_dir, app.path() / "ffmpeg"); // writable beside the program
    EXPECT_EQ(p.ffmpeg_exe, app.path() / "ffmpeg" / FFMPEG_NAME);
    EXPECT_EQ(p.default_outdir, r / "home/u/Downloads");
    EXPECT_EQ(p.icon_path, app.path() / "icon.ico");
    EXPECT_EQ(p.engine_dir, r / "home/u/.local/share/VevaRoziduraro/engine");
    linux_env.xdg_data_home = abs("data");
    EXPECT_EQ(compute_paths(app.path(), linux_env).engine_dir, r / "data/VevaRoziduraro/engine");

    linux_env.xdg_config_home = abs("cfg");
    EXPECT_EQ(compute_paths(app.path(), linux_env).settings_dir, r / "cfg/VevaRoziduraro");
    // The XDG rules call for absolute paths, so a relative one counts as unset and the folder
    // under home is used again.
    linux_env.xdg_config_home = "relative/ignored";
    EXPECT_EQ(compute_paths(app.path(), linux_env).settings_dir, r / "home/u/.config/VevaRoziduraro");
    // Once appdata is set, it is used ahead of the folder under home.
    linux_env.appdata = abs("roaming");
    EXPECT_EQ(compute_paths(app.path(), linux_env).settings_dir, r / "roaming/VevaRoziduraro");

    // With no folders given, settings and downloads both land beside the program.
    PathEnv bare;
    EXPECT_EQ(compute_paths(app.path(), bare).settings_dir, app.path() / "VevaRoziduraro");
    EXPECT_EQ(compute_paths(app.path(), bare).default_outdir, app.path() / "downloads");

    PathEnv win;
    win.windows = true;
    // With windows set, download_dir does not change the result, and the engine sits directly in
    // the program's folder.
    win.download_dir = "/ignored";
    EXPECT_EQ(compute_paths(app.path(), win).settings_dir, app.path() / "VevaRoziduraro");
    EXPECT_EQ(compute_paths(app.path(), win).default_outdir, app.path() / "downloads");
    EXPECT_EQ(compute_paths(app.path(), win).engine_dir, app.path() / "engine");
}

TEST(Paths, InstalledResourcesAreFoundUnderShare) {
    vorn::test::TempDir root;
    fs::create_directories(root / "bin");
    fs::create_directories(root / "share" / "vorn-downloader");
    vorn::test::write_file(root / "share" / "vorn-downloader" / "icon.ico", "x");
    // There is no icon in bin, so it is found in the share folder next to bin. Path comparison
    // goes by the text, so the result must contain no ".." step.
    AppPaths p = compute_paths(root / "bin", PathEnv{});
    EXPECT_EQ(p.icon_path, root / "share" / "vorn-downloader" / "icon.ico");
}
