#pragma once
// How the program's own controls show themselves to assistive technology. One factory, installed once,
// answers for every control class; the kit's controls are known to it from the start, and controls of
// the higher layers (title buttons, the trim slider) add their own maker when they are first built.
// GUI thread only.
#include <functional>

#include <QMetaObject>

class QAccessibleInterface;
class QWidget;

namespace vorn {

using AccessibleMaker = QAccessibleInterface* (*)(QWidget* w);

// Installs the factory; calling it again does nothing. Every Themed control calls it.
void install_accessibility();
// Makes controls of class `cls` (and of its subclasses without a maker of their own) show themselves
// through make. Adding the same class again keeps the first maker.
void add_accessible(const QMetaObject& cls, AccessibleMaker make);
// Runs what a press action does once the tool's request has been answered, unless w is gone by then.
// A press may open a modal dialog (the folder chooser, a warning), whose event loop would otherwise keep
// the tool waiting for its answer until the dialog closes, past the bridge's time limit.
void press_later(QWidget* w, std::function<void()> press);

} // namespace vorn
