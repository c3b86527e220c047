/*
 * Checks how settings are written to disk, read back and turned into choices, each file test
 * working in its own temporary folder. Saving is held to an exact ASCII encoding and must leave
 * the earlier file whole if it fails. Reading separates a file that is absent or unreadable from
 * one whose content is not settings; the latter is renamed to a free name and reported through a
 * notice. A seeded generator then sends hundreds of rounds of good and damaged text through save
 * and read, to show that a saved file is accepted again.
 */
#include <csignal>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <gtest/gtest.h>

#include "app/settings/settings.h"
#include "tests/support/skip.h"
#include "tests/support/tempdir.h"

using namespace vorn;
using nlohmann::json;
using nlohmann::ordered_json;
using vorn::test::read_file;
using vorn::test::TempDir;
using vorn::test::write_file;

namespace {

// One value for each of the seven keys. The ordered type keeps them in the order of insertion,
// which the exact text in the first test relies on.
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
    // One space of indent, no newline at the end, and everything outside ASCII escaped. U+1D11E
    // takes a surrogate pair: less 0x10000 it is 0xD11E, whose upper bits 0x34 give d834 and lower
    // ten bits 0x11E give dd1e.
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
    // Converted to the plain type, which sorts its keys, so the order of the keys plays no part in
    // the comparison.
    EXPECT_EQ(back, json(sample()));

    write_file(dir / "bom.json", "\xEF\xBB\xBF{\"theme\":\"dark\",\"x\":[1,2]}");
    EXPECT_EQ(load_settings(dir / "bom.json")["theme"], "dark");
}

// Fuzzing found a file nested 100,000 deep that crashed every start; any file that is not settings is now
// moved out of the way, so the next save cannot destroy it, and the user is told.
TEST(Settings, AFileThatIsNotSettingsIsSetAsideAndReadsAsEmpty) {
    // The text is a std::string and not a C string because one case holds a zero byte.
    struct Case {
        const char* what;
        std::string text;
    };
    // Opens 100,000 objects; the case below adds a value and as many closing braces. The result is
    // well-formed JSON, so its depth is the only reason to refuse it.
    std::string deep_objects;
    for (int i = 0; i < 100000; ++i)
        deep_objects += "{\"theme\": ";
    // These fail for different reasons: too deep, valid JSON that is no object, incomplete, or not
    // proper text. The case one past the limit has 128 arrays inside an object, 129 levels in all.
    // The binary case passes its length, 5, because it starts with a zero byte that would
    // otherwise end it.
    const Case cases[] = {
        {"100,000 nested objects", deep_objects + "1" + std::string(100000, '}')},
        {"100,000 nested arrays", std::string(100000, '[') + std::string(100000, ']')},
        {"one level past the limit",
         "{\"theme\": \"dark\", \"x\": " + std::string(128, '[') + std::string(128, ']') + "}"},
        {"an array", "[1, 2]"},
        {"null", "null"},
        {"a text", "\"light\""},
        {"cut short", "{\"theme\": "},
        {"empty", ""},
        {"not UTF-8", "{\"a\": \"\xff\"}"},
        {"binary garbage", std::string("\x00\x01\xfe{[", 5)},
        {"a lone surrogate escape", R"({"folder": "\ud800"})"},
    };
    TempDir dir;
    const auto file = dir / "settings.json";
    for (const Case& c : cases) {
        write_file(file, c.text);
        const SettingsRead r = read_settings(file);
        // Broken settings read as an empty object, not as null, so a caller can treat them like a
        // first start.
        EXPECT_EQ(r.values, json::object()) << c.what;
        EXPECT_TRUE(r.broken) << c.what;
        EXPECT_EQ(r.set_aside, dir / "settings.bad.json") << c.what;
        EXPECT_FALSE(std::filesystem::exists(file)) << c.what;
        // The file is moved with its bytes unchanged, so whatever the user had in it can still be
        // recovered.
        EXPECT_EQ(read_file(dir / "settings.bad.json"), c.text) << c.what;
        EXPECT_EQ(
            settings_notice(r),
            "Your settings could not be read and were set aside as settings.bad.json; defaults are in use.")
            << c.what;
        // Frees the name for the next case, which would otherwise be set aside as
        // settings.bad-2.json.
        std::filesystem::remove(dir / "settings.bad.json");
    }

    // Exactly at the limit is still settings.
    write_file(file, "{\"theme\": \"dark\", \"x\": " + std::string(127, '[') + std::string(127, ']') + "}");
    // 127 arrays inside the object make 128 levels, the deepest that is accepted.
    const SettingsRead deep_ok = read_settings(file);
    EXPECT_FALSE(deep_ok.broken);
    EXPECT_EQ(deep_ok.values["theme"], "dark");
}

