#pragma once
// SponsorBlockSection: SponsorBlock off, its segments marked as chapters, or removed from the file; which
// categories count; and the address of the SponsorBlock server asked. An address that is not one is
// refused under the field and never kept.
#include <array>

#include "app/optionsection.h"
#include "engine/contentoptions.h"

namespace vorn {

class Entry;
class Select;
class Toggle;

class SponsorBlockSection : public OptionSection {
    Q_OBJECT
public:
    SponsorBlockSection(QWidget* parent, const ContentOptions& c);

    void apply(ContentOptions& c) const override;

    Select* mode() const { return mode_; }
    Toggle* category(std::size_t i) const { return categories_[i]; }
    Entry* address() const { return address_; }
    // Checks the address field: a refusal under it, or a change when it holds a new good address.
    void commit_address();

protected:
    int place(int w) override;

private:
    Select* mode_ = nullptr;
    std::array<Toggle*, SPONSOR_CATEGORIES.size()> categories_{};
    Entry* address_ = nullptr;
    std::string api_;
    int note_y_ = 0;
    int width_ = 0;
    QString refusal_;
};

} // namespace vorn
