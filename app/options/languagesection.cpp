#include "app/options/languagesection.h"

#include <vector>

#include <QCoreApplication>

#include "app/settings/language.h"
#include "widgets/fonts.h"
#include "widgets/select.h"

namespace vorn {

namespace {

// The select's entries are the English source of "System language" and each language's own name, which no
// translation holds: the select shows them through the translation and hands them back as they are.
constexpr const char* LANGUAGE_CONTEXT = "vorn::LanguageSection";
const char* const SYSTEM = QT_TRANSLATE_NOOP("vorn::LanguageSection", "System language");

} // namespace

std::string LanguageSection::entry_of(const std::string& code) {
    for (const Language& l : languages())
        if (!code.empty() && l.code == code)
            return l.name;
    return SYSTEM;
}

std::string LanguageSection::code_of(const std::string& entry) {
    for (const Language& l : languages())
        if (l.name == entry)
            return l.code;
    return {};
}

LanguageSection::LanguageSection(QWidget* parent, const std::string& pick)
    : OptionsSection(parent, tr("Language")) {
    std::vector<std::string> entries{SYSTEM};
    for (const Language& l : languages())
        entries.push_back(l.name);
    select_ = new Select(this, entries,
                         {.radius = 10,
                          .height = FIELD_H,
                          .width = 10,
                          .font = ui_font("Segoe UI", 9),
                          .on = Role::card,
                          .context = LANGUAGE_CONTEXT});
    select_->set(entry_of(pick));
    select_->setAccessibleName(tr("Language"));
    connect(select_, &Select::valueChanged, this, [this](const QString& entry) {
        Q_EMIT languageChosen(QString::fromStdString(code_of(entry.toStdString())));
    });
    add_control(select_);
    add_text(tr("The program speaks the language you pick from its next start."));
}

} // namespace vorn
