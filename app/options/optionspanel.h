#pragma once
// The Options card's room (app/options): this card and its sections, each an OptionsSection in a file
// of its own (optionssection.h). The sections show values and signal changes; the window keeps them.
//
// OptionsPanel: the options card, a pop-up under the title bar's options button built like the info
// panel (a rounded card that fades and slides in, closed by a press outside it or Escape). It holds a list
// of sections (OptionsSection) stacked under its caption; when they are taller than the room below the
// button, the sections scroll inside the card (wheel, or the focus moving to a field out of view) and a
// thin bar shows where the view is. The card takes the keyboard: its first field has the focus when it
// opens, Tab and Shift+Tab go through its fields, and Escape closes it.
//
// The window makes the card, adds its sections (each made inside body()) and opens it:
//     card->add(new MySection(card->body(), ...));
#include <vector>

#include <QPointer>

#include "app/options/optionssection.h"
#include "widgets/popups.h"
#include "widgets/surface.h"

namespace vorn {

class OptionsPanel : public Popup {
    Q_OBJECT
public:
    static constexpr int W = 440;
    static constexpr int PAD = 18;
    // Space between two sections, and the least and the most height the card is ever given: below the
    // button it never reaches past the window or the screen's work area, and on a tall screen it stays a
    // card rather than a column.
    static constexpr int GAP = 22;
    static constexpr int MIN_H = 180;
    static constexpr int MAX_H = 620;

    OptionsPanel(QWidget* owner, const Palette& t, QWidget* anchor);

    // Where sections are made.
    QWidget* body() const { return content_; }
    // Adds a section under the others, themed with the card's palette.
    template <class S> S* add(S* s) {
        add_section(s);
        return s;
    }
    void add_section(OptionsSection* s);
    // Lays the sections out, focuses the first field and shows the card.
    void open();

    const std::vector<OptionsSection*>& sections() const { return sections_; }
    // The first section of type S, if any.
    template <class S> S* section() const {
        for (OptionsSection* s : sections_)
            if (auto* x = qobject_cast<S*>(s))
                return x;
        return nullptr;
    }
    int h() const { return h_; }
    // How far the sections are scrolled, and how far they can be.
    int scroll() const { return scroll_; }
    int max_scroll() const;
    void scroll_to(int y);
    // Scrolls the least that brings w (inside a section) wholly into view.
    void show_widget(QWidget* w);
    const TextItem& title() const { return title_; }

protected:
    void draw(QPainter& p) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void refit();
    int view_h() const;

    QPointer<QWidget> anchor_;
    QWidget* owner_;
    QWidget* view_;
    QWidget* content_;
    std::vector<OptionsSection*> sections_;
    TextItem title_;
    int head_ = 0;
    int content_h_ = 0;
    int max_h_ = 0;
    int h_ = 0;
    int scroll_ = 0;
    bool opened_ = false;
    QImage photo_;
};

// What a click on the options button does: closes the card that is showing and returns false, or makes a
// fresh card (not yet open) in panel and returns true.
bool toggle_options_panel(QPointer<OptionsPanel>& panel, QWidget* owner, const Palette& t, QWidget* anchor);

} // namespace vorn
