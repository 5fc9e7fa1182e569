#pragma once

#include "TimerClock.h"

// Timers of the Qt event loop: the clock of the running program.
class QtTimerClock final : public TimerClock
{
public:
    std::unique_ptr<ClockTimer> newTimer() override;

    static QtTimerClock &instance();
};
