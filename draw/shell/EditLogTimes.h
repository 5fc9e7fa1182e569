// The times of the edit log: texts without leading zeros ("2024-3-5 9:7:3") and span lengths
// in whole minutes.
#pragma once

#include <QDateTime>
#include <QString>

QString EditLogTimeText(const QDateTime &time);
// Whole minutes from start to end: days x 1440 plus 5.787037037037037e-6, truncated.
int EditLogMinutes(const QDateTime &start, const QDateTime &end);
// The local time now, to the second, as the log keeps it.
QDateTime EditLogNow();
