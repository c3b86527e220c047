/*
 * Connects the widgets to Qt's accessibility system. Qt calls factory with a class name, which is
 * looked up in the table held by makers(); the maker found there wraps the widget in an interface
 * object. Those objects keep no state of their own: they read the widget at each query and carry
 * out actions through the widget's own methods. add_accessible extends the same table, so a class
 * added later is found in the same way.
 */
#include "widgets/accessible.h"

#include <map>
#include <string>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

#include "widgets/button.h"
#include "widgets/chip.h"
#include "widgets/menu.h"
#include "widgets/menu_accessible.h"
#include "widgets/progress.h"
#include "widgets/select.h"
#include "widgets/toggle.h"

namespace vorn {

namespace {

// Roles for the kit's simple controls. State comes from properties the controls publish: "kitEnabled"
// (the button's own enabled flag), "checked" (the switch), "shown" (the progress value) and "text"
// (the chip).
class KitAccessible : public QAccessibleWidget {
public:
    KitAccessible(QWidget* w, QAccessible::Role r) : QAccessibleWidget(w, r) {}

    // A property the control does not publish comes back invalid and leaves the base state as it
    // is, which lets one class serve several controls.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QVariant enabled = widget()->property("kitEnabled");
        // The button's own flag does not go through QWidget's enabled state, so without this line
        // a button switched off by set_enabled would be reported as usable. The flag only adds
        // disabled; it never clears what the base reported.
        if (enabled.isValid() && !enabled.toBool())
            s.disabled = true;
        const QVariant checked = widget()->property("checked");
        if (checked.isValid()) {
            s.checkable = true;
            s.checked = checked.toBool();
        }
        return s;
    }

    // Only the value is special. A control with "shown" reports it as a whole percentage, 41.6
    // becoming "42%"; otherwise "text" is used, and a control with neither falls back to the base.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            const QVariant v = widget()->property("shown");
            if (v.isValid())
                return QString::number(v.toDouble(), 'f', 0) + QLatin1Char('%');
            const QVariant text = widget()->property("text"); // the chip's line
            if (text.isValid())
                return text.toString();
        }
        return QAccessibleWidget::text(t);
    }
};

// The actions a control offers come first, then the focus action every focusable widget has.
QStringList with_focus(QStringList own, const QAccessibleWidget& w) {
    // The qualified call skips virtual dispatch. A virtual call would return to the override that
    // called this function and recurse without end.
    own << w.QAccessibleWidget::actionNames();
    return own;
}

class ButtonAccessible : public KitAccessible {
public:
    explicit ButtonAccessible(Button* b) : KitAccessible(b, QAccessible::Button) {}

    QStringList actionNames() const override { return with_focus({pressAction()}, *this); }
    void doAction(const QString& name) override {
        // The press is deferred, and activate checks the enabled flag when it finally runs, so a
        // button disabled in the meantime emits nothing.
        if (name == pressAction())
            press_later(widget(), [b = static_cast<Button*>(widget())] { b->activate(); });
        else
            KitAccessible::doAction(name);
    }
};

class ToggleAccessible : public KitAccessible {
public:
    explicit ToggleAccessible(Toggle* t) : KitAccessible(t, QAccessible::CheckBox) {}

    QStringList actionNames() const override { return with_focus({toggleAction(), pressAction()}, *this); }
    void doAction(const QString& name) override {
        // Both action names do the same thing, and the change happens before doAction returns,
        // unlike a button's press.
        if (name == toggleAction() || name == pressAction())
            static_cast<Toggle*>(widget())->toggle();
        else
            KitAccessible::doAction(name);
    }
};

// Screen readers see a combo box whose value is the current choice. Its actions open the list or step the
// value as Up and Down do; a tool may also set the value by its text.
class SelectAccessible : public QAccessibleWidget {
public:
    explicit SelectAccessible(Select* s) : QAccessibleWidget(s, QAccessible::ComboBox) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // The list counts as expanded for as long as the select has a menu object.
        s.expanded = static_cast<const Select*>(widget())->menu() != nullptr;
        return s;
    }

    // The text is translated to a value by value_of and then chosen through pick. Setting any
    // other kind of text, such as the name, is ignored.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            static_cast<Select*>(widget())->pick(static_cast<Select*>(widget())->value_of(text));
    }

    QString text(QAccessible::Text t) const override {
        const auto* s = static_cast<const Select*>(widget());
        if (t == QAccessible::Value)
            return s->shown(s->get());
        // A select with no accessible name of its own is named by its current choice, so it is not
        // left without a name.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return s->shown(s->get());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return with_focus({showMenuAction(), increaseAction(), decreaseAction()}, *this);
    }

    void doAction(const QString& name) override {
        auto* s = static_cast<Select*>(widget());
        if (name == showMenuAction())
            s->open();
        else if (name == increaseAction())
            s->step(1);
        else if (name == decreaseAction())
            s->step(-1);
        else
            QAccessibleWidget::doAction(name);
    }
};

// Built on first use, so an add_accessible call finds the kit's rows already in place. Keys are
// the full meta-object names, namespace included, because that is the form Qt passes to factory.
// Each maker casts without a check and relies on being stored under the matching class.
std::map<std::string, AccessibleMaker, std::less<>>& makers() {
    static std::map<std::string, AccessibleMaker, std::less<>> table = {
        {Button::staticMetaObject.className(),
         [](QWidget* w) -> QAccessibleInterface* { return new ButtonAccessible(static_cast<Button*>(w)); }},
        {Toggle::staticMetaObject.className(),
         [](QWidget* w) -> QAccessibleInterface* { return new ToggleAccessible(static_cast<Toggle*>(w)); }},
        {Progress::staticMetaObject.className(),
         [](QWidget* w) -> QAccessibleInterface* { return new KitAccessible(w, QAccessible::ProgressBar); }},
        {Chip::staticMetaObject.className(),
         [](QWidget* w) -> QAccessibleInterface* { return new KitAccessible(w, QAccessible::StaticText); }},
        {Menu::staticMetaObject.className(), menu_accessible},
        {Select::staticMetaObject.className(),
         [](QWidget* w) -> QAccessibleInterface* { return new SelectAccessible(static_cast<Select*>(w)); }},
    };
    return table;
}

// Qt asks with the object's class name first, then with each base class's in turn.
QAccessibleInterface* factory(const QString& cls, QObject* obj) {
    // The cast to QWidget below is valid only for widgets; other objects are left to Qt.
    if (!obj || !obj->isWidgetType())
        return nullptr;
    const auto& table = makers();
    const auto it = table.find(cls.toStdString());
    // A null answer makes Qt go on to the next base class. A subclass of Button without a row
    // misses under its own name and is then found under Button's.
    return it == table.end() ? nullptr : it->second(static_cast<QWidget*>(obj));
}

} // namespace

void install_accessibility() {
    // The initialiser of a function's static runs once, so later calls skip the installation.
    static const bool once = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)once;
}

void press_later(QWidget* w, std::function<void()> press) {
    // A zero delay runs the press when control is back in the event loop. Passing w as the context
    // object is what drops the call if w is destroyed first.
    QTimer::singleShot(0, w, std::move(press));
}

void add_accessible(const QMetaObject& cls, AccessibleMaker make) {
    install_accessibility();
    // emplace leaves an existing row alone, so the kit's own makers cannot be replaced this way.
    makers().emplace(cls.className(), make);
}

} // namespace vorn
