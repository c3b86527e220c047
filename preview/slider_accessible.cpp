#include "preview/slider_accessible.h"

#include <array>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>

#include "base/timefmt.h"
#include "preview/rangeslider.h"

namespace vorn {

namespace {

// One handle of the slider, drawn by the slider itself, so it has no widget of its own.
class HandleAccessible : public QAccessibleInterface {
public:
    HandleAccessible(RangeSlider* s, int which) : slider_(s), which_(which) {}

    bool isValid() const override { return slider_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return slider_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(slider_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Indicator; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return which_ == 0 ? QStringLiteral("Start") : QStringLiteral("End");
        if (t == QAccessible::Value)
            return QString::fromStdString(fmt_time(slider_->seconds()[which_ == 0 ? 0 : 1]));
        return {};
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = slider_->duration() <= 0; // no handles before a video is loaded
        s.pressed = slider_->drag() == which_;
        return s;
    }

    QRect rect() const override {
        const int x = qRound(slider_->x_of(which_ == 0 ? slider_->start() : slider_->end()));
        const int half = RangeSlider::GROWN / 2;
        return QRect(slider_->mapToGlobal(QPoint(x - half, RangeSlider::STRIP_Y)),
                     QSize(RangeSlider::GROWN, RangeSlider::STRIP));
    }

private:
    RangeSlider* slider_;
    int which_;
};

class SliderAccessible : public QAccessibleWidget {
public:
    explicit SliderAccessible(RangeSlider* s)
        : QAccessibleWidget(s, QAccessible::Slider), handles_{new HandleAccessible(s, 0),
                                                              new HandleAccessible(s, 1)} {
        for (auto* h : handles_)
            ids_.push_back(QAccessible::registerAccessibleInterface(h));
    }
    ~SliderAccessible() override {
        for (auto id : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return 2; }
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

} // namespace vorn
