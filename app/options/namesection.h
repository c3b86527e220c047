#pragma once
// The options card's "File names" section: the name template, a button for each field that puts it in at
// the caret, the refusal of a template that could leave the chosen folder or name nothing, and an example
// made from the loaded video.
#include <vector>

#include <nlohmann/json.hpp>

#include "app/options/optionssection.h"
#include "engine/output/nametemplate.h"

namespace vorn {

class Button;
class Entry;

class NameSection : public OptionsSection {
    Q_OBJECT
public:
    NameSection(QWidget* parent, const std::string& name);

    Entry* name() const { return entry_; }
    const std::vector<Button*>& fields() const { return fields_; }
    // The record the example is made from (null: none loaded yet) and the extension its file would get.
    void set_example_source(const nlohmann::json* info, const std::string& ext);
    const QString& refusal() const { return note_text(refusal_); }
    const QString& example() const { return note_text(example_); }

    // The sentence for a refused template.
    static QString problem_text(const NameCheck& c);
    // The field buttons' labels, in the order of NAME_FIELDS.
    static QString field_label(const char* field);

Q_SIGNALS:
    // A template the check accepted; a refused one is never announced.
    void nameChanged(const QString& name);

private:
    void edited(const QString& text);
    void show_example();

    Entry* entry_;
    std::vector<Button*> fields_;
    Note refusal_;
    Note example_;
    nlohmann::json info_;
    std::string ext_;
};

} // namespace vorn
