#pragma once

#include <functional>
#include <memory>

// A repeating timer whose source of time can be replaced, so windows driven by
// timers (toasts, polls) run the same in tests under a manual clock.
class ClockTimer
{
public:
    virtual ~ClockTimer() = default;
    virtual void setInterval(int milliseconds) = 0;
    virtual int interval() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

protected:
    void fire()
    {
        if (handler_)
            handler_();
    }

private:
    std::function<void()> handler_;
};

class TimerClock
{
public:
    virtual ~TimerClock() = default;
    virtual std::unique_ptr<ClockTimer> newTimer() = 0;
};
