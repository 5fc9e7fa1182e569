#include "LocalTimeText.h"

#include <QLocale>

namespace {
QChar firstSeparator(const QString &format, QChar fallback)
{
    for (const QChar c : format) {
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    }
    return fallback;
}
} // namespace

DateTimeSeparators DateTimeSeparators::ofLocale(const QLocale &locale)
{
    return {firstSeparator(locale.dateFormat(QLocale::ShortFormat), u'-'),
            firstSeparator(locale.timeFormat(QLocale::ShortFormat), u':')};
}

DateTimeSeparators DateTimeSeparators::ofSystem()
{
    return ofLocale(QLocale::system());
}

QString FormatDateTimeText(const QDateTime &value, const DateTimeSeparators &separators,
                           bool withMilliseconds)
{
    const QDate d = value.date();
    const QTime t = value.time();
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); };
    QString text = QStringLiteral("%1").arg(d.year(), 4, 10, QChar(u'0')) + separators.date + two(d.month()) +
                   separators.date + two(d.day()) + u' ' + two(t.hour()) + separators.time + two(t.minute()) +
                   separators.time + two(t.second());
    if (withMilliseconds)
        text += QStringLiteral(".%1").arg(t.msec(), 3, 10, QChar(u'0'));
    return text;
}
