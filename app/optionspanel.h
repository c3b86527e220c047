#pragma once
// OptionsPanel: the options card, a pop-up under the title bar's options button built like the info
// panel (a rounded card that fades and slides in, closed by a press outside or Escape). Each option is a
// captioned row of the program's own controls; the card shows and asks, and the window keeps the options.
// Keys while it is open: Up and Down (Home, End) change the focused option's value.
#include <string>
#include <vector>

#include <QPointer>

#include "engine/contentoptions.h"
#include "widgets/popups.h"
#include "widgets/surface.h"

namespace vorn {

class OptionSection;
class Select;
class Toggle;

// The subtitle, tag, chapter and SponsorBlock options the card shows, and the subtitle languages the
// loaded video offers.
struct ContentCard {
    ContentOptions options;
    std::vector<SubtitleTrack> tracks;
};

class OptionsPanel : public Popup {
    Q_OBJECT
public:
    static constexpr int W = 400; // a column's width
    static constexpr int PAD = 18;
    static constexpr int FIELD_H = 36;

    // sign_in: the labels of the "Sign in with" choices; current: the one set. offer_copied_link: whether a
    // newly copied link is offered when the window comes to the front.
    OptionsPanel(QWidget* owner, const Palette& t, QWidget* anchor, const std::vector<std::string>& sign_in,
                 const std::string& current, bool offer_copied_link, const ContentCard& content = {});

    int h() const { return h_; }
    int w() const { return w_; }
    Select* sign_in() const { return sign_in_; }
    Toggle* copied_link() const { return copied_link_; }
    // Shows value without announcing it, as after a refused choice.
    void set_sign_in(const std::string& value);
    // A refusal under the field, in the palette's 'bad'; empty clears it.
    void set_note(const QString& text);
    const TextItem& note() const { return note_; }
    const std::vector<TextItem>& texts() const { return texts_; }
    // The subtitles, the chapters, tags and cover art, and SponsorBlock, in that order.
    const std::vector<OptionSection*>& sections() const { return sections_; }

Q_SIGNALS:
    void signInChosen(const QString& label);
    void copiedLinkOfferToggled(bool on);
    // The options of the sections after a user changed one of them.
    void contentChanged(const vorn::ContentOptions& c);

protected:
    void draw(QPainter& p) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void place(QWidget* anchor, QWidget* owner);

    int h_ = 0;
    int w_ = W;
    std::vector<TextItem> texts_;
    TextItem note_;
    Select* sign_in_ = nullptr;
    Toggle* copied_link_ = nullptr;
    std::vector<OptionSection*> sections_;
    ContentOptions content_;
    QImage photo_;
};

// What a click on the options button does: closes the card that is showing, or else opens a fresh one.
void show_options_panel(QPointer<OptionsPanel>& panel, QWidget* owner, const Palette& t, QWidget* anchor,
                        const std::vector<std::string>& sign_in, const std::string& current,
                        bool offer_copied_link, const ContentCard& content = {});

} // namespace vorn
