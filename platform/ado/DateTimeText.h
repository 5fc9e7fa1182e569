#pragma once
// Date-time texts of the layer: the stored form "yyyy-MM-dd HH:mm:ss" and the texts that
// callers pass, read without a regular expression (they are read once per field).
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QVariant>

namespace qelvo::ado {

// "yyyy-MM-dd HH:mm:ss".
QString dateTimeText(const QDateTime &time);
// The value as "yyyy-MM-dd HH:mm:ss": a date-time, a date (at midnight) or a text that
// parseDateTimeText reads; empty for anything else. A text already in that form comes back
// unchanged.
QString dateTimeText(const QVariant &value);
// Reads "y-M-d H:m:s" (with or without leading zeros, '/' allowed between the date parts, a
// 'T' or spaces before the time, optional seconds and fractions of a second) and "y-M-d";
// invalid when the text is none of these or names no real day or time.
QDateTime parseDateTimeText(QStringView text);

} // namespace qelvo::ado
