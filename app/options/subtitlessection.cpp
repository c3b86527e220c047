#include "app/options/subtitlessection.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include <QCoreApplication>
#include <QLocale>

#include "widgets/select.h"

namespace vorn {

namespace {

// The ways, in SubtitleWay's order: English source texts, which the select shows translated and hands back
// as they are, so a way is found by its source text whatever two translations look like.
constexpr std::array<const char*, 3> WAYS = {QT_TRANSLATE_NOOP("vorn::ContentSection", "Into the file"),
                                             QT_TRANSLATE_NOOP("vorn::ContentSection", "Beside it, as SRT"),
                                             QT_TRANSLATE_NOOP("vorn::ContentSection", "Beside it, as VTT")};

} // namespace

std::string subtitle_label(const std::string& code, bool automatic) {
    const QLocale locale(QString::fromStdString(code));
    const QString name = locale.language() == QLocale::C || code.size() < 2
                             ? QString()
                             : QLocale::languageToString(locale.language());
    QString label = name.isEmpty() ? QString::fromStdString(code)
                                   : QCoreApplication::translate("vorn::ContentSection", "%1 (%2)")
                                         .arg(name, QString::fromStdString(code));
    if (automatic)
        label = QCoreApplication::translate("vorn::ContentSection", "%1, automatic").arg(label);
    return label.toStdString();
}

SubtitlesSection::SubtitlesSection(QWidget* parent, const ContentOptions& c,
                                   const std::vector<SubtitleTrack>& offered)
    : ContentSection(parent, tr("Subtitles")) {
    choices_.push_back({tr("None").toStdString(), "", false});
    choices_.push_back({tr("All the site's own").toStdString(), ALL_SUBTITLES, false});
    offered_any_ = !offered.empty();
    for (std::size_t i = 0; i < offered.size() && i < MAX_TRACKS; ++i)
        choices_.push_back(
            {subtitle_label(offered[i].code, offered[i].automatic), offered[i].code, offered[i].automatic});
    const auto is_current = [&c](const Choice& ch) {
        return ch.code == c.subtitles &&
               (ch.code.empty() || ch.code == ALL_SUBTITLES || ch.automatic == c.automatic);
    };
    // A language set for an earlier video stays set; this one does not have it, which the menu says.
    const bool kept = std::none_of(choices_.begin(), choices_.end(), is_current);
    if (kept)
        choices_.push_back({subtitle_label(c.subtitles, c.automatic), c.subtitles, c.automatic});
    // The select tells its entries apart by their text alone: one that came out like an earlier one (a
    // translation of "%1, automatic" that adds nothing, a site's track named "all") gets a number.
    std::set<std::string> taken;
    for (Choice& ch : choices_) {
        const std::string base = ch.label;
        for (int k = 2; !taken.insert(ch.label).second; ++k)
            ch.label = base + " (" + std::to_string(k) + ")";
    }
    Notes notes;
    if (kept && offered_any_)
        notes[choices_.back().label] = tr("not offered for this video").toStdString();
    std::vector<std::string> labels;
    std::string current;
    for (const Choice& ch : choices_) {
        labels.push_back(ch.label);
        if (is_current(ch))
            current = ch.label;
    }
    language_ = new Select(
        this, labels,
        {.radius = 10, .height = FIELD_H, .width = 10, .font = ui_font("Segoe UI", 9), .on = Role::card});
    language_->set(current);
    language_->set_notes(notes);
    language_->setAccessibleName(tr("Subtitle language"));
    way_ = new Select(this, std::vector<std::string>(WAYS.begin(), WAYS.end()),
                      {.radius = 10,
                       .height = FIELD_H,
                       .width = 10,
                       .font = ui_font("Segoe UI", 9),
                       .on = Role::card,
                       .context = "vorn::ContentSection"});
    way_->set(WAYS[static_cast<std::size_t>(c.subtitle_way)]);
    way_->setAccessibleName(tr("Subtitles go"));
    for (Select* s : {language_, way_})
        connect(s, &Select::valueChanged, this, &ContentSection::changed);
    add_text(offered_any_ ? tr("The languages of the loaded video, the site's own first.")
                          : tr("Load a video to pick one of its languages."));
    add_control(language_);
    add_control(way_, FIELD_H, tr("Where they go"));
}

void SubtitlesSection::apply(ContentOptions& c) const {
    // The entries are the choices' labels in their order, each one once (see the constructor): the place of
    // the current entry is its choice.
    const std::vector<std::string>& entries = language_->values();
    const auto at = std::find(entries.begin(), entries.end(), language_->get());
    if (at != entries.end()) {
        const Choice& ch = choices_[static_cast<std::size_t>(at - entries.begin())];
        c.subtitles = ch.code;
        c.automatic = ch.automatic;
    }
    for (std::size_t i = 0; i < WAYS.size(); ++i)
        if (way_->get() == WAYS[i])
            c.subtitle_way = static_cast<SubtitleWay>(i);
}

} // namespace vorn
