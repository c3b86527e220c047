#pragma once
// InFileSection: what goes into the file besides the media: the site's chapters, the title, uploader,
// date and description as tags, and the thumbnail as cover art, each way on or off for audio and for
// video; and the split into one file per chapter.
#include "app/options/contentsection.h"
#include "engine/output/contentoptions.h"

namespace vorn {

class Toggle;

class InFileSection : public ContentSection {
    Q_OBJECT
public:
    InFileSection(QWidget* parent, const ContentOptions& c);

    void apply(ContentOptions& c) const override;

    Toggle* audio() const { return audio_; }
    Toggle* video() const { return video_; }
    Toggle* split() const { return split_; }

private:
    Toggle* audio_ = nullptr;
    Toggle* video_ = nullptr;
    Toggle* split_ = nullptr;
};

} // namespace vorn
