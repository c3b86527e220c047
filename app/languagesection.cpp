/*
 * Keeps the select and the language file in step. The stored code becomes an entry when the row is
 * built; a pick goes the other way, from entry to code, into the file and then out as
 * languageChosen(). Both directions search languages(), with the empty code standing for the
 * system's language.
 */
#include "app/languagesection.h"

#include "app/language.h"
#include "base/paths.h"
#include "widgets/fonts.h"
#include "widgets/select.h"

namespace vorn {

QString LanguageSection::entry_of(const std::string& code) {
    if (code.empty())
        return tr("System language");
    for (const Language& l : languages())
        if (l.code == code)
            return QString::fromStdString(l.name);
    return {};
}

// The system entry is not looked for by name: it falls through to the empty code, as does an
// unknown entry.
std::string LanguageSection::code_of(const QString& entry) {
    for (const Language& l : languages())
        if (QString::fromStdString(l.name) == entry)
            return l.code;
    return {};
}

LanguageSection::LanguageSection(QWidget* parent, std::filesystem::path file)
    : OptionsSection(parent, tr("Language")),
      file_(file.empty() ? language_file_beside(paths().settings) : std::move(file)) {
    std::vector<std::string> entries{entry_of({}).toStdString()};
    for (const Language& l : languages())
        entries.push_back(l.name);
    select_ = new Select(this, entries, {.radius = 10, .height = FIELD_H, .width = 10,
                                         .font = ui_font("Segoe UI", 9), .on = Role::card});
    // Set before the connect below, so showing the stored language does not save it again.
    select_->set(entry_of(read_language(file_)).toStdString());
    select_->setAccessibleName(tr("Language"));
    connect(select_, &Select::valueChanged, this, &LanguageSection::choose);
    add_control(select_);
    add_text(tr("The program speaks the language you pick from its next start."));
}

void LanguageSection::choose(const QString& entry) {
    const std::string code = code_of(entry);
    save_language(file_, code);
    Q_EMIT languageChosen(QString::fromStdString(code));
}

} // namespace vorn
