#include "EditLogTimes.h"

#include <cmath>

QString EditLogTimeText(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(clock.hour())
        .arg(clock.minute())
        .arg(clock.second());
}

int EditLogMinutes(const QDateTime &start, const QDateTime &end)
{
    const double days = double(start.msecsTo(end)) / 86400000.0;
    return int(std::trunc(days * 1440.0 + 5.787037037037037e-6));
}

QDateTime EditLogNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QTime clock = now.time();
    return QDateTime(now.date(), QTime(clock.hour(), clock.minute(), clock.second()));
}