// The first file set aside gets no number and the next ones count from 2. Each keeps its own
// content, so a later broken file never costs the user an earlier one.
TEST(Settings, SettingAsideNeverReplacesAnEarlierOne) {
    TempDir dir;
    const auto file = dir / "settings.json";
    for (const char* text : {"first", "second", "third"}) {
        write_file(file, text);
        EXPECT_EQ(load_settings(file), json::object()) << text; // the plain reader sets aside as well
    }
    EXPECT_EQ(read_file(dir / "settings.bad.json"), "first");
    EXPECT_EQ(read_file(dir / "settings.bad-2.json"), "second");
    EXPECT_EQ(read_file(dir / "settings.bad-3.json"), "third");

    write_file(file, "fourth");
    const SettingsRead r = read_settings(file);
    EXPECT_EQ(r.set_aside, dir / "settings.bad-4.json");
    EXPECT_EQ(
        settings_notice(r),
        "Your settings could not be read and were set aside as settings.bad-4.json; defaults are in use.");

    // With every name taken the file stays; the user still hears the choices are not in use.
    for (int n = 5; n <= 999; ++n)
        write_file(dir / ("settings.bad-" + std::to_string(n) + ".json"), "");
    write_file(file, "fifth");
    const SettingsRead full = read_settings(file);
    // Broken with an empty set_aside is a state of its own: the content was refused but could not
    // be moved, and the notice then leaves out the part about a new name.
    EXPECT_TRUE(full.broken);
    EXPECT_TRUE(full.set_aside.empty());
    EXPECT_EQ(read_file(file), "fifth");
    EXPECT_EQ(settings_notice(full), "Your settings could not be read; defaults are in use.");
}

// Broken is kept for content that was read and refused. With no content at all there is nothing to
// set aside or tell the user, so both names give empty values and an empty notice.
TEST(Settings, MissingOrUnreadableIsNotBroken) {
    TempDir dir;
    std::filesystem::create_directory(dir / "folder.json"); // exists but cannot be read as a file
    for (const char* name : {"missing.json", "folder.json"}) {
        const SettingsRead r = read_settings(dir / name);
        EXPECT_EQ(r.values, json::object()) << name;
        EXPECT_FALSE(r.broken) << name;
        EXPECT_EQ(settings_notice(r), "") << name;
    }
    // The folder must still be under its own name, not renamed as a broken file would be.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.json"));
    EXPECT_FALSE(std::filesystem::exists(dir / "folder.bad.json"));
}

TEST(Settings, AFailedSaveKeepsThePreviousFile) {
    VORN_SKIP_ON_WINDOWS(
        "a file-size limit (POSIX) makes the write fail; tests/windows covers the atomic save");
#ifndef _WIN32
    TempDir dir;
    const auto file = dir / "settings.json";
    save_settings(file, sample());
    const std::string before = read_file(file);

    // A file-size limit makes the write itself fail part-way, even for root.
    std::signal(SIGXFSZ, SIG_IGN);
    // Holds the limits to put back later, as they apply to the whole process.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Sixteen bytes is less than the settings need. Only the soft limit is lowered, so the process
    // may raise it again without special rights; with the signal ignored, a write past it returns
    // an error instead of ending the test.
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Differs from the saved sample, so a file that had been replaced would show in the
    // comparison.
    ordered_json other = sample();
    other["theme"] = "light";
    save_settings(file, other);
    // Restored before anything is checked, because every later write in this process would meet
    // the limit too.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_EQ(read_file(file), before);
    // Any other name here would be a partly written file that the failed save did not clear up.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename(), "settings.json") << "left behind: " << e.path();

    save_settings(dir / "no" / "such" / "folder" / "settings.json", other); // silent
    // Missing parent folders are not created by a save.
    EXPECT_FALSE(std::filesystem::exists(dir / "no"));
#endif
}

