#pragma once
// The local time stamp "%d-%d-%d %d:%d:%d" of the table operations.
#include <QDateTime>
#include <QString>

// Year, month, day, hour, minute and second without leading zeros: 2026-1-5 8:3:9.
QString localTimeText(const QDateTime &time = QDateTime::currentDateTime());
