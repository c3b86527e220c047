/*
 * Keeps a section's texts as positioned lines that each layout pass rebuilds: lay_out empties the
 * list, the subclass's place refills it through add_text, and paintEvent draws it. Colours come
 * from the palette once there is one, so a section can be laid out before or after it is themed.
 */
#include "app/optionsection.h"

#include <cmath>

#include <QPainter>

#include "widgets/fonts.h"

namespace vorn {

OptionSection::OptionSection(QWidget* parent) : Themed(parent, Role::card) {}

int OptionSection::lay_out(int w) {
    lines_.clear();
    const int h = place(w);
    resize(w, h);
    if (themed())
        restyle(*themed());
    update();
    return h;
}

void OptionSection::theme(const Palette& t) {
    Themed::theme(t);
    for (Themed* c : findChildren<Themed*>(Qt::FindDirectChildrenOnly))
        c->theme(t);
}

void OptionSection::restyle(const Palette& t) {
    for (Line& l : lines_)
        l.item.colour = t[l.caption ? Role::text : Role::dim];
    note_.colour = t[Role::bad];
}

std::vector<TextItem> OptionSection::texts() const {
    std::vector<TextItem> items;
    for (const Line& l : lines_)
        items.push_back(l.item);
    return items;
}

int OptionSection::add_text(int y, int w, const QString& text, bool caption, int after) {
    Line l;
    l.caption = caption;
    l.item.text = text;
    l.item.font = caption ? ui_font("Segoe UI Semibold", 9) : ui_font("Segoe UI", 9);
    l.item.anchor = Qt::AlignLeft | Qt::AlignTop;
    l.item.wrap = w;
    l.item.pos = QPointF(0, y);
    if (themed())
        l.item.colour = (*themed())[caption ? Role::text : Role::dim];
    // The height is rounded up so the next item cannot overlap this text: a height of 17.2 with 4
    // after it moves y by 22.
    y += static_cast<int>(std::ceil(l.item.bounds().height())) + after;
    lines_.push_back(std::move(l));
    return y;
}

// The note is held apart from lines_, so lay_out's clearing leaves it in place until the next call
// here.
void OptionSection::set_note(int y, int w, const QString& text) {
    note_.text = text;
    note_.font = ui_font("Segoe UI", 9);
    note_.anchor = Qt::AlignLeft | Qt::AlignTop;
    note_.wrap = w;
    note_.pos = QPointF(0, y);
    if (themed())
        note_.colour = (*themed())[Role::bad];
    update();
}

void OptionSection::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (const Line& l : lines_)
        l.item.draw(p);
    if (!note_.text.isEmpty())
        note_.draw(p);
}

} // namespace vorn
