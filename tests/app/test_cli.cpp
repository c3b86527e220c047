// The command line as scripts use it: the built program run as a child process without a display, its
// folders in temporary ones, the release channel on a loopback HTTPS server.
#include <filesystem>
#include <string>

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include "tests/support/fake_release.h"
#include "tests/support/tempdir.h"

using vorn::test::FakeRelease;

namespace fs = std::filesystem;

namespace {

// A status of -1 stands for a child that crashed, so it cannot be mistaken for the exit codes 0
// and 1 that the tests expect.
struct ChildRun {
    int status = -1;
    std::string out, err;
};

// googletest builds a new fixture for each test, so each starts with empty folders and its own
// release server. The runs within one test share both, which is how a later run finds the engine
// an earlier one installed.
class CommandLine : public ::testing::Test {
protected:
    ChildRun run(const QStringList& args, const std::string& release_url = {}) {
        // Starts empty and inherits nothing: a variable the child needs has to be inserted here,
        // and the folders of whoever runs the tests stay out of it.
        QProcessEnvironment env;
        env.insert("HOME", QString::fromStdString(root.path().string()));
        env.insert("XDG_DATA_HOME", QString::fromStdString((root / "data").string()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((root / "config").string()));
        env.insert("PATH", "/usr/bin:/bin");
        env.insert("VORN_RELEASE_CA_FILE",
                   QString::fromStdString(vorn::test::HttpServer::ca_file().string()));
        // An empty release_url means the fixture's own server.
        env.insert("VORN_ENGINE_RELEASE_URL",
                   QString::fromStdString(release_url.empty() ? release.base_url() : release_url));
        // The sanitizer settings are carried over by hand, because the otherwise empty environment
        // would drop them for the child.
        env.insert("ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS"));
        env.insert("UBSAN_OPTIONS", qEnvironmentVariable("UBSAN_OPTIONS"));
        // No DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM: these options need no window system.
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(VORN_PROGRAM, args);
        EXPECT_TRUE(p.waitForFinished(120000));
        // exitCode() has a meaning only after a normal exit, hence the check before it is read.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                p.readAllStandardOutput().toStdString(), p.readAllStandardError().toStdString()};
    }

    vorn::test::TempDir root;
    FakeRelease release;
};

TEST_F(CommandLine, VersionAndHelp) {
    const ChildRun v = run({"--version"});
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out, "Vorn Downloader 1.0.0\n");
    const ChildRun h = run({"--help"});
    EXPECT_EQ(h.status, 0);
    for (const char* option : {"--version", "--engine-info", "--update-engine", "--native-messaging", "[LINK|FILE...]",
                               "VORN_ENGINE_RELEASE_URL"})
        EXPECT_NE(h.out.find(option), std::string::npos) << option;
}

TEST_F(CommandLine, EngineInfoThenUpdateThenTheKeptEngine) {
    const ChildRun before = run({"--engine-info"});
    EXPECT_EQ(before.status, 0) << before.err;
    EXPECT_NE(before.out.find("yt-dlp 2023.03.04 (system package)\n  program: /usr/bin/yt-dlp\n"),
              std::string::npos)
        << before.out;
    // The text stops after "20." so that a minor update of Node.js does not break the test.
    EXPECT_NE(before.out.find("JavaScript runtime: Node.js 20."), std::string::npos) << before.out;
    EXPECT_NE(before.out.find("Engine folder: " + (root / "data/VevaRoziduraro/engine").string()),
              std::string::npos)
        << before.out;

    release.publish_ytdlp("yt-dlp_linux", "#!/bin/sh\n" + vorn::test::version_script("2026.11.30") + "\n");
    const ChildRun update = run({"--update-engine"});
    EXPECT_EQ(update.status, 0) << update.err;
    EXPECT_EQ(update.out, "Updating yt-dlp...\nyt-dlp updated to 2026.11.30\n");

    // The system package is still on PATH, so this also shows that the kept engine is preferred to
    // it.
    const ChildRun after = run({"--engine-info"});
    EXPECT_NE(after.out.find("yt-dlp 2026.11.30 (kept up to date by Vorn Downloader)\n  program: " +
                             (root / "data/VevaRoziduraro/engine/yt-dlp").string()),
              std::string::npos)
        << after.out;

    // The same release is still published, so the second update finds 2026.11.30 in place, says so
    // and still exits 0.
    const ChildRun again = run({"--update-engine"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, "Updating yt-dlp...\nyt-dlp is up to date (2026.11.30)\n");
}

TEST_F(CommandLine, FailedUpdateExitsOneWithTheReasonOnStderr) {
    release.server().serve(FakeRelease::path("SHA2-256SUMS"), "not a checksum file\n");
    const ChildRun r = run({"--update-engine"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "yt-dlp was not updated: the release's checksum file could not be read\n");
    // The checksum file is unreadable, so no program may have been put in the engine folder.
    EXPECT_FALSE(fs::exists(root / "data/VevaRoziduraro/engine/yt-dlp"));
}

} // namespace
