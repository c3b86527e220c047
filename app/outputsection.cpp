/*
 * Offers the video container and the audio format as two selects, filled from fixed arrays through
 * the label functions. The selects deal in translated text, so a choice is turned back into its
 * enum value by comparing labels, and leaves as a signal. The note between the two belongs to the
 * container and is filled from outside through set_clash.
 */
#include "app/outputsection.h"

#include <array>

#include "widgets/fonts.h"
#include "widgets/select.h"

namespace vorn {

namespace {

// The order here is the order in the menu. A value missing from the array could be neither picked
// nor announced.
constexpr std::array<Container, 3> CONTAINERS = {Container::mp4, Container::mkv, Container::webm};
constexpr std::array<AudioFormat, 5> AUDIO_FORMATS = {AudioFormat::from_codec, AudioFormat::m4a, AudioFormat::flac,
                                                      AudioFormat::wav, AudioFormat::vorbis};

// Takes any callable from value to QString; the label functions fit because they need no object.
template <class T, std::size_t N, class Label>
std::vector<std::string> labels(const std::array<T, N>& values, Label label) {
    std::vector<std::string> out;
    for (T v : values)
        out.push_back(label(v).toStdString());
    return out;
}

} // namespace

QString OutputSection::container_label(Container c) {
    switch (c) {
    case Container::mp4:
        return tr("MP4");
    case Container::mkv:
        return tr("MKV");
    case Container::webm:
        return tr("WebM");
    }
    // Reached only by a value that is none of the enumerators. With no default case, a compiler
    // can warn when a new one lacks a label.
    return {};
}

QString OutputSection::audio_label(AudioFormat a) {
    switch (a) {
    case AudioFormat::from_codec:
        return tr("As the audio codec");
    case AudioFormat::m4a:
        return tr("M4A");
    case AudioFormat::flac:
        return tr("FLAC (lossless)");
    case AudioFormat::wav:
        return tr("WAV (lossless)");
    case AudioFormat::vorbis:
        return tr("OGG Vorbis");
    }
    return {};
}

OutputSection::OutputSection(QWidget* parent, const OutputOptions& o) : OptionsSection(parent, tr("Output")) {
    const SelectOptions look{
        .radius = 10, .height = FIELD_H, .width = 10, .font = ui_font("Segoe UI", 9), .on = Role::card};

    container_ = new Select(this, labels(CONTAINERS, &OutputSection::container_label), look);
    // Set before the connection below, so showing the starting value does not emit
    // containerChosen.
    container_->set(container_label(o.container).toStdString());
    const QString container_why = tr("MP4 plays everywhere and MKV holds any codec; WebM holds only VP9 or AV1 "
                                     "video with Opus audio, so the form's codecs must be those.");
    container_->setAccessibleName(tr("Video container"));
    container_->setAccessibleDescription(container_why);
    // The select reports the label shown, such as "MKV" in English, and the loop finds the
    // container with that label. Labels must therefore differ from one another in every
    // translation.
    connect(container_, &Select::valueChanged, this, [this](const QString& v) {
        for (Container c : CONTAINERS)
            if (container_label(c) == v)
                Q_EMIT containerChosen(c);
    });
    add_control(container_, FIELD_H, tr("Video container"));
    clash_ = add_note(0);
    add_text(container_why);
    add_gap(6);

    audio_ = new Select(this, labels(AUDIO_FORMATS, &OutputSection::audio_label), look);
    audio_->set(audio_label(o.audio).toStdString());
    const QString audio_why = tr("For audio downloads. FLAC and WAV keep every bit, so the form's audio quality "
                                 "has nothing to choose for them.");
    audio_->setAccessibleName(tr("Audio format"));
    audio_->setAccessibleDescription(audio_why);
    connect(audio_, &Select::valueChanged, this, [this](const QString& v) {
        for (AudioFormat a : AUDIO_FORMATS)
            if (audio_label(a) == v)
                Q_EMIT audioFormatChosen(a);
    });
    add_control(audio_, FIELD_H, tr("Audio format"));
    add_text(audio_why);
}

void OutputSection::set_clash(const QString& text) {
    set_note(clash_, text);
}

} // namespace vorn
