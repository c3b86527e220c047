// Which engine runs: programs made by the test in an engine folder, beside the program and on PATH.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/runner.h"
#include "engine/upkeep/enginefind.h"
#include "tests/support/fake_release.h"
#include "tests/support/tempdir.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using test::write_program;

// A throwaway folder tree with the three places a look-up considers. The root is declared first
// because the other paths are initialised from it, and members are built in declaration order.
struct Places {
    test::TempDir root;
    fs::path kept = root / "data/engine", beside = root / "app", bin = root / "bin";
    // Each call builds a fresh search over the same tree, so a test can change one copy and leave
    // the next call unaffected. The search PATH holds only the bin folder, and the records file
    // sits in a config folder apart from the programs.
    EngineSearch search() const {
        EngineSearch s;
        s.engine_dir = kept;
        s.app_dir = beside;
        s.path_value = bin.string();
        s.records = root / "config/engine-versions.json";
        return s;
    }
};

TEST(FindEngine, NewestUsableWinsAndTiesGoToTheEarlierPlace) {
    struct Case {
        const char* what;
        const char* kept; // version answered, "" = no file, "none" = answers no version
        const char* beside;
        const char* path;
        const char* want_dir; // "kept", "app", "bin", "" = nothing
        const char* want_version;
        EngineOrigin origin;
    } cases[] = {
        {"engine folder newest", "2026.11.30", "2025.01.01", "2023.03.04", "kept", "2026.11.30",
         EngineOrigin::kept},
        {"PATH newest", "2024.01.01", "", "2026.02.02", "bin", "2026.02.02", EngineOrigin::path},
        {"beside the program", "", "2025.05.05", "2023.03.04", "app", "2025.05.05", EngineOrigin::beside},
        {"tie goes to the engine folder", "2025.05.05", "", "2025.05.05", "kept", "2025.05.05",
         EngineOrigin::kept},
        {"a file that gives no version is passed over", "none", "", "2023.03.04", "bin", "2023.03.04",
         EngineOrigin::path},
        {"none usable", "none", "", "", "", "", EngineOrigin::path},
    };
    for (const Case& c : cases) {
        // A new tree for each case also means a new records file, so no version remembered from an
        // earlier row can answer for this one.
        Places p;
        const auto put = [](const fs::path& dir, std::string v) {
            if (v.empty())
                return;
            // The word none still writes a runnable file, but one given oops as its version. That
            // tells a present but unusable program apart from a missing one.
            write_program(dir / "yt-dlp", test::version_script(v == "none" ? "oops" : v));
        };
        put(p.kept, c.kept);
        put(p.beside, c.beside);
        put(p.bin, c.path);
        const EngineLookup l = look_up_engine(p.search());
        if (std::string(c.want_dir).empty()) {
            EXPECT_FALSE(l.engine) << c.what;
            EXPECT_EQ(engine_summary(l), "yt-dlp: not found") << c.what;
            continue;
        }
        // The checks below dereference the engine, so the test has to stop here when there is
        // none.
        ASSERT_TRUE(l.engine) << c.what;
        // The folder beside the program and the bin folder carry their own names under the root;
        // only kept has to be translated, to data/engine.
        EXPECT_EQ(l.engine->program,
                  test::program_path(
                      p.root / (std::string(c.want_dir) == "kept" ? "data/engine" : c.want_dir) / "yt-dlp"))
            << c.what;
        EXPECT_EQ(l.engine->version, c.want_version) << c.what;
        EXPECT_EQ(l.engine->origin, c.origin) << c.what;
    }
}

TEST(FindEngine, VersionsAreRememberedPerFileSoAWarmStartRunsNoChild) {
    Places p;
    const fs::path kept = write_program(p.kept / "yt-dlp", test::version_script("2026.11.30"));
    write_program(p.bin / "yt-dlp", test::version_script("2023.03.04"));
    write_program(p.bin / "node", "echo v20.20.2");

    const EngineLookup cold = look_up_engine(p.search());
    // One probe for each program file: the kept yt-dlp, the yt-dlp on PATH and node. Both copies
    // of yt-dlp must be asked, since the newest can't be picked until both versions are known.
    EXPECT_EQ(cold.probes, 3);
    const EngineLookup warm = look_up_engine(p.search());
    // The second search names the same records file, so all three answers come from there and no
    // program is started.
    EXPECT_EQ(warm.probes, 0);
    ASSERT_TRUE(warm.engine && warm.js);
    EXPECT_EQ(warm.engine->version, "2026.11.30");
    EXPECT_EQ(warm.js->version, "20.20.2");

    // A records-only look-up is complete here, and with nothing recorded it says so instead of probing.
    EngineSearch only = p.search();
    // Nothing has changed since the cold look-up, so the records cover every file found and the
    // result counts as complete.
    only.records_only = true;
    EXPECT_TRUE(look_up_engine(only).complete);
    // This records file was never written. The look-up must report itself incomplete and still
    // start nothing, which is why both the flag and the probe count are checked.
    only.records = p.root / "config/other.json";
    const EngineLookup blank = look_up_engine(only);
    EXPECT_FALSE(blank.complete);
    EXPECT_EQ(blank.probes, 0);

    // A replaced file (other size and time) is asked again.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Both versions are ten characters long, so the added line is what changes the size; the pause
    // before it lets the file time differ too.
    write_program(kept, test::version_script("2026.12.01") + "\n# longer");
    const EngineLookup changed = look_up_engine(p.search());
    // Only the replaced file is asked; the yt-dlp on PATH and node are still answered from the
    // records.
    EXPECT_EQ(changed.probes, 1);
    EXPECT_EQ(changed.engine->version, "2026.12.01");
}

