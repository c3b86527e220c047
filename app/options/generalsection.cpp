/*
 * Lets a user choose the sign-in browser and the copied-link offer, and passes each change
 * straight on: the widgets' own signals are wired to the section's signals, with nothing checked
 * or stored between. The receiver judges a sign-in choice and answers through set_sign_in() and
 * set_refusal(). Both work on the select and the note that the constructor made.
 */
#include "app/options/generalsection.h"

#include "widgets/fonts.h"
#include "widgets/select.h"
#include "widgets/toggle.h"

namespace vorn {

GeneralSection::GeneralSection(QWidget* parent, const std::vector<std::string>& sign_in,
                               const std::string& current, bool offer_copied_link)
    : OptionsSection(parent, tr("General")) {
    const QString why = tr("Sites that want a signed-in user read the cookies of the browser you pick, where "
                           "the browser keeps them.");
    add_text(tr("Sign in with"), false);
    add_text(why);
    sign_in_ = new Select(
        this, sign_in,
        {.radius = 10, .height = FIELD_H, .width = 10, .font = ui_font("Segoe UI", 9), .on = Role::card});
    // Set before the connect below, so showing the stored choice can't come out as signInChosen.
    sign_in_->set(current);
    sign_in_->setAccessibleName(tr("Sign in with"));
    sign_in_->setAccessibleDescription(why);
    connect(sign_in_, &Select::valueChanged, this, &GeneralSection::signInChosen);
    add_control(sign_in_);
    // Room for a two-line refusal, so the card does not jump when one appears.
    note_ = add_note(2);

    const QString offer =
        tr("When the window comes to the front with a new link on the clipboard, the status "
           "line offers to load it.");
    copied_link_ =
        new Toggle(this, tr("Offer a link I copy"), {.checked = offer_copied_link, .on = Role::card});
    copied_link_->setAccessibleName(tr("Offer a link I copy"));
    copied_link_->setAccessibleDescription(offer);
    copied_link_->set_focusable(true);
    connect(copied_link_, &Toggle::toggled, this, &GeneralSection::copiedLinkOfferToggled);
    add_control(copied_link_, Toggle::H);
    add_text(offer);
}

void GeneralSection::set_sign_in(const std::string& value) {
    // The select's signal is connected by now, so a valueChanged from here would announce the
    // value as a new choice.
    sign_in_->set(value);
}

void GeneralSection::set_refusal(const QString& text) {
    set_note(note_, text);
}

} // namespace vorn
