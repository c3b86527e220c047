#pragma once
// OptionSection: one group of the options card: a caption, a line or two saying what it does, and rows of
// the program's own controls. A section lays itself out for the width it is given and reports the height
// that takes, so whatever holds the sections (a column, a scrolling list, tabs) only stacks them. It
// draws its texts itself and nothing behind them: it sits on the card.
#include <vector>

#include <QString>

#include "widgets/surface.h"
#include "widgets/themed.h"

namespace vorn {

struct ContentOptions;

class OptionSection : public Themed {
    Q_OBJECT
public:
    static constexpr int FIELD_H = 36;
    static constexpr int ROW_GAP = 6;

    explicit OptionSection(QWidget* parent);

    // Places the section's texts and controls for width w and takes that size; returns the height.
    int lay_out(int w);
    // Puts the section's values into c, leaving the rest of c as it is.
    virtual void apply(ContentOptions& c) const = 0;

    // The palette to the section's texts and to each of its controls.
    void theme(const Palette& t) override;
    void restyle(const Palette& t) override;

    // The captions and explanations as drawn, and the refusal under a field (empty when there is none).
    std::vector<TextItem> texts() const;
    const TextItem& note() const { return note_; }

Q_SIGNALS:
    // A user changed one of the section's values.
    void changed();

protected:
    // Places everything from the top for width w; returns the height used. Texts go through add_text.
    virtual int place(int w) = 0;
    // A text across width w at y; returns the y below it plus `after`.
    int add_text(int y, int w, const QString& text, bool caption, int after);
    // A text in the palette's 'bad' at y, or nothing when text is empty; the room it takes is the caller's.
    void set_note(int y, int w, const QString& text);
    void paintEvent(QPaintEvent* e) override;

private:
    struct Line {
        TextItem item;
        bool caption = false;
    };
    std::vector<Line> lines_;
    TextItem note_;
};

} // namespace vorn
