#pragma once
// The options card's first section: which browser's cookies loads and downloads sign in with, and
// whether a link copied elsewhere is offered when the window comes to the front.
#include <string>
#include <vector>

#include "app/options/optionssection.h"

namespace vorn {

class Select;
class Toggle;

class GeneralSection : public OptionsSection {
    Q_OBJECT
public:
    // sign_in: the labels of the "Sign in with" choices; current: the one set. offer_copied_link: whether a
    // newly copied link is offered when the window comes to the front.
    GeneralSection(QWidget* parent, const std::vector<std::string>& sign_in, const std::string& current,
                   bool offer_copied_link);

    Select* sign_in() const { return sign_in_; }
    Toggle* copied_link() const { return copied_link_; }
    // Shows value without announcing it, as after a refused choice.
    void set_sign_in(const std::string& value);
    // A refusal under the field, in the palette's 'bad'; empty clears it.
    void set_refusal(const QString& text);
    const QString& refusal() const { return note_text(note_); }

Q_SIGNALS:
    void signInChosen(const QString& label);
    void copiedLinkOfferToggled(bool on);

private:
    Select* sign_in_;
    Toggle* copied_link_;
    Note note_;
};

} // namespace vorn
