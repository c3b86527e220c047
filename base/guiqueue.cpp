#include "base/guiqueue.h"

#include <QMetaObject>

namespace vorn {

struct GuiQueue::State {
    std::mutex m;
    // Lives on the GUI thread; deleting it discards whatever was posted to it and not yet run.
    std::unique_ptr<QObject> target = std::make_unique<QObject>();
    bool open = true;
};

GuiQueue::GuiQueue() : state_(std::make_shared<State>()) {}

void GuiQueue::post(std::function<void()> fn) const {
    std::lock_guard lock(state_->m);
    if (!state_->open)
        return;
    // Queued invocations on one receiver run in posting order.
    QMetaObject::invokeMethod(
        state_->target.get(),
        [st = std::weak_ptr<State>(state_), fn = std::move(fn)] {
            auto s = st.lock();
            if (s && s->open)
                fn();
        },
        Qt::QueuedConnection);
}

void GuiQueue::close() const {
    std::unique_ptr<QObject> gone;
    {
        std::lock_guard lock(state_->m);
        state_->open = false;
        gone = std::move(state_->target);
    }
    // Deleted outside the lock and on the GUI thread, which is where close() is called.
}

bool GuiQueue::open() const {
    std::lock_guard lock(state_->m);
    return state_->open;
}

} // namespace vorn
