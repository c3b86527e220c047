#pragma once
// LanguageSection: the options card's "Language" row: a caption, the drawn select of the languages (each
// in its own name, after "System language"), and a line that says when a pick takes effect. It only shows
// and asks: the window keeps the pick, which shows from the next start (app/settings/language.h says why).
#include <string>

#include "app/options/optionssection.h"

namespace vorn {

class Select;

class LanguageSection : public OptionsSection {
    Q_OBJECT
public:
    // pick: the language kept, as read_language() gives it ("" for the system's).
    LanguageSection(QWidget* parent, const std::string& pick);

    Select* select() const { return select_; }

    // The select's entry of a language code ("" or an unknown one for the system's) and back.
    static std::string entry_of(const std::string& code);
    static std::string code_of(const std::string& entry);

Q_SIGNALS:
    // A user picked a language ("" for the system's).
    void languageChosen(const QString& code);

private:
    Select* select_ = nullptr;
};

} // namespace vorn
