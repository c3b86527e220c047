#pragma once
// A control's one-line caption in the room the control has: as it is when it fits, else cut at the end
// with an ellipsis, the whole text then being the control's tool tip. A screen reader is told the whole
// text anyway: the controls that cut their caption name themselves by it.
#include <QWidget>

#include "widgets/surface.h"

namespace vorn {

// The item to draw for item in room logical pixels; sets owner's tool tip to the whole text when it is
// cut, and clears it when it fits again.
TextItem fit_text(QWidget* owner, const TextItem& item, double room);

} // namespace vorn
