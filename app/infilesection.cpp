/*
 * Shows three switches for what is done with a download's chapters, tags and cover, and carries
 * their state to and from ContentOptions. The constructor reads the options once; from then on the
 * switches hold the choice, each flip emits changed(), and apply() writes the state back when
 * called.
 */
#include "app/infilesection.h"

#include "engine/contentoptions.h"
#include "widgets/toggle.h"

namespace vorn {

InFileSection::InFileSection(QWidget* parent, const ContentOptions& c) : OptionSection(parent) {
    setAccessibleName(tr("Chapters, tags and cover art"));
    const auto toggle = [this](const QString& text, bool on) {
        auto* t = new Toggle(this, text, {.checked = on, .on = Role::card});
        t->setAccessibleName(text);
        // Pointer and screen reader, as the card's other switches.
        t->setFocusPolicy(Qt::NoFocus);
        connect(t, &Toggle::toggled, this, &OptionSection::changed);
        return t;
    };
    audio_ = toggle(tr("Add them to audio files"), c.tags_audio);
    video_ = toggle(tr("Add them to video files"), c.tags_video);
    split_ = toggle(tr("Split by chapters"), c.split_chapters);
}

// Stacks the rows from the top for width w, each starting at the y the last one left, and returns
// the y that follows the final text.
int InFileSection::place(int w) {
    int y = add_text(0, w, tr("Chapters, tags and cover art"), true, 2);
    y = add_text(y, w,
                 tr("The site's chapters, the title, uploader, date and description, and the thumbnail as "
                    "the cover."),
                 false, 8);
    for (Toggle* t : {audio_, video_}) {
        t->setGeometry(0, y, w, Toggle::H);
        y += Toggle::H + 4;
    }
    // With the 4 already added, a gap of 10 sets the split switch apart.
    y += 6;
    split_->setGeometry(0, y, w, Toggle::H);
    y += Toggle::H + 4;
    return add_text(y, w, tr("One file per chapter, named with its number and title, in a folder named after "
                             "the video."),
                    false, 0);
}

// Only these three fields are written; the rest of c keeps its values.
void InFileSection::apply(ContentOptions& c) const {
    c.tags_audio = audio_->isChecked();
    c.tags_video = video_->isChecked();
    c.split_chapters = split_->isChecked();
}

} // namespace vorn
