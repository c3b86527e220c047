#pragma once
// The language the program speaks: English (the texts in the code) or one of the translations embedded
// under :/i18n/. The user's pick is kept in a file of its own beside settings.json (language.json: a
// version field and the language, empty for the system's); without a pick the system's preferred languages
// decide, and English is what is left. Widget-free; the pick takes effect at the next start, since the
// program's texts are made once, when each part of the window is built.
#include <filesystem>
#include <string>
#include <vector>

#include <QStringList>

namespace vorn {

inline constexpr int LANGUAGE_VERSION = 1;

struct Language {
    std::string code; // as the translation file names it: "de", "pt_BR"; "en" for the source texts
    std::string name; // in its own language, as its speakers look for it in a list: "Deutsch"
};

// English first, then the translations in the order of translations/CMakeLists.txt.
const std::vector<Language>& languages();

// The file beside the settings file.
std::filesystem::path language_file_beside(const std::filesystem::path& settings_file);

// The stored pick: a code of languages(), or empty (the system's) when the file is missing, broken, or
// names a language this program does not have.
std::string read_language(const std::filesystem::path& file);
// Written atomically; false when it could not be.
bool save_language(const std::filesystem::path& file, const std::string& code);

// The language to speak: the pick when there is one, else the first of the system's preferred languages
// (QLocale's uiLanguages, "de-AT", "zh-Hans-CN", "pt") this program has, matched by language and script
// where the region differs, else English.
std::string resolve_language(const std::string& pick, const QStringList& preferred);

// Loads the translation of code into the application (nothing for English) and makes the locale of
// numbers and sizes follow it when it was picked rather than taken from the system. Call once, after the
// application object exists and before any window is built; false when the translation could not be
// loaded (then the program stays English).
bool apply_language(const std::string& code, bool picked);

} // namespace vorn
