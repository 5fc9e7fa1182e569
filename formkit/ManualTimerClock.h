#pragma once

#include "TimerClock.h"

#include <QtGlobal>
#include <vector>

// A clock that moves only when told to: advance() fires every timer that falls due,
// in time order, so timer-driven windows can be tested step by step.
class ManualTimerClock final : public TimerClock
{
public:
    ~ManualTimerClock() override;
    std::unique_ptr<ClockTimer> newTimer() override;

    qint64 now() const { return now_; }
    void advance(qint64 milliseconds);
    int activeTimerCount() const;

private:
    class Timer;
    friend class Timer;
    Timer *nextDue(qint64 until) const;

    qint64 now_ = 0;
    std::vector<Timer *> timers_;
};
