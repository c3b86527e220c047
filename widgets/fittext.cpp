#include "widgets/fittext.h"

#include <QFontMetricsF>

namespace vorn {

TextItem fit_text(QWidget* owner, const TextItem& item, double room) {
    TextItem out = item;
    const QFontMetricsF fm(item.font);
    const bool cut = !item.text.isEmpty() && fm.horizontalAdvance(item.text) > room;
    if (cut)
        out.text = fm.elidedText(item.text, Qt::ElideRight, room);
    // Only the tool tip this sets is taken away again.
    if (cut && owner->toolTip() != item.text)
        owner->setToolTip(item.text);
    else if (!cut && !owner->toolTip().isEmpty() && owner->property("vorn_fit_tip").toBool())
        owner->setToolTip({});
    owner->setProperty("vorn_fit_tip", cut);
    return out;
}

} // namespace vorn
