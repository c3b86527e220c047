// The translation sources in translations/: one for each language the program offers, nothing in them that
// left the code, nothing unfinished in a language marked complete, and plural forms that follow each
// language's rules once built into the program.
#include <map>
#include <set>

#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "app/settings/language.h"
#include "tests/support/tempdir.h"

using namespace vorn;
namespace fs = std::filesystem;

namespace {

// The languages whose translators have read every text in full; each must then have no unfinished entry.
const std::set<std::string> COMPLETE = {"de", "fr", "es", "pt_BR", "ru", "uk", "pl", "tr", "zh_CN", "ja", "ko"};

struct TsCounts {
    int messages = 0;
    int unfinished = 0;
    int vanished = 0; // vanished or obsolete: texts no longer in the code
    std::string language;
};

TsCounts read_ts(const fs::path& file) {
    QFile f(QString::fromStdString(file.string()));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
    QXmlStreamReader xml(&f);
    TsCounts c;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"TS")
            c.language = xml.attributes().value(QLatin1String("language")).toString().toStdString();
        if (xml.name() == u"message")
            ++c.messages;
        if (xml.name() == u"translation") {
            const auto type = xml.attributes().value(QLatin1String("type"));
            c.unfinished += type == u"unfinished";
            c.vanished += type == u"vanished" || type == u"obsolete";
        }
    }
    EXPECT_FALSE(xml.hasError()) << file << ": " << xml.errorString().toStdString();
    return c;
}

} // namespace

TEST(Translations, EveryLanguageHasItsFileWithEveryTextAndNothingVanished) {
    const fs::path dir = test::source_dir() / "translations";
    std::set<std::string> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".ts")
            files.insert(e.path().filename().string());
    std::set<std::string> offered;
    for (const Language& l : languages())
        if (l.code != "en")
            offered.insert("vorn_" + l.code + ".ts");
    EXPECT_EQ(files, offered);

    int messages = -1;
    for (const std::string& name : offered) {
        const TsCounts c = read_ts(dir / name);
        EXPECT_GT(c.messages, 100) << name;
        EXPECT_EQ(c.vanished, 0) << name
                                 << " holds texts the code no longer has: run the vorn_lupdate target";
        // Every file is made by the same lupdate run, so each holds every text.
        if (messages < 0)
            messages = c.messages;
        EXPECT_EQ(c.messages, messages) << name;
        const std::string code = name.substr(5, name.size() - 8);
        if (COMPLETE.count(code)) {
            EXPECT_EQ(c.unfinished, 0) << name << " is marked complete";
        }
    }
}

TEST(Translations, PluralFormsFollowEachLanguagesRules) {
    struct Case {
        const char* language;
        int n;
        const char* expected;
    };
    // Russian: one for 1, 21, 101 (not 11); few for 2-4, 22-24 (not 12-14); many for the rest.
    // Polish: one for 1 only; few for 2-4, 22-24 (not 12-14); many for the rest, 21 and 25 included.
    const Case cases[] = {
        {"ru", 1, "В очередь добавлена 1 ссылка"},      {"ru", 2, "В очередь добавлены 2 ссылки"},
        {"ru", 4, "В очередь добавлены 4 ссылки"},      {"ru", 5, "В очередь добавлено 5 ссылок"},
        {"ru", 11, "В очередь добавлено 11 ссылок"},    {"ru", 12, "В очередь добавлено 12 ссылок"},
        {"ru", 21, "В очередь добавлена 21 ссылка"},    {"ru", 22, "В очередь добавлены 22 ссылки"},
        {"ru", 25, "В очередь добавлено 25 ссылок"},    {"ru", 101, "В очередь добавлена 101 ссылка"},
        {"ru", 111, "В очередь добавлено 111 ссылок"},  {"pl", 1, "Dodano 1 link do kolejki"},
        {"pl", 2, "Dodano 2 linki do kolejki"},      {"pl", 4, "Dodano 4 linki do kolejki"},
        {"pl", 5, "Dodano 5 linków do kolejki"},     {"pl", 12, "Dodano 12 linków do kolejki"},
        {"pl", 21, "Dodano 21 linków do kolejki"},   {"pl", 22, "Dodano 22 linki do kolejki"},
        {"pl", 25, "Dodano 25 linków do kolejki"},   {"pl", 102, "Dodano 102 linki do kolejki"},
        {"pl", 112, "Dodano 112 linków do kolejki"},
    };
    std::map<std::string, std::unique_ptr<QTranslator>> loaded;
    for (const Case& c : cases) {
        auto& t = loaded[c.language];
        if (!t) {
            t = std::make_unique<QTranslator>();
            ASSERT_TRUE(t->load(QStringLiteral(":/i18n/vorn_%1.qm").arg(QString::fromUtf8(c.language))))
                << c.language;
        }
        // QCoreApplication::translate puts the number in for %n; a bare translator leaves it.
        const QString text = t->translate("vorn::Session", "Queued %n links", nullptr, c.n)
                                 .replace(QStringLiteral("%n"), QString::number(c.n));
        EXPECT_EQ(text.toStdString(), c.expected) << c.language << " " << c.n;
    }
}
