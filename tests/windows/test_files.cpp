// Folders, environment and files with user names outside ASCII, under the ANSI code page the run was
// started with (scripts/check-windows.sh runs this program under 1252 and 1251): the program's strings
// are UTF-8 and must reach Windows as the same names, never through the ANSI code page.
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <windows.h>

#include <gtest/gtest.h>

#include "base/atomicfile.h"
#include "base/env.h"
#include "base/paths.h"
#include "base/pathsearch.h"
#include "base/text.h"
#include "base/threadname.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

// Latin-1 (outside 1251), Cyrillic (outside 1252), and both at once.
struct Name {
    const char* utf8;
    const wchar_t* wide;
};
const Name NAMES[] = {
    {"J\xc3\xb6rg", L"J\u00f6rg"},
    {"\xd0\xae\xd0\xb7\xd0\xb5\xd1\x80", L"\u042e\u0437\u0435\u0440"},
    {"Jos\xc3\xa9 \xd0\x96", L"Jos\u00e9 \u0416"},
};

class Scratch {
public:
    Scratch() {
        root_ = fs::temp_directory_path() / (L"vorn-wintest-" + std::to_wstring(GetCurrentProcessId()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

bool exists_wide(const std::wstring& p) {
    return GetFileAttributesW(p.c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(WinText, Utf8AndPathsRoundTripEveryName) {
    for (const Name& n : NAMES) {
        const fs::path p = utf8_path(n.utf8);
        EXPECT_EQ(p.wstring(), n.wide) << n.utf8;
        EXPECT_EQ(path_text(p), n.utf8);
    }
}

TEST(WinEnv, ReadsTheWideValueAsUtf8) {
    for (const Name& n : NAMES) {
        ASSERT_TRUE(SetEnvironmentVariableW(L"VORN_TEST_VALUE", n.wide));
        EXPECT_EQ(env_value("VORN_TEST_VALUE"), std::optional<std::string>(n.utf8));
    }
    SetEnvironmentVariableW(L"VORN_TEST_VALUE", L"");
    EXPECT_EQ(env_value("VORN_TEST_VALUE"), std::optional<std::string>(""));
    SetEnvironmentVariableW(L"VORN_TEST_VALUE", nullptr);
    EXPECT_EQ(env_value("VORN_TEST_VALUE"), std::nullopt);
    // Longer than any first guess of a buffer.
    const std::wstring longer(5000, L'\u0416');
    SetEnvironmentVariableW(L"VORN_TEST_VALUE", longer.c_str());
    EXPECT_EQ(utf8_path(*env_value("VORN_TEST_VALUE")).wstring(), longer);
}

TEST(WinSettings, SavedUnderTheUsersOwnFolder) {
    for (const Name& n : NAMES) {
        Scratch s;
        const std::wstring roaming = s.root().wstring() + L"\\" + n.wide + L"\\AppData\\Roaming";
        ASSERT_TRUE(SetEnvironmentVariableW(L"APPDATA", roaming.c_str()));
        PathEnv e;
        e.windows = true;
        e.appdata = env_value("APPDATA");
        const AppPaths p = compute_paths(s.root() / "app", e);
        EXPECT_EQ(p.settings_dir.wstring(), roaming + L"\\VevaRoziduraro") << n.utf8;

        fs::create_directories(p.settings_dir);
        ASSERT_TRUE(write_file_atomically(p.settings, "{\"theme\": \"dark\"}"));
        EXPECT_TRUE(exists_wide(roaming + L"\\VevaRoziduraro\\settings.json")) << n.utf8;
        // Nothing went to a folder the code page made of the name ("Jorg", "????").
        std::size_t entries = 0;
        for (const auto& d : fs::directory_iterator(s.root())) {
            EXPECT_EQ(d.path().filename().wstring(), n.wide);
            ++entries;
        }
        EXPECT_EQ(entries, 1u);
    }
}

TEST(WinSettings, ReplacedWholeAndNothingLeftBeside) {
    Scratch s;
    const fs::path file = s.root() / L"\u042e\u0437\u0435\u0440.json";
    ASSERT_TRUE(write_file_atomically(file, "first"));
    ASSERT_TRUE(write_file_atomically(file, "second, longer"));
    std::ifstream in(file, std::ios::binary);
    const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, "second, longer");
    in.close();
    EXPECT_EQ(std::distance(fs::directory_iterator(s.root()), fs::directory_iterator()), 1);
    // A folder that does not exist: refused, and no temporary file anywhere.
    EXPECT_FALSE(write_file_atomically(s.root() / "missing" / "settings.json", "x"));
    EXPECT_EQ(std::distance(fs::directory_iterator(s.root()), fs::directory_iterator()), 1);
}

TEST(WinPaths, FfmpegOnAPathUnderAUserName) {
    for (const Name& n : NAMES) {
        Scratch s;
        const fs::path bin = s.root() / n.wide / L"bin";
        fs::create_directories(bin);
        { std::ofstream(bin / L"ffmpeg.exe", std::ios::binary) << "MZ"; }
        const std::string path_value = "C:\\nowhere;" + path_text(bin);
        const auto found = find_on_path("ffmpeg", path_value, ".COM;.EXE;.BAT;.CMD");
        ASSERT_TRUE(found.has_value()) << n.utf8;
        // The extension is spelt as PATHEXT spells it; the file system ignores the case.
        EXPECT_EQ(found->parent_path().wstring(), bin.wstring());
        EXPECT_TRUE(fs::equivalent(*found, bin / L"ffmpeg.exe"));
    }
}

TEST(WinPaths, AFolderThatCannotBeWrittenFallsBackToTheUsersFolders) {
    Scratch s;
    PathEnv e;
    e.windows = true;
    e.appdata = path_text(s.root() / "Roaming");
    e.local_appdata = path_text(s.root() / L"\u042e" / "Local");
    e.download_dir = path_text(s.root() / "Downloads");

    // A program folder that can be written keeps everything beside the program.
    const AppPaths beside = compute_paths(s.root() / "app", e);
    EXPECT_EQ(beside.ffmpeg_dir, s.root() / "app" / "ffmpeg");
    EXPECT_EQ(beside.default_outdir, s.root() / "app" / "downloads");

    // A drive that does not exist stands for a folder nobody may write to (Program Files).
    const fs::path locked = L"Q:\\Program Files\\Vorn";
    const AppPaths installed = compute_paths(locked, e);
    EXPECT_EQ(installed.ffmpeg_dir.wstring(),
              (s.root() / L"\u042e" / "Local" / "VevaRoziduraro" / "ffmpeg").wstring());
    EXPECT_EQ(installed.default_outdir, s.root() / "Downloads");
}

TEST(WinThreads, NamedForTheWorkAndRestoredAfter) {
    std::string during, after, before;
    std::thread t([&] {
        before = current_thread_name();
        {
            const ScopedThreadName named("vorn-update-check");
            during = current_thread_name();
        }
        after = current_thread_name();
    });
    t.join();
    EXPECT_EQ(during, "vorn-update-check");
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace vorn
