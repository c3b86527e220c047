#pragma once
// The accessible face of a part a widget draws itself (a list row, a slider handle, a setting in a
// header): it has no widget and no children of its own, and its window and parent are the widget's.
// Subclasses say which widget that is and answer the rest (validity, role, text, actions).
#include <map>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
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

    // What every part starts from: a part is only as visible as the widget that draws it, so nothing of
    // a hidden widget is announced.
    QAccessible::State part_state() const {
        QAccessible::State s;
        const QWidget* o = owner();
        s.invisible = !o || !o->isVisible();
        return s;
    }
};

// The accessible face of a widget whose children are parts it draws (a painted list): each child is made
// once, when first asked for, and registered, so a tool holding it keeps the same face; they go with it.
// Subclasses say how many there are and make the one at an index.
class PartListAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    ~PartListAccessible() override {
        for (const auto& [index, id] : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= childCount())
            return nullptr;
        auto it = ids_.find(i);
        if (it == ids_.end())
            it = ids_.emplace(i, QAccessible::registerAccessibleInterface(make_child(i))).first;
        return QAccessible::accessibleInterface(it->second);
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (const auto& [index, id] : ids_)
            if (QAccessible::accessibleInterface(id) == c)
                return index;
        return -1;
    }

protected:
    virtual QAccessibleInterface* make_child(int i) const = 0;

private:
    mutable std::map<int, QAccessible::Id> ids_;
};

} // namespace vorn
