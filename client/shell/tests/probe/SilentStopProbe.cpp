// Runs an event loop in which one timer handler stops silently; exits 0 when the loop
// carried on to the next handler.
#include "SilentStop.h"

#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    SilentStopApplication app(argc, argv);
    bool stoppedHandlerFinished = false;
    QTimer::singleShot(0, [&] {
        StopSilently();
        stoppedHandlerFinished = true;
    });
    QTimer::singleShot(10, [&] {
        std::puts(stoppedHandlerFinished ? "handler went on" : "loop went on");
        app.exit(stoppedHandlerFinished ? 2 : 0);
    });
    return app.exec();
}