TEST(Settings, StoredValuesAreTakenByTheirRules) {
    const std::string dl = "/home/u/Downloads";
    // What every case falls back to: the built-in values with the downloads folder passed in.
    StoredChoices defaults;
    defaults.folder = dl;
    EXPECT_EQ(stored_choices(json::object(), dl), defaults);
    // JSON of the wrong shape counts the same as no stored values.
    EXPECT_EQ(stored_choices(json::array({1, 2}), dl), defaults);

    struct Case {
        const char* stored;
        StoredChoices want;
    };
    // Builds the expected result from a copy of the defaults, so each case names only the field it
    // changes and the comparison shows that the others were left alone.
    auto with = [&](auto f) {
        StoredChoices c = defaults;
        f(c);
        return c;
    };
    // Each value is judged by itself: the theme "Dark" is refused while the codec next to it is
    // taken. Quality keeps only the leading "720p" of a longer text and turns the number 720 into
    // text, an unlisted bitrate is kept as it is, and a folder keeps its outer spaces.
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

    // Zero, null and anything empty mean off.
    for (const char* off : {"false", "null", "0", "0.0", "\"\"", "[]", "{}"})
        EXPECT_FALSE(stored_choices(json::parse(std::string("{\"audio_only\": ") + off + "}"), dl).audio_only)
            << off;
    // Everything else means on, whatever it says: the text "no" and the array [0] count because
    // they are not empty.
    for (const char* on : {"true", "1", "-2", "\"no\"", "[0]", "{\"a\": 0}", "0.5"})
        EXPECT_TRUE(stored_choices(json::parse(std::string("{\"audio_only\": ") + on + "}"), dl).audio_only)
            << on;
}

namespace {

// Appends one code point as one to four bytes, the first carrying the length and the others six
// bits each. U+20AC takes three: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C give E2 82 AC. Surrogates and
// values past U+10FFFF are not refused here, so the caller has to keep them out.
void put_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Random text for the round trip: each string says what it holds, so the check knows what to expect.
struct Sample {
    // Decides what the round trip can demand: valid text must come back unchanged, mixed text must
    // keep its valid parts, and random bytes are first tested for being valid by chance.
    enum Kind { bytes, valid, mixed } kind;
    std::string text;
    std::string valid_parts; // mixed: the valid chunks, in order
    int faults = 0;          // mixed: how many faulty sequences sit between them
};

// Makes the samples from one generator with a fixed seed, so a failing round comes up again when
// the test is repeated with the same standard library.
class TextSource {
public:
    // Picks one of the three kinds with equal chance. Bytes and valid samples may be empty; a
    // mixed one holds at least one fault.
    Sample next() {
        switch (pick(0, 2)) {
        case 0: {
            Sample s{Sample::bytes, {}, {}, 0};
            for (int n = pick(0, 24); n > 0; --n)
                s.text += static_cast<char>(pick(0, 255));
            return s;
        }
        case 1:
            return {Sample::valid, valid_chunk(pick(0, 12)), {}, 0};
        default: {
            Sample s{Sample::mixed, {}, {}, 0};
            // Faults are kept apart by valid text, so two of them can never join into a valid sequence.
            for (int n = pick(1, 4); n > 0; --n) {
                // At least one character, since it is what separates this fault from the one
                // before.
                const std::string v = valid_chunk(pick(1, 4));
                s.text += v;
                s.valid_parts += v;
                // pick() includes its upper end, hence the size less one.
                s.text += FAULTS[static_cast<std::size_t>(pick(0, std::size(FAULTS) - 1))];
                ++s.faults;
            }
            // May be empty, so some samples end directly on a fault.
            const std::string tail = valid_chunk(pick(0, 3));
            s.text += tail;
            s.valid_parts += tail;
            return s;
        }
        }
    }

private:
    // Kept as C strings, so an entry with a zero byte in it would be cut short there.
    static constexpr const char* FAULTS[] = {
        "\xED\xA0\x80",             // a high surrogate, encoded
        "\xED\xBF\xBF",             // a low surrogate, encoded
        "\xED\xA0\xBD\xED\xB8\x80", // a surrogate pair, encoded as two characters
        "\xF4\x90\x80\x80",         // U+110000
        "\xF7\xBF\xBF\xBF",         // U+1FFFFF
        "\xC0\xAF",                 // an overlong '/'
        "\xE0\x80\xAF",             // another
        "\xF0\x80\x80\xAF",         // and another
        "\x80",                     // a continuation byte alone
        "\xBF\xBF",
        "\xE2\x82",     // a euro sign cut short
        "\xF0\x9F\x98", // an emoji cut short
        "\xC3",
        "\xFE",
        "\xFF",
        "\xF8\x88\x80\x80\x80", // an old five-byte form
    };

