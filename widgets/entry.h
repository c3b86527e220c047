#pragma once
// Entry: a rounded single-line text field. The editable part is a real QLineEdit embedded in the
// rounded background; its outline takes on the accent colour gradually while it holds the focus.
//
// The owner reads and writes the text through get()/insert()/erase() or field() directly (its
// textChanged signal stands in for a shared text variable).
#include <QLineEdit>
#include <QString>

#include "widgets/anim.h"
#include "widgets/fonts.h"
#include "widgets/surface.h"

class QTimer;

namespace vorn {

class Entry : public Surface {
    Q_OBJECT
public:
    // erase()/insert() index meaning "after the last character".
    static constexpr int END = -1;

    Entry(QWidget* parent, int radius = 12, int height = 40, int width = 10, int pad = 15,
          const QFont& font = ui_font("Segoe UI", 10), Qt::Alignment justify = Qt::AlignLeft);

    QString get() const;
    // Inserts text before the character at index (END or any index past the text appends).
    void insert(int index, const QString& text);
    // Removes the characters from first up to, not including, last; without last, the one at first.
    void erase(int first, int last = -2);
    QLineEdit* field() const { return entry_; }

    void theme(const Palette& t) override;
    void restyle(const Palette& t) override;
    void relayout(int w, int h) override;

    int pad() const { return pad_; }
    double lit() const { return lit_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void focus(double target);
    void set_lit(double v);

    int pad_;
    double lit_ = 0.0;
    Anim anim_{this};
    QLineEdit* entry_;
};

} // namespace vorn
