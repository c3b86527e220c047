#pragma once
// The trim slider's accessible form: a slider with two handles, "Start" and "End", whose values are
// their times.
class QAccessibleInterface;
class QWidget;

namespace vorn {

// w is a RangeSlider.
QAccessibleInterface* slider_accessible(QWidget* w);

} // namespace vorn
