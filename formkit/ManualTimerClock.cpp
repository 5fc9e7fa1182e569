#include "ManualTimerClock.h"

#include <algorithm>

class ManualTimerClock::Timer final : public ClockTimer
{
public:
    explicit Timer(ManualTimerClock *clock) : clock_(clock) { clock_->timers_.push_back(this); }
    ~Timer() override
    {
        if (clock_)
            std::erase(clock_->timers_, this);
    }
    void setInterval(int milliseconds) override
    {
        interval_ = std::max(0, milliseconds);
        if (active_)
            due_ = clock_->now_ + interval_;
    }
    int interval() const override { return interval_; }
    void start() override
    {
        active_ = true;
        due_ = clock_ ? clock_->now_ + interval_ : 0;
    }
    void stop() override { active_ = false; }
    bool isActive() const override { return active_; }

    void detach() { clock_ = nullptr; }
    qint64 due() const { return due_; }
    void elapse()
    {
        due_ += std::max(1, interval_);
        fire();
    }

private:
    ManualTimerClock *clock_;
    int interval_ = 0;
    bool active_ = false;
    qint64 due_ = 0;
};

ManualTimerClock::~ManualTimerClock()
{
    for (Timer *timer : timers_)
        timer->detach();
}

std::unique_ptr<ClockTimer> ManualTimerClock::newTimer()
{
    return std::make_unique<Timer>(this);
}

ManualTimerClock::Timer *ManualTimerClock::nextDue(qint64 until) const
{
    Timer *next = nullptr;
    for (Timer *timer : timers_) {
        if (timer->isActive() && timer->due() <= until && (!next || timer->due() < next->due()))
            next = timer;
    }
    return next;
}

void ManualTimerClock::advance(qint64 milliseconds)
{
    const qint64 until = now_ + std::max<qint64>(0, milliseconds);
    while (Timer *timer = nextDue(until)) {
        now_ = std::max(now_, timer->due());
        timer->elapse();
    }
    now_ = until;
}

int ManualTimerClock::activeTimerCount() const
{
    return int(std::count_if(timers_.begin(), timers_.end(), [](const Timer *t) { return t->isActive(); }));
}
