#pragma once
// Asking a running engine call to stop, from any thread. The GUI thread requests; the worker that runs
// the child sees the request within a tenth of a second, stops the child's whole process group and
// returns. A cancel outranks a pause: pressing pause after cancel (or both fast) still cancels.
#include <atomic>

namespace vorn {

enum class StopReason { none, pause, cancel };

class StopSignal {
public:
    void request(StopReason r) {
        int cur = reason_.load();
        while (static_cast<int>(r) > cur && !reason_.compare_exchange_weak(cur, static_cast<int>(r))) {
        }
    }
    StopReason reason() const { return static_cast<StopReason>(reason_.load()); }
    bool requested() const { return reason() != StopReason::none; }

private:
    std::atomic<int> reason_{0};
};

} // namespace vorn
