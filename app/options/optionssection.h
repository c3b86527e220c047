#pragma once
// OptionsSection: one section of the options card, a caption over rows of the program's own controls and
// the sentences that explain them. A section lays itself out for the card's width and reports its height;
// the card stacks its sections and scrolls them. A section shows and asks through its own signals; the
// window keeps the options.
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "widgets/palette.h"
#include "widgets/surface.h"

namespace vorn {

class OptionsSection : public QWidget {
    Q_OBJECT
public:
    // The height of a field in a row, and the width a control beside its label takes.
    static constexpr int FIELD_H = 36;
    static constexpr int BESIDE_W = 170;

    OptionsSection(QWidget* parent, const QString& caption);

    const QString& caption() const { return caption_; }
    // Places every row for width w, resizes the section to them and returns its height.
    int lay_out(int w);
    // Recolours the texts and every control in the section.
    virtual void theme(const Palette& t);
    // The texts as drawn last, caption first (for tests and the fade-out).
    std::vector<const TextItem*> texts() const;

Q_SIGNALS:
    // The section's height changed (a refusal or an example grew a line); the card lays out again.
    void resized();

protected:
    // A note is a text whose wording and colour change: a refusal under a field, or an example.
    using Note = int;

    // A sentence the whole width; dim for the explaining ones.
    void add_text(const QString& text, bool dim = true);
    // A control the whole width, h tall; with a label, the label on the left and the control beside it.
    void add_control(QWidget* w, int h = FIELD_H, const QString& label = {});
    // A control with a second one at its right (a field and its button); the second keeps its width.
    void add_pair(QWidget* main, QWidget* side, int h = FIELD_H);
    // Controls side by side, wrapping to the next line when the width runs out; with columns, that many to
    // a line, each an equal share of the width.
    // A control narrower than least_w would cut its caption: then the flow goes one to a line.
    void add_flow(const std::vector<QWidget*>& ws, int h, int columns = 0, int least_w = 0);
    // A text kept empty until set, with room for `lines` lines so the section does not jump.
    Note add_note(int lines = 1);
    void set_note(Note n, const QString& text, Role role = Role::bad);
    const QString& note_text(Note n) const;
    void add_gap(int px);

    void paintEvent(QPaintEvent* e) override;

private:
    enum class Kind { text, control, pair, flow, note, gap };
    struct Row {
        Kind kind = Kind::gap;
        int text = -1; // into texts_
        std::vector<QWidget*> ws;
        int h = 0;
        int lines = 1;
        int columns = 0; // a flow's controls to a line; 0: as many as fit at their own widths
        int least_w = 0; // a flow's narrowest control that keeps its caption whole
    };
    static Row row(Kind kind, int text = -1, std::vector<QWidget*> ws = {}, int h = 0);
    struct Text {
        TextItem item;
        Role role;
    };
    QString caption_;
    std::vector<Row> rows_;
    std::vector<Text> texts_;
    int width_ = 0;
    std::optional<Palette> palette_;
};

} // namespace vorn
