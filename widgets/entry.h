#pragma once
// Entry: a rounded single-line text field. The editable part is a real QLineEdit embedded in the
// rounded background; its outline takes on the accent colour gradually while it holds the focus.
//
// The owner reads the text through get() and works with field() directly: its signals (textChanged,
// returnPressed) are the field's.
#include <QLineEdit>
#include <QString>

#include "widgets/fonts.h"
#include "widgets/hoverglow.h"
#include "widgets/surface.h"

namespace vorn {

struct EntryOptions {
    int radius = 12;
    int height = 40;
    int width = 10;
    int pad = 15; // between the rounded edge and the text field, left and right
    QFont font = ui_font("Segoe UI", 10);
    Qt::Alignment justify = Qt::AlignLeft;
    Role on = Role::bg; // the surface it sits on
};

class Entry : public Surface {
    Q_OBJECT
public:
    using Options = EntryOptions;

    explicit Entry(QWidget* parent, const EntryOptions& o = {});

    QString get() const;
    QLineEdit* field() const { return entry_; }

    void theme(const Palette& t) override;
    void restyle(const Palette& t) override;
    void relayout(int w, int h) override;

    int pad() const { return pad_; }
    double lit() const { return glow_.lit(); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int pad_;
    // A focus change always restarts the glow from where it stands.
    HoverGlow glow_{this, {.ms = 160, .restart = true, .hover = false}};
    QLineEdit* entry_;
};

} // namespace vorn
