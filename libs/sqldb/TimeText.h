#pragma once
// Date-time texts of the library: the local time stamp "%d-%d-%d %d:%d:%d" of the table
// operations and the reading of date-time texts that callers pass.
#include <QDateTime>
#include <QString>

// Year, month, day, hour, minute and second without leading zeros: 2026-1-5 8:3:9.
QString localTimeText(const QDateTime &time = QDateTime::currentDateTime());

// Reads "y-M-d H:m:s" (with or without leading zeros, '/' allowed between the date parts,
// optional fractions of a second, a 'T' before the time) and "y-M-d"; invalid when the text
// is none of these.
QDateTime parseTimeText(const QString &text);
