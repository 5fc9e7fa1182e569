#pragma once

#include <QDateTime>
#include <QString>

// The update exchange's time text: "yyyy-MM-dd HH:mm:ss" in local time. Reading also
// takes "/" or "." between the date parts; anything else gives an invalid date-time.
QString TimeText(const QDateTime &time);
QDateTime TimeFromText(const QString &text);
