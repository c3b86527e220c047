#pragma once
// Reports a running worker streams to the GUI thread (a download's progress and status); a worker's
// final value goes back through run_in_background (base/background.h).
#include <functional>
#include <memory>
#include <mutex>

#include <QObject>

namespace vorn {

// Posts closures to the GUI thread's event loop. They run one at a time in posting order, as soon as the
// loop is idle; once close() has been called (the window is gone), posting does nothing and closures
// already posted are dropped. Copies share the same queue and may be used from any thread.
class GuiQueue {
public:
    // Must be made on the GUI thread.
    GuiQueue();
    void post(std::function<void()> fn) const;
    void close() const;
    bool open() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace vorn
