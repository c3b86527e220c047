#pragma once
// The open drop-down list as assistive technology sees it: a list with one item per value, the
// highlighted row focused and the unavailable rows disabled (their reason in the description). Moving
// the highlight from the keyboard is announced as the focus moving to that row; pressing a row chooses
// it, as a click does.
class QAccessibleInterface;
class QWidget;

namespace vorn {

class Menu;

// w is a Menu.
QAccessibleInterface* menu_accessible(QWidget* w);
// Tells assistive technology that row i of m is now highlighted. Nothing while no tool listens.
void announce_row(Menu* m, int i);

} // namespace vorn
