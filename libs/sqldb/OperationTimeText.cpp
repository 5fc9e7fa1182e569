/*
 * Prints the date and clock parts as the given time holds them, with no change of time zone.
 */
#include "OperationTimeText.h"

QString localTimeText(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    return QString::asprintf("%d-%d-%d %d:%d:%d", date.year(), date.month(), date.day(), clock.hour(),
                             clock.minute(), clock.second());
}
