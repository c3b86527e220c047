#pragma once
// Chip: a one-line label on a lightly accent-tinted rounded background, for the line that must catch the
// eye (the size estimate).
#include <QString>

#include "widgets/fonts.h"
#include "widgets/surface.h"

namespace vorn {

struct ChipOptions {
    int radius = 12;
    int height = 38;
    int width = 10;
    QFont font = ui_font("Segoe UI Semibold", 9);
};

class Chip : public Surface {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
public:
    explicit Chip(QWidget* parent, const ChipOptions& o = {});

    // Replaces the label; the background stays as it is. A text longer than the chip is cut with an
    // ellipsis, the whole of it then the tool tip.
    void set_text(const QString& text);
    QString text() const { return label_.text; }
    const TextItem& label() const { return label_; }

    void restyle(const Palette& t) override;
    void relayout(int w, int h) override;

protected:
    void paint_items(QPainter& p) override;

private:
    TextItem label_;
};

} // namespace vorn
