/*
 * Builds the card for the SponsorBlock settings from a ContentOptions and writes the user's picks
 * back into one. The constructor seeds the controls, and a new mode or category goes out through
 * changed(), after which apply() reads those controls directly. The server address takes a longer
 * path: commit_address() checks it once editing ends, and api_ takes over an accepted text.
 * apply() reads api_, not the field, so a half-typed or refused address does not reach the
 * options.
 */
#include "app/sponsorblocksection.h"

#include <algorithm>

#include <QFontMetricsF>

#include "widgets/entry.h"
#include "widgets/select.h"
#include "widgets/toggle.h"

namespace vorn {

namespace {

// The modes, in SponsorMode's order.
std::vector<std::string> mode_labels() {
    return {ContentSection::tr("Off").toStdString(),
            ContentSection::tr("Mark them as chapters").toStdString(),
            ContentSection::tr("Remove them").toStdString()};
}

} // namespace

SponsorBlockSection::SponsorBlockSection(QWidget* parent, const ContentOptions& c)
    : ContentSection(parent, tr("SponsorBlock")), api_(c.sponsor_api) {
    add_text(tr("Parts of YouTube videos that viewers marked as sponsors, reminders and the like."));
    mode_ = new Select(
        this, mode_labels(),
        {.radius = 10, .height = FIELD_H, .width = 10, .font = ui_font("Segoe UI", 9), .on = Role::card});
    // The mode's number is the index into the labels, so c.sponsor has to be one of the three
    // modes.
    mode_->set(mode_labels()[static_cast<std::size_t>(c.sponsor)]);
    mode_->setAccessibleName(tr("SponsorBlock segments"));
    connect(mode_, &Select::valueChanged, this, &ContentSection::changed);
    add_control(mode_);
    // Two to a line: half the card's inner width less the gap between them; one to a line, all alike, when
    // a language's caption is longer than half a line holds.
    constexpr int CATEGORY_W = 196;
    const QFontMetricsF fm(Toggle::Options{}.font);
    double widest = 0;
    for (const auto& category : SPONSOR_CATEGORIES)
        widest = std::max(widest, fm.horizontalAdvance(tr(category.label)));
    // The switch and its gap count with the caption: a total of 196 still fits two to a line,
    // while anything more makes all toggles 392 wide.
    const int category_w = Toggle::W + Toggle::GAP + widest <= CATEGORY_W ? CATEGORY_W : 2 * CATEGORY_W;
    std::vector<QWidget*> categories;
    for (std::size_t i = 0; i < SPONSOR_CATEGORIES.size(); ++i) {
        const QString label = tr(SPONSOR_CATEGORIES[i].label);
        // A stored key that is not in SPONSOR_CATEGORIES gets no toggle, and apply() drops it.
        const bool on = std::find(c.categories.begin(), c.categories.end(), SPONSOR_CATEGORIES[i].key) !=
                        c.categories.end();
        auto* t = new Toggle(this, label, {.checked = on, .on = Role::card});
        t->setAccessibleName(label);
        t->set_focusable(true);
        t->resize(category_w, Toggle::H);
        connect(t, &Toggle::toggled, this, &ContentSection::changed);
        categories_[i] = t;
        categories.push_back(t);
    }
    add_flow(categories, Toggle::H);
    add_text(tr("Server"), false);
    address_ = new Entry(this, {.radius = 10,
                                .height = FIELD_H,
                                .width = 10,
                                .pad = 12,
                                .font = ui_font("Segoe UI", 9),
                                .on = Role::card});
    address_->field()->setText(QString::fromStdString(c.sponsor_api));
    address_->setAccessibleName(tr("SponsorBlock server"));
    address_->field()->setAccessibleName(tr("SponsorBlock server"));
    // Fires on Return or when the field loses focus, so the address is not checked at each
    // keystroke.
    connect(address_->field(), &QLineEdit::editingFinished, this, &SponsorBlockSection::commit_address);
    add_control(address_);
    // Room for a two-line refusal, so the card does not jump when one appears.
    note_ = add_note(2);
}

void SponsorBlockSection::commit_address() {
    const std::string text = address_->get().trimmed().toStdString();
    // On a refusal api_ keeps the last good address, while the field keeps the typed text for
    // correction.
    if (const auto problem = sponsor_api_problem(text)) {
        set_note(note_, tr(problem->c_str()));
        return;
    }
    set_note(note_, QString());
    // Return followed by a loss of focus can bring the same text twice; it is announced once.
    if (text != api_) {
        api_ = text;
        Q_EMIT changed();
    }
}

void SponsorBlockSection::apply(ContentOptions& c) const {
    const auto modes = mode_labels();
    // The mode is found by its label's position; without a match c.sponsor keeps its value.
    for (std::size_t i = 0; i < modes.size(); ++i)
        if (modes[i] == mode_->get())
            c.sponsor = static_cast<SponsorMode>(i);
    // Emptied first because c may already hold keys; the new ones follow the table's order.
    c.categories.clear();
    for (std::size_t i = 0; i < categories_.size(); ++i)
        if (categories_[i]->isChecked())
            c.categories.emplace_back(SPONSOR_CATEGORIES[i].key);
    // Only an address that passed the check; a refused one is never kept.
    c.sponsor_api = api_;
}

} // namespace vorn