TEST(FindEngine, OnWindowsAScriptOnPathIsNeverTakenForYtdlp) {
    // The Windows rule, run here: only yt-dlp.exe counts, however PATHEXT would find a .cmd or .bat.
    Places p;
    write_program(p.bin / "yt-dlp.cmd", test::version_script("2026.01.01"));
    write_program(p.bin / "yt-dlp.bat", test::version_script("2026.01.01"));
    write_program(p.kept / "yt-dlp.cmd", test::version_script("2026.01.01"));
    EngineSearch s = p.search();
    s.windows = true;
    // Three scripts are present, in the kept folder as well as on PATH, and none may be chosen.
    EXPECT_FALSE(look_up_engine(s).engine);
    // The exe is deliberately older than the scripts, 2024.04.04 against 2026.01.01. If a script
    // counted at all, the newest-wins rule would pick it and the check below would fail.
    write_program(p.bin / "yt-dlp.exe", test::version_script("2024.04.04"));
    const EngineLookup l = look_up_engine(s);
    ASSERT_TRUE(l.engine);
    EXPECT_EQ(l.engine->program, p.bin / "yt-dlp.exe");
}

TEST(FindEngine, RuntimeIsTheKeptDenoElseTheFirstAcceptedOnPath) {
    struct Case {
        const char* what;
        bool kept_deno;
        const char* path_deno; // version or ""
        const char* node;      // "--version" output or ""
        const char* want;      // runtime_summary
    } cases[] = {
        {"kept Deno first", true, "2.5.0", "v22.1.0", "JavaScript runtime: Deno 2.1.4 (kept up to date)"},
        {"deno on PATH before node", false, "2.5.0", "v22.1.0", "JavaScript runtime: Deno 2.5.0"},
        {"old deno passed over for node", false, "1.40.0", "v22.1.0", "JavaScript runtime: Node.js 22.1.0"},
        {"node too old", false, "", "v18.0.0", "JavaScript runtime: none (some YouTube videos may not load)"},
    };
    for (const Case& c : cases) {
        Places p;
        // The kept Deno is 2.1.4 and the one on PATH is 2.5.0, yet the kept one is expected. For
        // the runtime the place decides, not the newest version as with yt-dlp.
        if (c.kept_deno)
            write_program(p.kept / "deno", test::deno_script("2.1.4"));
        // Looking at the first character tests for an empty string, in which case no file is
        // written.
        if (*c.path_deno)
            write_program(p.bin / "deno", test::deno_script(c.path_deno));
        if (*c.node)
            write_program(p.bin / "node", std::string("echo ") + c.node);
        EXPECT_EQ(runtime_summary(look_up_engine(p.search())), c.want) << c.what;
    }
}

TEST(FindEngine, RuntimeIsNamedToAnEngineThatKnowsTheOption) {
    // One version on each side of the point where yt-dlp learned the runtime option.
    for (const char* version : {"2025.11.12", "2025.10.22"}) {
        Places p;
        const fs::path node = write_program(p.bin / "node", "echo v20.20.2");
        const fs::path args = p.root / "args.txt";
        // Asked for its version, the script prints it and exits before the last line. Any other
        // call writes its arguments to args.txt, so the file shows what the real run received and
        // not the probe.
        const fs::path engine =
            write_program(p.kept / "yt-dlp", "if [ \"$1\" = --version ]; then echo " + std::string(version) +
                                                 "; exit 0; fi\necho \"$@\" > '" + args.string() + "'");
        const EngineEnv env = env_with_engine({}, look_up_engine(p.search()));
        EXPECT_EQ(env.ytdlp, engine);
        run_engine(env, {"--dump-single-json"}, std::string("https://example.org/v"));
        const std::string got = test::read_file(args);
        const std::string flag = "--js-runtimes node:" + node.string();
        // Compares two truth values: the flag must be there for 2025.11.12 and must be absent for
        // 2025.10.22, so either mistake fails the test.
        EXPECT_EQ(got.find(flag) != std::string::npos, std::string(version) == "2025.11.12")
            << version << ": " << got;
    }
}

} // namespace
} // namespace vorn
