#pragma once
// The accessible face of a part a widget draws itself (a list row, a slider handle, a setting in a
// header): it has no widget and no children of its own, and its window and parent are the widget's.
// Subclasses say which widget that is and answer the rest (validity, role, text, actions).
#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

namespace vorn {

class PartAccessible : public QAccessibleInterface {
public:
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        const QWidget* o = owner();
        return o ? o->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    // The widget that draws the part; null once it has gone.
    virtual QWidget* owner() const = 0;
};

} // namespace vorn
