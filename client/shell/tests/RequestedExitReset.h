#pragma once

#include <QCoreApplication>
#include <QTimer>

// QCoreApplication::exit called while no event loop runs makes every later loop (a
// dialog's exec) return at once until the application's loop runs again. Tests of code
// that ends the run hold one of these: on leaving, one empty application loop clears it.
class RequestedExitReset
{
public:
    RequestedExitReset() = default;
    RequestedExitReset(const RequestedExitReset &) = delete;
    RequestedExitReset &operator=(const RequestedExitReset &) = delete;
    ~RequestedExitReset()
    {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};
