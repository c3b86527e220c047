/*
 * Shows three fields of ContentOptions as toggles and writes them back. The constructor reads the
 * starting states from the options, and apply() reads the toggles, which are the only place the
 * section holds them. A flip emits changed(), which says that something changed but not what, so
 * the new values come from apply().
 */
#include "app/options/infilesection.h"

#include "widgets/toggle.h"

namespace vorn {

InFileSection::InFileSection(QWidget* parent, const ContentOptions& c)
    : ContentSection(parent, tr("Chapters, tags and cover art")) {
    const auto toggle = [this](const QString& text, bool on) {
        auto* t = new Toggle(this, text, {.checked = on, .on = Role::card});
        t->setAccessibleName(text);
        t->set_focusable(true);
        // toggled carries the new state and changed() takes no argument; Qt drops the extra one.
        connect(t, &Toggle::toggled, this, &ContentSection::changed);
        return t;
    };
    add_text(tr("The site's chapters, the title, uploader, date and description, and the thumbnail as the "
                "cover."));
    audio_ = toggle(tr("Add them to audio files"), c.tags_audio);
    add_control(audio_, Toggle::H);
    video_ = toggle(tr("Add them to video files"), c.tags_video);
    add_control(video_, Toggle::H);
    add_gap(6);
    const QString split =
        tr("One file per chapter, named with its number and title, in a folder named after the "
           "video.");
    split_ = toggle(tr("Split by chapters"), c.split_chapters);
    split_->setAccessibleDescription(split);
    add_control(split_, Toggle::H);
    add_text(split);
}

void InFileSection::apply(ContentOptions& c) const {
    c.tags_audio = audio_->isChecked();
    c.tags_video = video_->isChecked();
    c.split_chapters = split_->isChecked();
}

} // namespace vorn
