#include "AfxConvert.h"

#include <QDate>
#include <QUuid>

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Index of the first character that is not white space.
qsizetype skipSpace(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

} // namespace

int AfxAtoI(const QString &text)
{
    qsizetype i = skipSpace(text);
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && isDigit(text.at(i)); ++i) {
        value = value * 10 + (text.at(i).unicode() - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        return static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

double AfxAtoF(const QString &text)
{
    // Only the decimal form converts: strtod alone would also take "inf", "nan" and hexadecimal.
    qsizetype i = skipSpace(text);
    const qsizetype start = i;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    const qsizetype digitsStart = i;
    while (i < text.size() && isDigit(text.at(i)))
        ++i;
    qsizetype digits = i - digitsStart;
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        const qsizetype fractionStart = ++i;
        while (i < text.size() && isDigit(text.at(i)))
            ++i;
        digits += i - fractionStart;
    }
    if (digits == 0)
        return 0.0;
    if (i < text.size() && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype e = i + 1;
        if (e < text.size() && (text.at(e) == QLatin1Char('-') || text.at(e) == QLatin1Char('+')))
            ++e;
        if (e < text.size() && isDigit(text.at(e))) {
            while (e < text.size() && isDigit(text.at(e)))
                ++e;
            i = e;
        }
    }
    return strtod_l(text.mid(start, i - start).toLatin1().constData(), nullptr, cLocale());
}

int AfxIToB(int value)
{
    return value == 1 ? 1 : 0;
}

int AfxCheckCStrIsNum(QString text)
{
    if (text.size() == 1)
        return isDigit(text.at(0)) ? 1 : 0;
    qsizetype i = 0;
    if (i < text.size() && text.at(i) == QLatin1Char('-'))
        ++i;
    int others = 0;
    int minus = 0;
    int points = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('.'))
            ++points;
        else if (c == QLatin1Char('-'))
            ++minus;
        else if (!isDigit(c))
            ++others;
    }
    return others == 0 && minus == 0 && points <= 1 ? 1 : 0;
}

QString AfxCStrClearZero(QString text)
{
    if (!text.contains(QLatin1Char('.')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString AfxDToStr(double value)
{
    return AfxCStrClearZero(QString::asprintf("%.3f", value));
}

namespace {

// A year-month-day text the way a date parser of the user's locale reads it.
bool parsesAsDate(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return false;
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    return QDate(numbers[0], numbers[1], numbers[2]).isValid();
}

} // namespace

QString AfxTimeFormat(QString date, int first)
{
    const qsizetype minus = date.size() > 1 ? date.mid(1).count(QLatin1Char('-')) : 0;
    if (minus == 2)
        return date;
    if (minus != 1)
        return QString();
    if (first != 0)
        return date + QStringLiteral("-01");
    for (const char *day : {"-31", "-30", "-29", "-28"}) {
        const QString candidate = date + QLatin1String(day);
        if (parsesAsDate(candidate))
            return candidate;
    }
    return date + QStringLiteral("-28");
}

QString AfxGuidToString()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().trimmed();
}
