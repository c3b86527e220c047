#pragma once
// A control's one-line caption in the room the control has: as it is when it fits, else cut at the end
// with an ellipsis, the whole text then being the control's tool tip. A screen reader is told the whole
// text anyway: the controls that cut their caption name themselves by it, and a control without a
// description of its own describes itself by its tool tip.
#include <functional>

#include <QLabel>
#include <QWidget>

#include "widgets/surface.h"

namespace vorn {

// text as it fits in room logical pixels in font, cut at the end with an ellipsis when it does not.
QString elide_line(const QString& text, const QFont& font, double room);
// text as it fits in room logical pixels in font; sets owner's tool tip to the whole text when it is cut,
// and clears it when it fits again. Only the tool tip this set is ever taken away.
QString fit_line(QWidget* owner, const QString& text, const QFont& font, double room);
// The item to draw for item in room logical pixels, through fit_line.
TextItem fit_text(QWidget* owner, const TextItem& item, double room);
// Answers a tool tip event of a control whose parts each have their own tip (tip_at its point): shows
// it, or hides a shown one over a part without. True when e was one.
bool answer_tool_tip(QWidget* w, QEvent* e, const std::function<QString(QPoint)>& tip_at);

// A one-line label that cuts its text to the width it is given, as the drawn controls cut their captions.
// text() and the name it gives screen readers stay the whole text. It asks a layout for its whole
// text's width but takes less without holding the window open.
class FitLabel : public QLabel {
    Q_OBJECT
public:
    explicit FitLabel(const QString& text = {}, QWidget* parent = nullptr);

    // The text as drawn at the present width.
    QString shown() const;
    // The text's width and a little more, for a last glyph whose ink reaches past its advance; the height
    // of a line of its font, whichever font a character falls back to (a Chinese, Japanese or Korean
    // font's taller lines would otherwise make those languages' rows taller).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace vorn
