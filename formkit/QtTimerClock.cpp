#include "QtTimerClock.h"

#include <QTimer>

namespace {
class QtClockTimer final : public ClockTimer
{
public:
    QtClockTimer()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    }
    void setInterval(int milliseconds) override { timer_.setInterval(milliseconds); }
    int interval() const override { return timer_.interval(); }
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};
} // namespace

std::unique_ptr<ClockTimer> QtTimerClock::newTimer()
{
    return std::make_unique<QtClockTimer>();
}

QtTimerClock &QtTimerClock::instance()
{
    static QtTimerClock clock;
    return clock;
}
