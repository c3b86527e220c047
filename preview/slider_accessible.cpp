/*
 * Presents the slider to assistive technology as one widget with two children that have no widgets
 * behind them. The children keep no values of their own: each query reads the slider's current
 * state, and each action goes back through the slider's own nudge, put and focus_handle, so it
 * behaves like a user's move. Announcements travel the other way, from the slider through its
 * cached interface to the child concerned.
 */
#include "preview/slider_accessible.h"

#include <array>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include "base/timefmt.h"
#include "preview/rangeslider.h"
#include "widgets/partaccessible.h"

namespace vorn {

namespace {

// One handle of the slider, drawn by the slider itself, so it has no widget of its own.
class HandleAccessible : public PartAccessible,
                         public QAccessibleActionInterface,
                         public QAccessibleValueInterface {
public:
    HandleAccessible(RangeSlider* s, int which) : slider_(s), which_(which) {}

    // The result is a bare void pointer, so each cast must first pick the exact base: with several
    // bases the two interfaces lie at different addresses within the object, and returning plain
    // this would hand Qt the wrong one.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        if (slider_->duration() <= 0)
            return {};
        return {increaseAction(), decreaseAction(), setFocusAction()};
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == increaseAction())
            return {QStringLiteral("Right")};
        if (name == decreaseAction())
            return {QStringLiteral("Left")};
        return {};
    }
    // A step takes the same route as a key press, so scrubbed and then released are emitted and
    // listeners need no separate case for assistive tools.
    void doAction(const QString& name) override {
        if (name == increaseAction())
            slider_->nudge(which_, 1.0);
        else if (name == decreaseAction())
            slider_->nudge(which_, -1.0);
        else if (name == setFocusAction())
            slider_->focus_handle(which_);
    }

    QVariant currentValue() const override { return at(); }
    void setCurrentValue(const QVariant& v) override { slider_->put(which_, v.toDouble()); }
    // The limits are those of the whole media, not the range the other handle leaves free. With a
    // length of 60 and the end handle at 20, the start handle still reports 60 as its maximum, and
    // a request for 30 is clamped by put to 19.
    QVariant maximumValue() const override { return slider_->duration(); }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 1.0; }

    bool isValid() const override { return slider_ != nullptr; }
    QWidget* owner() const override { return slider_; }
    // A slider of its own to a screen reader, which then reads and steps its value.
    QAccessible::Role role() const override { return QAccessible::Slider; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return which_ == 0 ? QCoreApplication::translate("vorn::RangeSlider", "Start")
                               : QCoreApplication::translate("vorn::RangeSlider", "End");
        // This is the rounded time the label shows, while currentValue gives the exact position: a
        // handle at 2.6 reads as 0:03 here but as 2.6 there.
        if (t == QAccessible::Value)
            return QString::fromStdString(fmt_time(slider_->seconds()[which_ == 0 ? 0 : 1]));
        return {};
    }

    QAccessible::State state() const override {
        QAccessible::State s = part_state();
        const bool live = slider_->duration() > 0;
        s.invisible = s.invisible || !live; // no handles before a video is loaded
        s.focusable = live;
        s.focused = live && slider_->hasFocus() && slider_->focused() == which_;
        // drag() is empty when nothing is dragged, and an empty optional equals neither 0 nor 1,
        // so no handle is then reported as pressed.
        s.pressed = slider_->drag() == which_;
        return s;
    }

    // The box has the fully grown handle's width whether or not the handle is lit, so it doesn't
    // change during the animation. A handle centred at x = 100 gets a box from 89, 22 pixels wide,
    // over the strip's full height.
    QRect rect() const override {
        const int x = qRound(slider_->x_of(at()));
        const int half = RangeSlider::GROWN / 2;
        return QRect(slider_->mapToGlobal(QPoint(x - half, RangeSlider::STRIP_Y)),
                     QSize(RangeSlider::GROWN, RangeSlider::STRIP));
    }

private:
    double at() const { return which_ == 0 ? slider_->start() : slider_->end(); }

    RangeSlider* slider_;
    int which_;
};

// The parent element, which owns the two handle interfaces by way of Qt's registry. Index 0 is the
// start handle and 1 the end handle, the same numbering that RangeSlider uses for `which`, so
// focused() can index handles_ directly.
class SliderAccessible : public QAccessibleWidget {
public:
    explicit SliderAccessible(RangeSlider* s)
        : QAccessibleWidget(s, QAccessible::Slider), handles_{new HandleAccessible(s, 0),
                                                              new HandleAccessible(s, 1)} {
        // Registering hands the object to Qt's accessibility cache, which from then on deletes it;
        // the ids are kept because the destructor must remove the handles through the cache and
        // not with a plain delete.
        for (auto* h : handles_)
            ids_.push_back(QAccessible::registerAccessibleInterface(h));
    }
    ~SliderAccessible() override {
        for (auto id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return 2; }
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? handles_[static_cast<RangeSlider*>(widget())->focused()] : nullptr;
    }
    QAccessibleInterface* child(int i) const override { return i >= 0 && i < 2 ? handles_[i] : nullptr; }
    int indexOfChild(const QAccessibleInterface* c) const override {
        return c == handles_[0] ? 0 : c == handles_[1] ? 1 : -1;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            auto* s = static_cast<RangeSlider*>(widget());
            const auto secs = s->seconds();
            return QString::fromStdString(fmt_time(secs[0]) + " - " + fmt_time(secs[1]));
        }
        return QAccessibleWidget::text(t);
    }

private:
    std::array<HandleAccessible*, 2> handles_;
    std::vector<QAccessible::Id> ids_;
};

} // namespace

QAccessibleInterface* slider_accessible(QWidget* w) {
    return new SliderAccessible(static_cast<RangeSlider*>(w));
}

void announce_handle(RangeSlider* s, int which, QAccessible::Event what) {
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(s);
    // child() returns null for an index other than 0 or 1, so such a call announces nothing.
    QAccessibleInterface* handle = slider ? slider->child(which) : nullptr;
    if (!handle)
        return;
    // A value change needs its own event class because it carries the new value; the text sent is
    // the one the handle gives when asked.
    if (what == QAccessible::ValueChanged) {
        QAccessibleValueChangeEvent ev(handle, handle->text(QAccessible::Value));
        QAccessible::updateAccessibility(&ev);
    } else {
        QAccessibleEvent ev(handle, what);
        QAccessible::updateAccessibility(&ev);
    }
}

} // namespace vorn
