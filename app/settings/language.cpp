/*
 * Decides which language the program speaks, stores the user's pick and installs the matching
 * translation. The table in languages() is what codes are checked against, so a code outside it
 * counts as no pick when read, saved or resolved. A stored pick passes from read_language to
 * resolve_language, which weighs it against the system's preferences, and the resulting code goes
 * to apply_language.
 */
#include "app/settings/language.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "base/atomicfile.h"
#include "base/json.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

// Far larger than any language file the program writes.
constexpr std::uintmax_t MAX_LANGUAGE_FILE = 64 * 1024;

bool known(const std::string& code) {
    for (const Language& l : languages())
        if (l.code == code)
            return true;
    return false;
}

} // namespace

const std::vector<Language>& languages() {
    // Built once, on the first call, so the returned reference stays valid. A code here is also
    // part of a resource name in apply_language, and the order decides which entry
    // resolve_language finds first.
    static const std::vector<Language> all = {
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr", "Français"},
        {"es", "Español"},
        {"pt_BR", "Português (Brasil)"},
        {"ru", "Русский"},
        {"uk", "Українська"},
        {"pl", "Polski"},
        {"tr", "Türkçe"},
        {"zh_CN", "简体中文"},
        {"ja", "日本語"},
        {"ko", "한국어"},
    };
    return all;
}

fs::path language_file_beside(const fs::path& settings_file) {
    return settings_file.parent_path() / "language.json";
}

std::string read_language(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // A missing file sets ec and ends here as well, with the same empty result as an oversized
    // one.
    if (ec || size > MAX_LANGUAGE_FILE)
        return {};
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto j = parse_bounded(text.str());
    if (!j || !j->is_object())
        return {};
    const auto it = j->find("language");
    if (it == j->end() || !it->is_string())
        return {};
    const std::string code = it->get<std::string>();
    return known(code) ? code : std::string();
}

bool save_language(const fs::path& file, const std::string& code) {
    nlohmann::ordered_json j;
    j["version"] = LANGUAGE_VERSION;
    // An unknown code is stored as empty, which read_language returns as no pick.
    j["language"] = known(code) ? code : std::string();
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return write_file_atomically(file, j.dump(2));
}

std::string resolve_language(const std::string& pick, const QStringList& preferred) {
    if (known(pick))
        return pick;
    for (const QString& tag : preferred) {
        const QLocale wanted(tag);
        // QLocale falls back to the C locale for a tag it cannot interpret; such a tag is passed
        // over rather than ending the search.
        if (wanted.language() == QLocale::C)
            continue;
        // Returning at once respects the user's order: with "en-GB" before "de-DE" the answer is
        // English, even though German is available.
        if (wanted.language() == QLocale::English)
            return "en";
        // The first of ours in the same language, unless the script differs: traditional Chinese is not
        // served by the simplified translation.
        for (const Language& l : languages()) {
            const QLocale ours(QString::fromStdString(l.code));
            // The region is not compared, so "de-AT" finds "de" and "pt" finds "pt_BR".
            // "zh-Hant-TW" has another script than "zh_CN", so the search moves on to the next
            // preferred tag.
            if (ours.language() == wanted.language() && ours.script() == wanted.script())
                return l.code;
        }
    }
    return "en";
}

bool apply_language(const std::string& code, bool picked) {
    // This comes before the early return for English, so picking English on a German system still
    // switches number formats to English.
    if (picked)
        QLocale::setDefault(QLocale(QString::fromStdString(code)));
    if (code == "en" || !known(code))
        return true;
    // Lives as long as the application, which holds a pointer to it.
    static QTranslator translator;
    // The code completes the resource name: "de" loads :/i18n/vorn_de.qm.
    if (!translator.load(QStringLiteral(":/i18n/vorn_%1.qm").arg(QString::fromStdString(code))))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

} // namespace vorn
