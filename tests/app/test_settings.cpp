#include <csignal>
#include <filesystem>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "app/settings.h"
#include "tests/support/tempdir.h"

using namespace vorn;
using nlohmann::json;
using nlohmann::ordered_json;
using vorn::test::read_file;
using vorn::test::TempDir;
using vorn::test::write_file;

namespace {

ordered_json sample() {
    ordered_json d;
    d["theme"] = "dark";
    d["quality"] = "720p";
    d["vcodec"] = "H.264 (most compatible)";
    d["acodec"] = "AAC (most compatible)";
    d["abitrate"] = "Best available";
    d["audio_only"] = true;
    // "Música" with a clef (U+1D11E, outside the BMP) and a quote
    d["folder"] = " C:\\M\xC3\xBAsica\\\xF0\x9D\x84\x9E\"x ";
    return d;
}

} // namespace

TEST(Settings, WritesTheExactEncoding) {
    TempDir dir;
    save_settings(dir / "settings.json", sample());
    EXPECT_EQ(read_file(dir / "settings.json"),
              "{\n"
              " \"theme\": \"dark\",\n"
              " \"quality\": \"720p\",\n"
              " \"vcodec\": \"H.264 (most compatible)\",\n"
              " \"acodec\": \"AAC (most compatible)\",\n"
              " \"abitrate\": \"Best available\",\n"
              " \"audio_only\": true,\n"
              " \"folder\": \" C:\\\\M\\u00fasica\\\\\\ud834\\udd1e\\\"x \"\n"
              "}");
}

TEST(Settings, RoundTripsAndSkipsAByteOrderMark) {
    TempDir dir;
    save_settings(dir / "settings.json", sample());
    json back = load_settings(dir / "settings.json");
    EXPECT_EQ(back, json(sample()));

    write_file(dir / "bom.json", "\xEF\xBB\xBF{\"theme\":\"dark\",\"x\":[1,2]}");
    EXPECT_EQ(load_settings(dir / "bom.json")["theme"], "dark");
}

TEST(Settings, AnythingButAnObjectReadsAsEmpty) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder.json"); // exists but cannot be read as a file
    for (const char* text : {"[1, 2]", "{\"theme\": ", "", "null", "\"light\"", "{\"a\": \"\xff\"}"}) {
        write_file(dir / "s.json", text);
        EXPECT_EQ(load_settings(dir / "s.json"), json::object()) << text;
    }
    EXPECT_EQ(load_settings(dir / "missing.json"), json::object());
    EXPECT_EQ(load_settings(dir / "folder.json"), json::object());
}

TEST(Settings, AFailedSaveKeepsThePreviousFile) {
    TempDir dir;
    const auto file = dir / "settings.json";
    save_settings(file, sample());
    const std::string before = read_file(file);

    // A file-size limit makes the write itself fail part-way, even for root.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ordered_json other = sample();
    other["theme"] = "light";
    save_settings(file, other);
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_EQ(read_file(file), before);
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename(), "settings.json") << "left behind: " << e.path();

    save_settings(dir / "no" / "such" / "folder" / "settings.json", other); // silent
    EXPECT_FALSE(std::filesystem::exists(dir / "no"));
}

TEST(Settings, StoredValuesAreTakenByTheirRules) {
    const std::string dl = "/home/u/Downloads";
    StoredChoices defaults;
    defaults.folder = dl;
    EXPECT_EQ(stored_choices(json::object(), dl), defaults);
    EXPECT_EQ(stored_choices(json::array({1, 2}), dl), defaults);

    struct Case {
        const char* stored;
        StoredChoices want;
    };
    auto with = [&](auto f) {
        StoredChoices c = defaults;
        f(c);
        return c;
    };
    const Case cases[] = {
        {R"({"theme": "dark"})", with([](auto& c) { c.theme = "dark"; })},
        {R"({"theme": "Dark", "vcodec": "VP9"})", with([](auto& c) { c.vcodec = "VP9"; })},
        {R"({"theme": 1})", defaults},
        {R"({"quality": "720p (HD) extra"})", with([](auto& c) { c.quality = "720p"; })},
        {R"({"quality": 720})", with([](auto& c) { c.quality = "720"; })},
        {R"({"abitrate": "999 kbps"})", with([](auto& c) { c.abitrate = "999 kbps"; })},
        {R"({"folder": "  /tmp/x  "})", with([](auto& c) { c.folder = "  /tmp/x  "; })},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stored_choices(json::parse(c.stored), dl), c.want) << c.stored;

    for (const char* off : {"false", "null", "0", "0.0", "\"\"", "[]", "{}"})
        EXPECT_FALSE(stored_choices(json::parse(std::string("{\"audio_only\": ") + off + "}"), dl).audio_only)
            << off;
    for (const char* on : {"true", "1", "-2", "\"no\"", "[0]", "{\"a\": 0}", "0.5"})
        EXPECT_TRUE(stored_choices(json::parse(std::string("{\"audio_only\": ") + on + "}"), dl).audio_only)
            << on;
}
