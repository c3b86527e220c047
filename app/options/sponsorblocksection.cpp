#include "app/options/sponsorblocksection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFontMetricsF>

#include "widgets/entry.h"
#include "widgets/select.h"
#include "widgets/toggle.h"

namespace vorn {

namespace {

// The modes, in SponsorMode's order: English source texts, which the select shows translated and hands back
// as they are, so a mode is found by its source text whatever two translations look like.
constexpr std::array<const char*, 3> MODES = {
    QT_TRANSLATE_NOOP("vorn::ContentSection", "Off"),
    QT_TRANSLATE_NOOP("vorn::ContentSection", "Mark them as chapters"),
    QT_TRANSLATE_NOOP("vorn::ContentSection", "Remove them")};

} // namespace

SponsorBlockSection::SponsorBlockSection(QWidget* parent, const ContentOptions& c)
    : ContentSection(parent, tr("SponsorBlock")), api_(c.sponsor_api) {
    add_text(tr("Parts of YouTube videos that viewers marked as sponsors, reminders and the like."));
    mode_ = new Select(this, std::vector<std::string>(MODES.begin(), MODES.end()),
                       {.radius = 10,
                        .height = FIELD_H,
                        .width = 10,
                        .font = ui_font("Segoe UI", 9),
                        .on = Role::card,
                        .context = "vorn::ContentSection"});
    mode_->set(MODES[static_cast<std::size_t>(c.sponsor)]);
    mode_->setAccessibleName(tr("SponsorBlock segments"));
    connect(mode_, &Select::valueChanged, this, &ContentSection::changed);
    add_control(mode_);
    // Two to a line, each half the card; one to a line when a language's caption needs more than half.
    const QFontMetricsF fm(Toggle::Options{}.font);
    double widest = 0;
    for (const auto& category : SPONSOR_CATEGORIES)
        widest = std::max(widest, fm.horizontalAdvance(tr(category.label)));
    const int least_w = Toggle::W + Toggle::GAP + static_cast<int>(std::ceil(widest));
    std::vector<QWidget*> categories;
    for (std::size_t i = 0; i < SPONSOR_CATEGORIES.size(); ++i) {
        const QString label = tr(SPONSOR_CATEGORIES[i].label);
        const bool on = std::find(c.categories.begin(), c.categories.end(), SPONSOR_CATEGORIES[i].key) !=
                        c.categories.end();
        auto* t = new Toggle(this, label, {.checked = on, .on = Role::card});
        t->setAccessibleName(label);
        t->set_focusable(true);
        connect(t, &Toggle::toggled, this, &ContentSection::changed);
        categories_[i] = t;
        categories.push_back(t);
    }
    add_flow(categories, Toggle::H, 2, least_w);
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
    connect(address_->field(), &QLineEdit::editingFinished, this, &SponsorBlockSection::commit_address);
    add_control(address_);
    // Room for a two-line refusal, so the card does not jump when one appears.
    note_ = add_note(2);
}

void SponsorBlockSection::commit_address() {
    const std::string text = address_->get().trimmed().toStdString();
    if (const auto problem = sponsor_api_problem(text)) {
        set_note(note_, QString::fromStdString(*problem));
        return;
    }
    set_note(note_, QString());
    if (text != api_) {
        api_ = text;
        Q_EMIT changed();
    }
}

void SponsorBlockSection::apply(ContentOptions& c) const {
    for (std::size_t i = 0; i < MODES.size(); ++i)
        if (mode_->get() == MODES[i])
            c.sponsor = static_cast<SponsorMode>(i);
    c.categories.clear();
    for (std::size_t i = 0; i < categories_.size(); ++i)
        if (categories_[i]->isChecked())
            c.categories.emplace_back(SPONSOR_CATEGORIES[i].key);
    // Only an address that passed the check; a refused one is never kept.
    c.sponsor_api = api_;
}

} // namespace vorn
