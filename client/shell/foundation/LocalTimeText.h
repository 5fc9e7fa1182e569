#pragma once

#include <QDateTime>
#include <QString>

// Date and time texts in the form the client stores and shows:
// "yyyy" D "mm" D "dd hh" T "mm" T "ss" (and "." + milliseconds when asked), with the
// locale's date separator D and time separator T.
struct DateTimeSeparators
{
    QChar date = u'-';
    QChar time = u':';

    static DateTimeSeparators ofLocale(const QLocale &locale);
    static DateTimeSeparators ofSystem();
};

QString FormatDateTimeText(const QDateTime &value, const DateTimeSeparators &separators,
                           bool withMilliseconds);
