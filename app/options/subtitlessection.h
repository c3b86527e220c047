#pragma once
// SubtitlesSection: which subtitles come with a download (none, all of the site's own, or one language
// the loaded video offers, its automatic captions marked) and how (into the file, or beside it as SRT or
// WebVTT). Before a load only none, all and the language set before can be picked.
#include <string>
#include <utility>
#include <vector>

#include "app/options/contentsection.h"
#include "engine/output/contentoptions.h"

namespace vorn {

class Select;

class SubtitlesSection : public ContentSection {
    Q_OBJECT
public:
    // Languages beyond this many are left to "all": the menu must fit the screen, and a site that
    // translates its captions offers a hundred.
    static constexpr std::size_t MAX_TRACKS = 14;

    SubtitlesSection(QWidget* parent, const ContentOptions& c, const std::vector<SubtitleTrack>& offered);

    void apply(ContentOptions& c) const override;

    Select* language() const { return language_; }
    Select* way() const { return way_; }

private:
    struct Choice {
        std::string label;
        std::string code; // "" none, ALL_SUBTITLES, or a language
        bool automatic = false;
    };
    std::vector<Choice> choices_;
    bool offered_any_ = false;
    Select* language_ = nullptr;
    Select* way_ = nullptr;
};

// "English (en)", "English (en), automatic"; the code alone for a language the system does not name.
std::string subtitle_label(const std::string& code, bool automatic);

} // namespace vorn
