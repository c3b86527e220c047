/*
 * Presents the painted entry list to screen readers as a tree of parts: a list object at the root,
 * two header buttons, then one child per playlist entry. The parts hold a pointer to the picker
 * and a row or button choice but no copy of the playlist, so each answer reflects the picker as it
 * is when asked. Actions go back through the picker's own methods, the ones that also keep its
 * count and its signal right. Child indexes and rows differ by the number of buttons, and both
 * directions of that conversion are kept here.
 */
#include "app/picker/entrypickeraccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include "app/picker/entrypicker.h"
#include "base/qtext.h"
#include "base/timefmt.h"
#include "widgets/accessible.h"
#include "widgets/partaccessible.h"

namespace vorn {

namespace {

// Offset between child indexes and rows: children 0 and 1 are the buttons, so row 0 is child 2.
// childCount, make_child and entry_child_index must agree on it, or the reader is told of the
// wrong entry.
constexpr int BUTTONS = 2;

// One entry, drawn by the picker; it reads the entry at its row afresh on every question.
class EntryAccessible : public PartAccessible, public QAccessibleActionInterface {
public:
    EntryAccessible(EntryPicker* p, int row) : picker_(p), row_(row) {}

    // A part can outlive its entry: once a shorter list is set, its row lies past the end and the
    // part reports itself invalid.
    bool isValid() const override { return entry() != nullptr; }
    QWidget* owner() const override { return picker_; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override {
        const PlaylistEntry* e = entry();
        if (!e)
            return {};
        if (t == QAccessible::Name) {
            // An entry with index 3, title "Intro" and a length of 10 seconds reads "3. Intro,
            // 0:10". The spoken number is the entry's own index, not the row, and the length is
            // left out when the list gives none.
            QString name =
                QString::number(e->index) + QStringLiteral(". ") +
                (e->title.empty() ? QCoreApplication::translate("vorn::EntryPicker", "Untitled video")
                                  : qstr(e->title));
            if (e->duration)
                name += QStringLiteral(", ") + qstr(fmt_time(*e->duration));
            return name;
        }
        if (t == QAccessible::Description && !e->available)
            return QCoreApplication::translate("vorn::EntryPicker",
                                               "unavailable: private or removed by the site");
        return {};
    }

    QAccessible::State state() const override {
        // Starts from the state the base class works out; what follows adds what is particular to
        // a row.
        QAccessible::State s = part_state();
        s.checkable = true;
        if (!picker_)
            return s;
        s.checked = picker_->checked(row_);
        s.disabled = !picker_->can_check(row_);
        s.focusable = true;
        // The keyboard focus belongs to the picker widget, so a row counts as focused when the
        // widget has it and the row is the current one.
        s.focused = picker_->hasFocus() && picker_->current() == row_;
        const QRect r = picker_->row_rect(row_);
        // A row scrolled out of the list area still has a rectangle, so it has to be marked
        // invisible here; the "or" keeps whatever the base state already said.
        s.invisible = s.invisible || !picker_->list_rect().intersects(r);
        return s;
    }

    QRect rect() const override {
        if (!picker_)
            return {};
        const QRect r = picker_->row_rect(row_);
        return QRect(picker_->mapToGlobal(r.topLeft()), r.size());
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: the action interface is a second base class with its own address
        // inside the object, and a bare this passed as void* would point at the wrong part.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override {
        // An unavailable entry offers no action, in step with its disabled state.
        return picker_ && picker_->can_check(row_) ? QStringList{toggleAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (picker_ && name == toggleAction()) {
            // The row is made current first, which also scrolls it into view, so that focus and
            // the toggled entry are the same row afterwards.
            picker_->set_current(row_);
            picker_->toggle(row_);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return name == toggleAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
    }

private:
    const PlaylistEntry* entry() const {
        // Guards each way a row can have lost its entry: the picker destroyed (the QPointer is
        // then null), no list set, or a row outside the present list.
        if (!picker_ || !picker_->list() || row_ < 0 || row_ >= picker_->rows())
            return nullptr;
        return &picker_->list()->entries[static_cast<std::size_t>(row_)];
    }

    QPointer<EntryPicker> picker_;
    int row_;
};

// "All" or "None" in the picker's header.
class PickButtonAccessible : public PartAccessible, public QAccessibleActionInterface {
public:
    PickButtonAccessible(EntryPicker* p, bool all) : picker_(p), all_(all) {}

    bool isValid() const override { return picker_ != nullptr; }
    QWidget* owner() const override { return picker_; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return all_ ? QCoreApplication::translate("vorn::EntryPicker", "All")
                        : QCoreApplication::translate("vorn::EntryPicker", "None");
        // The count is the button's description, so a user on "All" or "None" can hear the result
        // of pressing it.
        if (t == QAccessible::Description && picker_)
            return picker_->count_text();
        return {};
    }
    QAccessible::State state() const override { return part_state(); }
    QRect rect() const override {
        if (!picker_)
            return {};
        const QRect r = all_ ? picker_->all_rect() : picker_->none_rect();
        return QRect(picker_->mapToGlobal(r.topLeft()), r.size());
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (!picker_ || name != pressAction())
            return;
        if (all_)
            picker_->check_all();
        else
            picker_->check_none();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<EntryPicker> picker_;
    bool all_;
};

// The root of the tree. It answers for the list as a whole and creates the parts by index.
class PickerAccessible : public PartListAccessible {
public:
    explicit PickerAccessible(EntryPicker* p) : PartListAccessible(p, QAccessible::List) {}

    int childCount() const override { return BUTTONS + picker()->rows(); }
    QAccessibleInterface* focusChild() const override {
        // With an empty list current() can still be 0, which would name child 2 when there are
        // just the two buttons; hence the check on rows().
        return picker()->hasFocus() && picker()->rows() > 0 ? child(entry_child_index(picker()->current()))
                                                            : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("vorn::EntryPicker", "Videos in the playlist");
        if (t == QAccessible::Description)
            return picker()->count_text();
        return QAccessibleWidget::text(t);
    }

protected:
    QAccessibleInterface* make_child(int i) const override {
        // Child 0 is "All" and child 1 "None"; child 7 is the entry at row 5.
        if (i < BUTTONS)
            return new PickButtonAccessible(picker(), i == 0);
        return new EntryAccessible(picker(), i - BUTTONS);
    }

private:
    // The cast holds because the constructor takes nothing but an EntryPicker.
    EntryPicker* picker() const { return static_cast<EntryPicker*>(widget()); }
};

} // namespace

int entry_child_index(int row) {
    return BUTTONS + row;
}

void add_entry_picker_accessible() {
    // The factory casts without a check, so it must stay registered under EntryPicker's own meta
    // object.
    add_accessible(EntryPicker::staticMetaObject, [](QWidget* w) -> QAccessibleInterface* {
        return new PickerAccessible(static_cast<EntryPicker*>(w));
    });
}

} // namespace vorn
