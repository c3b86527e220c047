/*
 * Presents an open drop-down list to assistive technology as a list with one item per value. The
 * list object builds its items when it is created and registers them with Qt. An item keeps only
 * the menu and its row number and reads text, state and position from the menu at each call, so a
 * moved highlight needs no update here. Presses go back through the menu's own highlight and
 * choose steps, and announce_row finds the item through the list to report the focus.
 */
#include "widgets/menu_accessible.h"

#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "base/text.h"
#include "widgets/menu.h"
#include "widgets/partaccessible.h"
#include "widgets/select.h"

namespace vorn {

namespace {

// A row is drawn by the menu, so it has no widget of its own.
class RowAccessible : public PartAccessible, public QAccessibleActionInterface {
public:
    RowAccessible(Menu* m, int i) : menu_(m), i_(i) {}

    bool isValid() const override { return menu_ != nullptr; }
    QWidget* owner() const override { return menu_; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override {
        const std::string& value = menu_->values().at(std::size_t(i_));
        if (t == QAccessible::Name)
            return menu_->owner() ? menu_->owner()->shown(value) : qstr(value);
        if (t == QAccessible::Description) {
            const auto why = menu_->notes().find(value);
            return why == menu_->notes().end() ? QString() : qstr(why->second);
        }
        return {};
    }

    QAccessible::State state() const override {
        QAccessible::State s = part_state();
        s.selectable = s.focusable = true;
        // Both flags follow the highlight, so they mark the row choose() would take, not the value
        // the Select holds.
        s.selected = s.focused = menu_->hot() == i_;
        s.disabled = menu_->unavailable(i_);
        return s;
    }

    QRect rect() const override {
        // Row 2 starts at 8 + 2 * 32 = 72 in the menu's coordinates. Only the corner is mapped to
        // the screen; the size stays the same.
        const QRect row(0, Menu::PAD + i_ * Menu::ROW, menu_->width(), Menu::ROW);
        return QRect(menu_->mapToGlobal(row.topLeft()), row.size());
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override {
        return menu_->unavailable(i_) ? QStringList() : QStringList{pressAction()};
    }
    void doAction(const QString& name) override {
        // choose() takes whichever row is highlighted, so this row is lit first. An unavailable
        // row cannot be lit, and without this check choose() would act on the row highlighted
        // before.
        if (name == pressAction() && !menu_->unavailable(i_)) {
            menu_->light(i_);
            menu_->choose();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<Menu> menu_;
    int i_;
};

class MenuAccessible : public QAccessibleWidget {
public:
    explicit MenuAccessible(Menu* m) : QAccessibleWidget(m, QAccessible::List) {
        for (std::size_t i = 0; i < m->values().size(); ++i) {
            auto* row = new RowAccessible(m, int(i));
            rows_.push_back(row);
            // Qt's registry owns the row from here on; rows_ only borrows the pointer.
            ids_.push_back(QAccessible::registerAccessibleInterface(row));
        }
    }
    ~MenuAccessible() override {
        // Deleting by id frees the row along with its registration, so rows_ must not be deleted
        // as well.
        for (auto id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        const Menu* m = static_cast<const Menu*>(widget());
        if (t == QAccessible::Name && m->owner())
            return m->owner()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return int(rows_.size()); }
    QAccessibleInterface* child(int i) const override {
        return i >= 0 && i < childCount() ? rows_[std::size_t(i)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i] == c)
                return int(i);
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        // With no highlight hot() is -1, which child() turns into null.
        return child(static_cast<const Menu*>(widget())->hot());
    }

private:
    std::vector<RowAccessible*> rows_;
    std::vector<QAccessible::Id> ids_;
};

} // namespace

QAccessibleInterface* menu_accessible(QWidget* w) {
    return new MenuAccessible(static_cast<Menu*>(w));
}

void announce_row(Menu* m, int i) {
    if (!QAccessible::isActive() || i < 0)
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m);
    // The row has no QObject, so the event is built from its interface.
    if (QAccessibleInterface* row = list ? list->child(i) : nullptr) {
        QAccessibleEvent ev(row, QAccessible::Focus);
        QAccessible::updateAccessibility(&ev);
    }
}

} // namespace vorn
