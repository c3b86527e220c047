#include "widgets/anim.h"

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

} // namespace

const AnimClock& anim_clock() {
    return installed ? *installed : STEADY;
}

const AnimClock* set_anim_clock(const AnimClock* c) {
    const AnimClock* before = installed;
    installed = c;
    return before;
}

Anim::Anim(QObject* owner, int interval) : owner_(owner), interval_(interval) {}

Anim::~Anim() {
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
}

void Anim::run(int ms, Step step, Done done) {
    stop();
    tween_ = std::make_shared<Tween>(Tween{anim_clock().now(), ms, std::move(step), std::move(done)});
    tick();
}

void Anim::tick() {
    // Hold the tween: step or done may start or stop another tween on this driver.
    const std::shared_ptr<Tween> tw = tween_;
    if (!tw)
        return;
    double p = 1.0;
    if (tw->ms > 0) {
        const std::chrono::duration<double, std::milli> elapsed = anim_clock().now() - tw->t0;
        p = elapsed.count() / tw->ms;
    }
    if (p >= 1.0) {
        tween_.reset();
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
