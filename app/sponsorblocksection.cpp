#include "app/sponsorblocksection.h"

#include <algorithm>

#include <QFontMetrics>

#include "widgets/entry.h"
#include "widgets/select.h"
#include "widgets/toggle.h"

namespace vorn {

namespace {

// The modes, in SponsorMode's order.
std::vector<std::string> mode_labels() {
    return {OptionSection::tr("Off").toStdString(), OptionSection::tr("Mark them as chapters").toStdString(),
            OptionSection::tr("Remove them").toStdString()};
}

} // namespace

SponsorBlockSection::SponsorBlockSection(QWidget* parent, const ContentOptions& c)
    : OptionSection(parent), api_(c.sponsor_api) {
    setAccessibleName(tr("SponsorBlock"));
    mode_ = new Select(this, mode_labels(),
                       {.radius = 10, .height = FIELD_H, .width = 10, .font = ui_font("Segoe UI", 9)});
    mode_->set(mode_labels()[static_cast<std::size_t>(c.sponsor)]);
    mode_->setAccessibleName(tr("SponsorBlock segments"));
    mode_->setFocusPolicy(Qt::NoFocus);
    connect(mode_, &Select::valueChanged, this, &OptionSection::changed);
    for (std::size_t i = 0; i < SPONSOR_CATEGORIES.size(); ++i) {
        const QString label = tr(SPONSOR_CATEGORIES[i].label);
        const bool on =
            std::find(c.categories.begin(), c.categories.end(), SPONSOR_CATEGORIES[i].key) != c.categories.end();
        auto* t = new Toggle(this, label, {.checked = on, .on = Role::card});
        t->setAccessibleName(label);
        t->setFocusPolicy(Qt::NoFocus);
        connect(t, &Toggle::toggled, this, &OptionSection::changed);
        categories_[i] = t;
    }
    address_ = new Entry(this, {.radius = 10, .height = FIELD_H, .width = 10, .pad = 12,
                                .font = ui_font("Segoe UI", 9)});
    address_->field()->setText(QString::fromStdString(c.sponsor_api));
    address_->setAccessibleName(tr("SponsorBlock server"));
    address_->field()->setAccessibleName(tr("SponsorBlock server"));
    connect(address_->field(), &QLineEdit::editingFinished, this, &SponsorBlockSection::commit_address);
}

int SponsorBlockSection::place(int w) {
    width_ = w;
    int y = add_text(0, w, tr("SponsorBlock"), true, 2);
    y = add_text(y, w, tr("Parts of YouTube videos that viewers marked as sponsors, reminders and the like."),
                 false, 8);
    mode_->setGeometry(0, y, w, FIELD_H);
    y += FIELD_H + 8;
    // Two columns of switches, in the table's order down each.
    // The first column holds the longest names ("Interaction reminder").
    const int rows = static_cast<int>((categories_.size() + 1) / 2);
    const int first_w = (w - 8) * 11 / 20;
    for (std::size_t i = 0; i < categories_.size(); ++i) {
        const int col = static_cast<int>(i) / rows, row = static_cast<int>(i) % rows;
        categories_[i]->setGeometry(col == 0 ? 0 : first_w + 8, y + row * (Toggle::H + 4),
                                    col == 0 ? first_w : w - first_w - 8, Toggle::H);
    }
    y += rows * (Toggle::H + 4) + 6;
    y = add_text(y, w, tr("Server"), false, 4);
    address_->setGeometry(0, y, w, FIELD_H);
    y += FIELD_H + 4;
    note_y_ = y;
    set_note(note_y_, w, refusal_);
    // Room for a two-line refusal, so the card does not jump when one appears.
    return y + 2 * QFontMetrics(ui_font("Segoe UI", 9)).lineSpacing();
}

void SponsorBlockSection::commit_address() {
    const std::string text = address_->get().trimmed().toStdString();
    if (const auto problem = sponsor_api_problem(text)) {
        refusal_ = tr(problem->c_str());
        set_note(note_y_, width_, refusal_);
        return;
    }
    refusal_.clear();
    set_note(note_y_, width_, refusal_);
    if (text != api_) {
        api_ = text;
        Q_EMIT changed();
    }
}

void SponsorBlockSection::apply(ContentOptions& c) const {
    const auto modes = mode_labels();
    for (std::size_t i = 0; i < modes.size(); ++i)
        if (modes[i] == mode_->get())
            c.sponsor = static_cast<SponsorMode>(i);
    c.categories.clear();
    for (std::size_t i = 0; i < categories_.size(); ++i)
        if (categories_[i]->isChecked())
            c.categories.emplace_back(SPONSOR_CATEGORIES[i].key);
    // Only an address that passed the check; a refused one is never kept.
    c.sponsor_api = api_;
}

} // namespace vorn
