#pragma once
// SponsorBlockSection: SponsorBlock off, its segments marked as chapters, or removed from the file; which
// categories count; and the address of the SponsorBlock server asked. An address that is not one is
// refused under the field and never kept.
#include <array>

#include "app/options/contentsection.h"
#include "engine/output/contentoptions.h"

namespace vorn {

class Entry;
class Select;
class Toggle;

class SponsorBlockSection : public ContentSection {
    Q_OBJECT
public:
    SponsorBlockSection(QWidget* parent, const ContentOptions& c);

    void apply(ContentOptions& c) const override;

    Select* mode() const { return mode_; }
    Toggle* category(std::size_t i) const { return categories_[i]; }
    Entry* address() const { return address_; }
    // Checks the address field: a refusal under it, or a change when it holds a new good address.
    void commit_address();
    // The refusal under the address field; empty when there is none.
    const QString& refusal() const { return note_text(note_); }

private:
    Select* mode_ = nullptr;
    std::array<Toggle*, SPONSOR_CATEGORIES.size()> categories_{};
    Entry* address_ = nullptr;
    std::string api_;
    Note note_ = 0;
};

} // namespace vorn
