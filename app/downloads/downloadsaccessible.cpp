/*
 * Answers assistive technology for a panel that paints its rows and header settings instead of
 * using widgets. The list object makes a child object for each setting and each job, and these
 * read texts, state and rectangles from the panel whenever they are asked. Actions go back into
 * the panel's own calls, so they follow the same path as a click. The children hold a guarded
 * pointer to the panel and give empty answers for their texts and rectangles once it is gone.
 */
#include "app/downloads/downloadsaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include "app/downloads/downloadspanel.h"
#include "app/queue/queue.h"
#include "base/text.h"
#include "widgets/accessible.h"
#include "widgets/partaccessible.h"

namespace vorn {

namespace {

// One row, drawn by the panel, so it has no widget of its own; it reads the job at its index afresh on
// every question, so it is never stale.
class RowAccessible : public PartAccessible, public QAccessibleActionInterface {
public:
    // The index is a place in the queue's list, not a job's id: when an earlier job leaves, the
    // same object speaks for the job that moved into its place.
    RowAccessible(DownloadsPanel* p, int index) : panel_(p), index_(index) {}

    bool isValid() const override { return panel_ && job(); }
    QWidget* owner() const override { return panel_; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override {
        const QueuedJob* j = job();
        if (!j)
            return {};
        if (t == QAccessible::Name)
            return qstr(j->title) + QStringLiteral(", ") + state_text(j->state);
        if (t == QAccessible::Description)
            return qstr(j->what + (j->message.empty() ? "" : ", " + j->message));
        // Only a running job has a value, rounded to a whole percent: 41.6 reads as "42%". For
        // other states the text is empty.
        if (t == QAccessible::Value && j->state == JobState::running)
            return QString::number(j->pct, 'f', 0) + QLatin1Char('%');
        return {};
    }

    QAccessible::State state() const override {
        QAccessible::State s = part_state();
        s.selectable = true;
        // With nothing selected the optional is empty and compares unequal to every index.
        s.selected = panel_ && panel_->selected() == index_;
        // A row scrolled out of view still exists but counts as invisible. With first_row 2 and
        // VISIBLE 6, rows 2 to 7 are in view.
        s.invisible = s.invisible || index_ < panel_->first_row() ||
                      index_ >= panel_->first_row() + DownloadsPanel::VISIBLE;
        return s;
    }

    QRect rect() const override {
        if (!panel_)
            return {};
        const QRect r = panel_->row_rect(index_);
        // Screen coordinates are wanted, so the corner is mapped and the size kept. For a row out
        // of view the rectangle lies outside the visible rows.
        return QRect(panel_->mapToGlobal(r.topLeft()), r.size());
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: the action interface is a second base at its own address inside the
        // object, and a void pointer made from plain this would not point at it.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        QStringList names;
        // The names depend on the job's state at this moment, so a list fetched earlier may no
        // longer fit.
        if (const QueuedJob* j = job())
            for (auto a : DownloadsPanel::actions_for(j->state))
                names << DownloadsPanel::action_text(a);
        return names;
    }
    void doAction(const QString& name) override {
        const QueuedJob* j = job();
        if (!j)
            return;
        // Actions are found by their translated text, the same text actionNames gave out. The
        // vector is built once before the loop, so an action that changes or removes the job does
        // not disturb it.
        for (auto a : DownloadsPanel::actions_for(j->state))
            if (DownloadsPanel::action_text(a) == name)
                panel_->trigger(index_, a);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The pointer leads into the queue's own list, so use it at once and do not store it; a change
    // to the list can make it invalid. Null means that the panel is gone or the index is past the
    // end.
    const QueuedJob* job() const {
        if (!panel_)
            return nullptr;
        const auto& jobs = panel_->queue()->jobs();
        return index_ >= 0 && index_ < static_cast<int>(jobs.size()) ? &jobs[static_cast<std::size_t>(index_)]
                                                                     : nullptr;
    }

    // Becomes null when the panel is destroyed, as a client may hold this object longer than the
    // panel lives.
    QPointer<DownloadsPanel> panel_;
    int index_;
};

// One of the header's two settings, a button that changes what it says.
class SettingAccessible : public PartAccessible, public QAccessibleActionInterface {
public:
    SettingAccessible(DownloadsPanel* p, bool limit) : panel_(p), limit_(limit) {}

    bool isValid() const override { return panel_ != nullptr; }
    QWidget* owner() const override { return panel_; }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QString text(QAccessible::Text t) const override {
        // The whole setting, value included, is its name; other kinds of text stay empty.
        if (!panel_ || t != QAccessible::Name)
            return {};
        return limit_ ? panel_->limit_text() : panel_->resume_text();
    }
    QAccessible::State state() const override { return part_state(); }
    QRect rect() const override {
        if (!panel_)
            return {};
        const QRect r = limit_ ? panel_->limit_rect() : panel_->resume_rect();
        return QRect(panel_->mapToGlobal(r.topLeft()), r.size());
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (!panel_ || name != pressAction())
            return;
        if (limit_)
            panel_->cycle_limit();
        else
            panel_->toggle_resume();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<DownloadsPanel> panel_;
    bool limit_;
};

// The list: the two settings of its header first, then one item for each job.
class PanelAccessible : public PartListAccessible {
public:
    // The offset between child numbers and job indexes: child 0 is the limit, child 1 resuming,
    // child 2 the job at index 0. With three jobs childCount gives 5.
    static constexpr int SETTINGS = 2;

    explicit PanelAccessible(DownloadsPanel* p) : PartListAccessible(p, QAccessible::List) {}

    int childCount() const override { return SETTINGS + static_cast<int>(panel()->queue()->jobs().size()); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("vorn::DownloadsPanel", "Downloads");
        return QAccessibleWidget::text(t);
    }

protected:
    QAccessibleInterface* make_child(int i) const override {
        if (i < SETTINGS)
            return new SettingAccessible(panel(), i == 0);
        return new RowAccessible(panel(), i - SETTINGS);
    }

private:
    // The cast holds because the constructor takes nothing but a DownloadsPanel.
    DownloadsPanel* panel() const { return static_cast<DownloadsPanel*>(widget()); }
};

} // namespace

void add_downloads_accessible() {
    // The factory casts without a check, so it must stay paired with this class's meta object.
    add_accessible(DownloadsPanel::staticMetaObject, [](QWidget* w) -> QAccessibleInterface* {
        return new PanelAccessible(static_cast<DownloadsPanel*>(w));
    });
}

} // namespace vorn
