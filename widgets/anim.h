#pragma once
// The animation driver: at most one time-based tween per driver, stepped by timers on the GUI thread.
#include <chrono>
#include <functional>
#include <memory>

#include <QPointer>

class QObject;
class QTimer;

namespace vorn {

// Where tweens read the time. The steady clock serves the program; a test installs a clock it steps
// itself, so a tween's progress never depends on how busy the machine is.
class AnimClock {
public:
    virtual ~AnimClock() = default;
    virtual std::chrono::steady_clock::time_point now() const = 0;
};

// The clock every Anim reads; the steady clock unless a test has installed another.
const AnimClock& anim_clock();
// Installs c (nullptr: the steady clock again) and returns the one it replaces. GUI thread only.
const AnimClock* set_anim_clock(const AnimClock* c);
// True when every tween with a step still to come has taken its step at the clock's present time, so a test that moved
// the clock knows when the whole window has caught up with it. GUI thread only.
bool anim_caught_up();

class Anim {
public:
    using Step = std::function<void(double)>;
    using Done = std::function<void()>;

    // The owner's destruction cancels a pending step without any report.
    explicit Anim(QObject* owner, int interval = 16);
    ~Anim();
    Anim(const Anim&) = delete;
    Anim& operator=(const Anim&) = delete;

    // Starts a tween of ms milliseconds, replacing a running one (whose done never runs). The first
    // step runs before run returns; the last call is step(1.0) exactly, then done once.
    void run(int ms, Step step, Done done = {});
    // Cancels the running tween; neither step nor done is called again.
    void stop();

    bool running() const;
    int interval() const { return interval_; }
    // The clock's time at this driver's last step.
    std::chrono::steady_clock::time_point stepped_at() const { return stepped_at_; }

private:
    struct Tween {
        std::chrono::steady_clock::time_point t0;
        int ms;
        Step step;
        Done done;
    };
    void tick();
    void live(bool on);

    QPointer<QObject> owner_;
    int interval_;
    QPointer<QTimer> job_;
    std::shared_ptr<Tween> tween_;
    std::chrono::steady_clock::time_point stepped_at_{};
};

} // namespace vorn