    // Both ends are included. Each call moves the generator on, so adding or reordering calls
    // changes every later sample.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Code points from every encoded length, controls and astral characters included; no U+FFFD, so a
    // replacement in the result can only stand for a fault.
    std::string valid_chunk(int n) {
        std::string out;
        for (; n > 0; --n) {
            char32_t cp = 0;
            switch (pick(0, 3)) {
            case 0:
                cp = static_cast<char32_t>(pick(0, 0x7F));
                break;
            case 1:
                cp = static_cast<char32_t>(pick(0x80, 0x7FF));
                break;
            case 2:
                // Draws again on a surrogate, which UTF-8 may not encode, and on U+FFFD, which the
                // check reserves for faults.
                do
                    cp = static_cast<char32_t>(pick(0x800, 0xFFFF));
                while ((cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFD);
                break;
            default:
                cp = static_cast<char32_t>(pick(0x10000, 0x10FFFF));
                break;
            }
            put_utf8(out, cp);
        }
        return out;
    }

    std::mt19937 rng_{20240611};
};

// Dumping a string uses the strict error handler by default, which throws type_error on invalid
// UTF-8.
bool is_valid_utf8(const std::string& s) {
    try {
        (void)json(s).dump(); // the library's own strict check
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

// Removes each three-byte U+FFFD, searching from the start again after each one; the loop ends
// because every pass shortens the text.
std::string without_replacements(std::string s) {
    for (std::size_t at; (at = s.find("\xEF\xBF\xBD")) != std::string::npos;)
        s.erase(at, 3);
    return s;
}

// Counts each U+FFFD once by moving past its three bytes after a match.
int replacements(const std::string& s) {
    int n = 0;
    for (std::size_t at = 0; (at = s.find("\xEF\xBF\xBD", at)) != std::string::npos; at += 3)
        ++n;
    return n;
}

} // namespace

// Fuzzing found text that was written and then refused by the next start, losing every choice.
TEST(Settings, WhateverIsSavedLoadsBack) {
    TempDir dir;
    const auto file = dir / "settings.json";
    const char* const text_keys[] = {"theme", "quality", "vcodec", "acodec", "abitrate", "folder"};
    // Shared by all rounds; created inside the loop it would give the same six texts every time.
    TextSource source;
    for (int round = 0; round < 400; ++round) {
        ordered_json d;
        std::vector<Sample> samples;
        for (const char* key : text_keys) {
            samples.push_back(source.next());
            d[key] = samples.back().text;
        }
        d["audio_only"] = round % 2 == 0;
        save_settings(file, d);
        const SettingsRead r = read_settings(file);
        // From here on the file must read as settings, or a user would lose every choice at the
        // next start.
        ASSERT_FALSE(r.broken) << "round " << round << ": " << settings_text(d);

        std::vector<std::string> keys;
        for (const auto& [k, v] : r.values.items())
            keys.push_back(k);
        // The keys come back in alphabetical order from the plain type. Comparing the whole list
        // shows that none was lost, added or damaged.
        EXPECT_EQ(keys, (std::vector<std::string>{"abitrate", "acodec", "audio_only", "folder", "quality",
                                                  "theme", "vcodec"}));
        EXPECT_EQ(r.values["audio_only"], round % 2 == 0);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const Sample& s = samples[i];
            const json& back = r.values[text_keys[i]];
            ASSERT_TRUE(back.is_string()) << "round " << round << " " << text_keys[i];
            const std::string& got = back.get_ref<const std::string&>();
            if (s.kind == Sample::mixed) {
                // Nothing valid lost, nothing invented but the replacement character, and every fault shows.
                EXPECT_EQ(without_replacements(got), s.valid_parts) << "round " << round;
                // At least, not exactly: a fault of several bytes may turn into more than one
                // replacement character.
                EXPECT_GE(replacements(got), s.faults) << "round " << round;
            } else if (s.kind == Sample::valid || is_valid_utf8(s.text)) {
                // Random bytes that happen to be valid are held to the same rule as valid text: no
                // change at all.
                EXPECT_EQ(got, s.text) << "round " << round;
            } else {
                // For other random bytes the number and place of the faults are unknown, so the
                // result only has to be valid text.
                EXPECT_TRUE(is_valid_utf8(got)) << "round " << round;
            }
        }
    }
}
