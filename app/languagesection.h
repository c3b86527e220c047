#pragma once
// LanguageSection: the options card's "Language" row: a caption, the drawn select of the languages (each
// in its own name, after "System language"), and a line that says when a pick takes effect. A pick is
// written to the language file at once and shows from the next start (app/language.h says why).
#include <filesystem>

#include "app/optionssection.h"

namespace vorn {

class Select;

class LanguageSection : public OptionsSection {
    Q_OBJECT
public:
    // file: where the pick is kept (beside the settings file by default).
    explicit LanguageSection(QWidget* parent, std::filesystem::path file = {});

    Select* select() const { return select_; }

    // The select's entry of a language code ("" for the system's) and back; empty for an unknown one.
    static QString entry_of(const std::string& code);
    static std::string code_of(const QString& entry);

Q_SIGNALS:
    // The pick was saved ("" for the system's language).
    void languageChosen(const QString& code);

private:
    void choose(const QString& entry);

    std::filesystem::path file_;
    Select* select_ = nullptr;
};

} // namespace vorn
