#pragma once
// LanguageSection: the options card's "Language" row: a caption, the drawn select of the languages (each
// in its own name, after "System language"), and a line that says when a pick takes effect. A pick is
// written to the language file at once and shows from the next start (app/language.h says why).
#include <filesystem>
#include <vector>

#include "widgets/surface.h"
#include "widgets/themed.h"

namespace vorn {

class Select;

class LanguageSection : public Themed {
    Q_OBJECT
public:
    // width: the card's text width. file: where the pick is kept (beside the settings file by default).
    LanguageSection(QWidget* parent, const Palette& t, int width, std::filesystem::path file = {});

    Select* select() const { return select_; }
    const std::vector<TextItem>& texts() const { return texts_; }

    // The select's entry of a language code ("" for the system's) and back; empty for an unknown one.
    static QString entry_of(const std::string& code);
    static std::string code_of(const QString& entry);

Q_SIGNALS:
    // The pick was saved ("" for the system's language).
    void languageChosen(const QString& code);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void choose(const QString& entry);

    std::filesystem::path file_;
    std::vector<TextItem> texts_;
    Select* select_ = nullptr;
};

} // namespace vorn
