#pragma once
// The options card's "Output" section: the container of video downloads and the format of audio ones.
#include "app/options/optionssection.h"
#include "engine/output/outputoptions.h"

namespace vorn {

class Select;

class OutputSection : public OptionsSection {
    Q_OBJECT
public:
    OutputSection(QWidget* parent, const OutputOptions& o);

    Select* container() const { return container_; }
    Select* audio_format() const { return audio_; }
    // Why the form's codecs cannot go into the container chosen, said under it; empty clears it.
    void set_clash(const QString& text);
    const QString& clash() const { return note_text(clash_); }

Q_SIGNALS:
    void containerChosen(vorn::Container c);
    void audioFormatChosen(vorn::AudioFormat a);

private:
    Select* container_;
    Select* audio_;
    Note clash_;
};

} // namespace vorn
