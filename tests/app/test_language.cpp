// The language file beside settings.json and which language the program speaks.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

#include "app/queue/jobtext.h"
#include "app/settings/language.h"
#include "engine/core/estimate.h"
#include "tests/support/tempdir.h"

using namespace vorn;
using vorn::test::TempDir;
namespace fs = std::filesystem;

TEST(Language, APickLoadsBackAndAnythingElseIsTheSystems) {
    TempDir dir;
    // The path is worked out from the settings file's place; that file itself is never written
    // here.
    const fs::path file = language_file_beside(dir / "settings.json");
    EXPECT_EQ(file, dir / "language.json");
    // An empty code stands for no pick, which leaves the choice to the system. Saving an empty
    // code further down takes a pick back in the same way.
    EXPECT_EQ(read_language(file), ""); // no file yet
    ASSERT_TRUE(save_language(file, "pt_BR"));
    EXPECT_EQ(read_language(file), "pt_BR");
    const auto j = nlohmann::json::parse(test::read_file(file));
    EXPECT_EQ(j["version"], LANGUAGE_VERSION);
    ASSERT_TRUE(save_language(file, ""));
    EXPECT_EQ(read_language(file), "");

    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"not JSON", "{oops"},
        {"not an object", R"(["de"])"},
        {"no language", R"({"version": 1})"},
        {"not a string", R"({"version": 1, "language": 7})"},
        {"a language the program does not have", R"({"version": 1, "language": "xx"})"},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same file. Whatever is wrong with it, reading gives an empty
        // code, just as for a file that is not there.
        test::write_file(file, c.text);
        EXPECT_EQ(read_language(file), "") << c.what;
    }
    // A newer file is read for what this version knows.
    test::write_file(file, R"({"version": 4, "language": "ja", "script": "kana"})");
    EXPECT_EQ(read_language(file), "ja");
}

// A pick the program knows is taken as it is. Otherwise the system's languages are tried in order,
// and English is what remains when none fits. So zh-TW with ja-JP gives ja, because traditional
// Chinese is not served by zh_CN, while en-GB before de-DE stops at en.
TEST(Language, ThePickWinsThenTheSystemsFirstLanguageTheProgramHas) {
    struct Case {
        const char* what;
        std::string pick;
        QStringList preferred;
        std::string expected;
    };
    const Case cases[] = {
        {"a pick", "ru", {"de-DE"}, "ru"},
        {"a pick of English over a German system", "en", {"de-DE"}, "en"},
        {"an unknown pick", "xx", {"fr-FR"}, "fr"},
        {"a region of a language", "", {"de-AT"}, "de"},
        {"Portuguese from Portugal", "", {"pt-PT"}, "pt_BR"},
        {"Brazilian Portuguese", "", {"pt-BR"}, "pt_BR"},
        {"simplified Chinese", "", {"zh-Hans-CN"}, "zh_CN"},
        {"Singapore's Chinese", "", {"zh-SG"}, "zh_CN"},
        {"traditional Chinese is not simplified", "", {"zh-TW", "ja-JP"}, "ja"},
        {"a language without a translation, then one with", "", {"nl-NL", "uk-UA"}, "uk"},
        {"English before a translation", "", {"en-GB", "de-DE"}, "en"},
        {"nothing the program has", "", {"nl-NL", "sv-SE"}, "en"},
        {"no system languages", "", {}, "en"},
        {"Korean", "", {"ko-KR"}, "ko"},
        {"Turkish", "", {"tr-TR"}, "tr"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolve_language(c.pick, c.preferred), c.expected) << c.what;
}

TEST(Language, EveryLanguageHasItsTranslationEmbedded) {
    for (const Language& l : languages()) {
        // The program's own words are English, so no translation file is asked for.
        if (l.code == "en")
            continue;
        // A path starting with a colon is looked up among the resources built into the program. A
        // language added to languages() without its file there fails here.
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/vorn_%1.qm").arg(QString::fromStdString(l.code))))
            << l.code;
    }
}

TEST(Language, NumbersTakeTheLocalesDecimalSeparatorAndTimesStayAsTheyAre) {
    struct Case {
        const char* locale;
        double speed;
        const char* rate;
        double mb;
        const char* estimate;
    };
    // Rates count in thousands: 1.55e6 bytes a second are 1.55 MB, shown as 1.6. Sizes count in
    // 1048576 bytes: 0.25 MB lies halfway and is shown as 0,2, and 150 has no decimals. The 65
    // seconds left read 1:05 in each locale.
    const Case cases[] = {
        {"en_US", 1.55e6, "1.6 MB/s, 1:05 left", 12.34, "Download size: ~12.3 MB     (720p, whole video)"},
        {"de_DE", 1.55e6, "1,6 MB/s, 1:05 left", 12.34, "Download size: ~12,3 MB     (720p, whole video)"},
        {"ru_RU", 2.5e5, "250 KB/s, 1:05 left", 0.25, "Download size: ~0,2 MB     (720p, whole video)"},
        {"fr_FR", 1.55e6, "1,6 MB/s, 1:05 left", 150.0, "Download size: ~150 MB     (720p, whole video)"},
        {"ja_JP", 1.55e6, "1.6 MB/s, 1:05 left", 12.34, "Download size: ~12.3 MB     (720p, whole video)"},
    };
    for (const Case& c : cases) {
        // The default locale holds for the whole process, which is why it is set back after the
        // loop for the tests that follow.
        QLocale::setDefault(QLocale(QString::fromUtf8(c.locale)));
        EXPECT_EQ(rate_text(c.speed, 65.0), c.rate) << c.locale;
        // Multiplying by 1048576 turns the case's megabytes into bytes, so the estimate must come
        // back to the number in the table.
        const nlohmann::json v = {{"vcodec", "avc1"}, {"height", 720}, {"filesize", c.mb * 1048576.0}};
        EXPECT_EQ(estimate_text({v, nlohmann::json()}, 60, std::nullopt, false, "Best available"), c.estimate)
            << c.locale;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}
