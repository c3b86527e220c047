#pragma once
// Finding a window's controls the way a screen reader does: by accessible role and name, or by the
// description of a line whose name is its changing text.
#include <QAccessible>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace vorn::test {

// The accessible element under root with this role and name, depth first; null when there is none.
inline QAccessibleInterface* accessible(QWidget* root, QAccessible::Role role, const QString& name) {
    std::vector<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(root)};
    while (!todo.empty()) {
        QAccessibleInterface* i = todo.back();
        todo.pop_back();
        if (!i)
            continue;
        if (i->role() == role && i->text(QAccessible::Name) == name)
            return i;
        for (int k = i->childCount() - 1; k >= 0; --k)
            todo.push_back(i->child(k));
    }
    return nullptr;
}

// The control of type T with this role and name.
template <typename T> T* control(QWidget* root, QAccessible::Role role, const QString& name) {
    QAccessibleInterface* i = accessible(root, role, name);
    T* w = i ? qobject_cast<T*>(i->object()) : nullptr;
    EXPECT_NE(w, nullptr) << "no control \"" << name.toStdString() << "\"";
    return w;
}

// A text box of type Box: the rounded frame around the editable field a screen reader sees.
template <typename Box> Box* text_box(QWidget* root, const QString& name) {
    auto* field = control<QLineEdit>(root, QAccessible::EditableText, name);
    return field ? qobject_cast<Box*>(field->parentWidget()) : nullptr;
}

// The one widget of type T whose accessible description is this.
template <typename T> T* described(QWidget* root, const QString& description) {
    T* found = nullptr;
    for (T* w : root->findChildren<T*>())
        if (w->accessibleDescription() == description) {
            EXPECT_EQ(found, nullptr) << "two widgets described as " << description.toStdString();
            found = w;
        }
    EXPECT_NE(found, nullptr) << "nothing described as " << description.toStdString();
    return found;
}

} // namespace vorn::test
