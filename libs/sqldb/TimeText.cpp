/*
 * Writes time stamps without padding and reads them back along with padded and date-only forms.
 */
#include "TimeText.h"

#include <QRegularExpression>

QString localTimeText(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    return QString::asprintf("%d-%d-%d %d:%d:%d", date.year(), date.month(), date.day(), clock.hour(),
                             clock.minute(), clock.second());
}

QDateTime parseTimeText(const QString &text)
{
    // Checks only the shape; a month of 13 passes here and is refused by the validity check below.
    static const QRegularExpression shape(
        QStringLiteral("^\\s*(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})"
                       "(?:[ T]+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(?:\\.(\\d{1,3})\\d*)?)?)?\\s*$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return {};
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QString fraction = match.captured(7);
    // Pads on the right because the digits are a decimal fraction: ".5" becomes "500", so 500 ms.
    // Digits after the third are matched but not captured, so ".1239" gives 123.
    const int milliseconds = fraction.isEmpty() ? 0 : fraction.leftJustified(3, QLatin1Char('0')).toInt();
    // Groups that did not take part are empty and convert to 0, so a date alone means midnight.
    const QTime clock(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt(),
                      milliseconds);
    if (!date.isValid() || !clock.isValid())
        return {};
    return QDateTime(date, clock);
}
