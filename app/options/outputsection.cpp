/*
 * Offers two selects, one for the video container and one for the audio format, and turns a pick
 * into a signal that carries the enum value. One table per select pairs values with texts and
 * serves both directions: entries and entry_of go from value to text when the select is filled,
 * and the valueChanged handlers search the same table back. The section stores no choice of its
 * own; the options passed in only set what is shown first.
 */
#include "app/options/outputsection.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include "widgets/fonts.h"
#include "widgets/select.h"

namespace vorn {

namespace {

// Each field's entries, in the order of its enum: English source texts, which the selects show translated
// and hand back as they are, so a choice is found by its source text whatever two translations look like.
constexpr const char* OUTPUT_CONTEXT = "vorn::OutputSection";
// Texts within a table must differ, since a pick is matched by text alone. The context is spelled
// out in each macro because the translation tools read literals; it has to equal OUTPUT_CONTEXT,
// or the lookup finds no translation.
constexpr std::array<std::pair<Container, const char*>, 3> CONTAINERS = {{
    {Container::mp4, QT_TRANSLATE_NOOP("vorn::OutputSection", "MP4")},
    {Container::mkv, QT_TRANSLATE_NOOP("vorn::OutputSection", "MKV")},
    {Container::webm, QT_TRANSLATE_NOOP("vorn::OutputSection", "WebM")},
}};
// The array size must match the rows: a larger one would leave null texts at the end, which
// entries would then try to make strings of.
constexpr std::array<std::pair<AudioFormat, const char*>, 5> AUDIO_FORMATS = {{
    {AudioFormat::from_codec, QT_TRANSLATE_NOOP("vorn::OutputSection", "As the audio codec")},
    {AudioFormat::m4a, QT_TRANSLATE_NOOP("vorn::OutputSection", "M4A")},
    {AudioFormat::flac, QT_TRANSLATE_NOOP("vorn::OutputSection", "FLAC (lossless)")},
    {AudioFormat::wav, QT_TRANSLATE_NOOP("vorn::OutputSection", "WAV (lossless)")},
    {AudioFormat::vorbis, QT_TRANSLATE_NOOP("vorn::OutputSection", "OGG Vorbis")},
}};

template <class T, std::size_t N>
std::vector<std::string> entries(const std::array<std::pair<T, const char*>, N>& table) {
    std::vector<std::string> out;
    for (const auto& [value, entry] : table)
        out.emplace_back(entry);
    return out;
}

// A value missing from the table falls back to the first row, so the select still shows an entry
// of its own.
template <class T, std::size_t N>
std::string entry_of(const std::array<std::pair<T, const char*>, N>& table, T v) {
    for (const auto& [value, entry] : table)
        if (value == v)
            return entry;
    return table.front().second;
}

} // namespace

OutputSection::OutputSection(QWidget* parent, const OutputOptions& o) : OptionsSection(parent, tr("Output")) {
    const SelectOptions look{.radius = 10,
                             .height = FIELD_H,
                             .width = 10,
                             .font = ui_font("Segoe UI", 9),
                             .on = Role::card,
                             .context = OUTPUT_CONTEXT};

    container_ = new Select(this, entries(CONTAINERS), look);
    // Set before the connect below, so showing the starting value cannot be announced as a choice.
    container_->set(entry_of(CONTAINERS, o.container));
    const QString container_why =
        tr("MP4 plays everywhere and MKV holds any codec; WebM holds only VP9 or AV1 "
           "video with Opus audio, so the form's codecs must be those.");
    container_->setAccessibleName(tr("Video container"));
    container_->setAccessibleDescription(container_why);
    // Picking "MKV" matches the second row and emits Container::mkv; a text that matches no row
    // emits nothing.
    connect(container_, &Select::valueChanged, this, [this](const QString& v) {
        for (const auto& [c, entry] : CONTAINERS)
            if (v == QLatin1String(entry))
                Q_EMIT containerChosen(c);
    });
    add_control(container_, FIELD_H, tr("Video container"));
    // Zero lines kept: the note takes no room until set_clash fills it, then pushes the
    // explanation and all below it down.
    clash_ = add_note(0);
    add_text(container_why);
    add_gap(6);

    audio_ = new Select(this, entries(AUDIO_FORMATS), look);
    audio_->set(entry_of(AUDIO_FORMATS, o.audio));
    const QString audio_why =
        tr("For audio downloads. FLAC and WAV keep every bit, so the form's audio quality "
           "has nothing to choose for them.");
    audio_->setAccessibleName(tr("Audio format"));
    audio_->setAccessibleDescription(audio_why);
    connect(audio_, &Select::valueChanged, this, [this](const QString& v) {
        for (const auto& [a, entry] : AUDIO_FORMATS)
            if (v == QLatin1String(entry))
                Q_EMIT audioFormatChosen(a);
    });
    add_control(audio_, FIELD_H, tr("Audio format"));
    add_text(audio_why);
}

// Uses the note's default role, 'bad'. A change in height reaches the card through resized, for a
// text that appears as well as for one that is cleared.
void OutputSection::set_clash(const QString& text) {
    set_note(clash_, text);
}

} // namespace vorn
