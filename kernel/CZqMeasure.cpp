/*
 * Converts between typed length text and layer units, which are millimetres. FractionTextToFloat
 * turns text into a plain number and LenToPixel scales it by the unit, while lenunit goes the
 * other way, from millimetres to display text. The conversions take the unit as an argument and do
 * not read the shared measure.
 */
#include "CZqMeasure.h"

#include <QRegularExpression>
#include <cmath>

CZqMeasure CZqMeasure::len;
QString CZqMeasure::m_strlen;

namespace {

constexpr double kMmPerCm = 10.0;
constexpr double kMmPerInch = 25.4;

bool IsSignedDigits(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^-?[0-9]+$"));
    return re.match(s).hasMatch();
}

bool IsDigits(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re.match(s).hasMatch();
}

// Every unit other than 0 counts as inches, so the fraction modes share 25.4 with decimal inches.
double MmPerUnit(int unit)
{
    return unit == CZqMeasure::Centimetre ? kMmPerCm : kMmPerInch;
}

} // namespace

double CZqMeasure::FractionTextToFloat(const QString &input)
{
    QString text = input.trimmed();
    if (text.isEmpty())
        return 0.0;
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    if (text.contains(QLatin1Char('.'))) {
        QString digits = text;
        digits.remove(digits.indexOf(QLatin1Char('.')), 1);
        return IsSignedDigits(digits) ? text.toDouble() : 0.0;
    }
    if (text.contains(QLatin1Char('\''))) {
        const int q = text.indexOf(QLatin1Char('\''));
        QString whole = text.left(q);
        const QString rest = text.mid(q + 1);
        if (whole.isEmpty())
            whole = QStringLiteral("0");
        if (!IsSignedDigits(whole))
            return 0.0;
        if (rest.isEmpty())
            return whole.toDouble();
        const int slash = rest.indexOf(QLatin1Char('/'));
        if (slash < 0)
            return 0.0;
        QString num = rest.left(slash);
        const QString den = rest.mid(slash + 1);
        if (num.isEmpty())
            num = QStringLiteral("0");
        if (!IsDigits(num) || !IsDigits(den) || den.toLongLong() == 0)
            return 0.0;
        const double w = whole.toDouble(), n = num.toDouble(), d = den.toDouble();
        // The sign is read from the text because a whole of -0 is not below zero: -0'1/2 gives (0
        // - 1) / 2 = -0.5.
        return whole.startsWith(QLatin1Char('-')) ? (w * d - n) / d : (w * d + n) / d;
    }
    if (text.contains(QLatin1Char('/'))) {
        const int slash = text.indexOf(QLatin1Char('/'));
        QString num = text.left(slash);
        const QString den = text.mid(slash + 1);
        if (num.isEmpty())
            num = QStringLiteral("0");
        // Testing the joined halves allows a minus only before the numerator: -3/4 is tested as
        // -34, but 3/-4 as 03-4 without its leading zero, that is 3-4, and fails.
        if (!IsSignedDigits(num + den) || den.isEmpty() || den.toLongLong() == 0)
            return 0.0;
        return num.toDouble() / den.toDouble();
    }
    return IsSignedDigits(text) ? text.toDouble() : 0.0;
}

double CZqMeasure::LenToPixel(int unit, const QString &text)
{
    // Digits beyond the range of a double give no length rather than an infinite one.
    const double length = FractionTextToFloat(text) * MmPerUnit(unit);
    return std::isfinite(length) ? length : 0.0;
}

QString CZqMeasure::lenunit(int unit, int flag, double length, int withUnit)
{
    Q_UNUSED(flag);
    Q_UNUSED(withUnit);
    const double value = length / MmPerUnit(unit);
    if (!IsInchFraction(unit))
        return QString::asprintf("%.2f", value);
    // Rounding to whole steps before the split carries into the inches: 25.3 mm in sixteenths is
    // 15.94, so 16 steps and 1'0/16 rather than 0'16/16.
    const long long steps = std::llround(std::fabs(value) * unit);
    const long long whole = steps / unit;
    const long long numerator = steps % unit;
    const QString sign = (value < 0.0 && steps != 0) ? QStringLiteral("-") : QString();
    return QStringLiteral("%1%2'%3/%4").arg(sign).arg(whole).arg(numerator).arg(unit);
}
