#include "widgets/anim.h"

#include <algorithm>
#include <vector>

#include <QObject>
#include <QTimer>

#include "widgets/ease.h"

namespace vorn {

namespace {

class SteadyClock : public AnimClock {
public:
    std::chrono::steady_clock::time_point now() const override { return std::chrono::steady_clock::now(); }
};

const SteadyClock STEADY;
const AnimClock* installed = nullptr;
// Drivers with a tween under way.
std::vector<const Anim*> running_drivers;

} // namespace

const AnimClock& anim_clock() {
    return installed ? *installed : STEADY;
}

const AnimClock* set_anim_clock(const AnimClock* c) {
    const AnimClock* before = installed;
    installed = c;
    return before;
}

bool anim_caught_up() {
    const auto now = anim_clock().now();
    return std::all_of(running_drivers.begin(), running_drivers.end(),
                       [now](const Anim* a) { return !a->running() || a->stepped_at() >= now; });
}

void Anim::live(bool on) {
    const auto it = std::find(running_drivers.begin(), running_drivers.end(), this);
    if (on && it == running_drivers.end())
        running_drivers.push_back(this);
    else if (!on && it != running_drivers.end())
        running_drivers.erase(it);
}

Anim::Anim(QObject* owner, int interval) : owner_(owner), interval_(interval) {}

Anim::~Anim() {
    live(false);
    // The timer is the owner's child; when the owner is already gone, so is the timer.
    delete job_.data();
}

bool Anim::running() const {
    return job_ && job_->isActive();
}

void Anim::stop() {
    if (job_)
        job_->stop();
    tween_.reset();
    live(false);
}

void Anim::run(int ms, Step step, Done done) {
    stop();
    tween_ = std::make_shared<Tween>(Tween{anim_clock().now(), ms, std::move(step), std::move(done)});
    live(true);
    tick();
}

void Anim::tick() {
    // Hold the tween: step or done may start or stop another tween on this driver.
    const std::shared_ptr<Tween> tw = tween_;
    if (!tw)
        return;
    stepped_at_ = anim_clock().now();
    double p = 1.0;
    if (tw->ms > 0) {
        const std::chrono::duration<double, std::milli> elapsed = stepped_at_ - tw->t0;
        p = elapsed.count() / tw->ms;
    }
    if (p >= 1.0) {
        tween_.reset();
        live(false);
        tw->step(1.0);
        if (tw->done)
            tw->done();
        return;
    }
    tw->step(ease(p));
    if (tween_ != tw)
        return; // the step replaced or stopped this tween
    if (!owner_) {
        tween_.reset(); // the owner is gone: the tween ends without a report
        live(false);
        return;
    }
    if (!job_) {
        job_ = new QTimer(owner_.data());
        job_->setSingleShot(true);
        job_->setTimerType(Qt::PreciseTimer);
        QObject::connect(job_.data(), &QTimer::timeout, job_.data(), [this] { tick(); });
    }
    // The interval counts from the end of this step.
    job_->start(interval_);
}

} // namespace vorn
