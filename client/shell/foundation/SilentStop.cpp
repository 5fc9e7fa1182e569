/*
 * Throws SilentStop and swallows it at event dispatch, reporting the event as handled.
 */
#include "SilentStop.h"

void StopSilently()
{
    throw SilentStop();
}

bool SilentStopApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const SilentStop &) {
        return true;
    }
}
