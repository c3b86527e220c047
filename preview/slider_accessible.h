#pragma once
// The trim slider's accessible form: a slider with two handles, "Start" and "End", whose values are
// their times. Each handle offers increase and decrease (one second, as Right and Left do), takes a value
// in seconds and can be given the focus; moves and focus changes are announced.
#include <QAccessible>

class QAccessibleInterface;
class QWidget;

namespace vorn {

class RangeSlider;

// w is a RangeSlider.
QAccessibleInterface* slider_accessible(QWidget* w);
// Tells assistive technology that handle `which` has moved (QAccessible::ValueChanged) or taken the focus
// (QAccessible::Focus). Nothing while no tool listens.
void announce_handle(RangeSlider* s, int which, QAccessible::Event what);

} // namespace vorn
