#pragma once
// ContentSection: a section of the options card whose values are part of ContentOptions (subtitles;
// chapters, tags and cover art; SponsorBlock). Each says when a user changed it and puts its values into
// the options, so the window gathers all of them into one ContentOptions.
#include "app/options/optionssection.h"

namespace vorn {

struct ContentOptions;

class ContentSection : public OptionsSection {
    Q_OBJECT
public:
    using OptionsSection::OptionsSection;

    // Puts the section's values into c, leaving the rest of c as it is.
    virtual void apply(ContentOptions& c) const = 0;

Q_SIGNALS:
    // A user changed one of the section's values.
    void changed();
};

} // namespace vorn
