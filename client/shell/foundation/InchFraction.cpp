#include "InchFraction.h"

#include <QRegularExpression>
#include <cmath>

namespace {
bool isSignedDigits(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+$"));
    return pattern.match(text).hasMatch();
}

bool isDigits(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]+$"));
    return pattern.match(text).hasMatch();
}

QString orZero(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

double mixedValue(const QString &whole, const QString &rest)
{
    if (!isSignedDigits(whole))
        return 0;
    if (rest.isEmpty())
        return whole.toDouble();
    const qsizetype slash = rest.indexOf(u'/');
    if (slash < 0)
        return 0;
    const QString numerator = orZero(rest.left(slash));
    const QString denominator = rest.mid(slash + 1);
    if (!isDigits(numerator) || !isDigits(denominator) || denominator.toDouble() == 0)
        return 0;
    const double w = whole.toDouble(), n = numerator.toDouble(), d = denominator.toDouble();
    return whole.startsWith(u'-') ? (w * d - n) / d : (w * d + n) / d;
}

double fractionValue(const QString &text, qsizetype slash)
{
    const QString numerator = orZero(text.left(slash));
    const QString denominator = text.mid(slash + 1);
    if (!isSignedDigits(numerator + denominator) || denominator.isEmpty() || denominator.toDouble() == 0)
        return 0;
    return numerator.toDouble() / denominator.toDouble();
}
} // namespace

double FractionTextToFloat(const QString &input)
{
    if (input.isEmpty())
        return 0;
    QString text = input;
    text.replace(u'"', u'\'');
    if (const qsizetype dot = text.indexOf(u'.'); dot >= 0) {
        QString withoutDot = text;
        withoutDot.remove(dot, 1);
        return isSignedDigits(withoutDot) ? text.toDouble() : 0;
    }
    if (const qsizetype apostrophe = text.indexOf(u'\''); apostrophe >= 0)
        return mixedValue(orZero(text.left(apostrophe)), text.mid(apostrophe + 1));
    if (const qsizetype slash = text.indexOf(u'/'); slash >= 0)
        return fractionValue(text, slash);
    return isSignedDigits(text) ? text.toDouble() : 0;
}

QString FloatToFractionText(double x)
{
    if (!std::isfinite(x))
        return QStringLiteral("0");
    if (x == std::trunc(x))
        return QString::number(qint64(x));
    const bool small = std::fabs(x) <= 1;
    const double whole = small ? 0 : std::trunc(x);
    const double target = small ? x : std::fabs(x - whole);
    const int sign = target >= 0 ? 1 : -1;
    qint64 numerator = 0, denominator = 1;
    double guess = 0;
    while (std::fabs(guess - target) > 0.001) {
        if (std::fabs(guess) > std::fabs(target))
            ++denominator;
        else
            numerator += sign;
        guess = double(numerator) / double(denominator);
    }
    if (small)
        return QStringLiteral("%1/%2").arg(numerator).arg(denominator);
    const qint64 w = qint64(whole);
    if (numerator == 0)
        return QString::number(w);
    if (numerator == denominator)
        return QString::number(x > 0 ? w + 1 : w - 1);
    return QStringLiteral("%1'%2/%3").arg(w).arg(numerator).arg(denominator);
}

QString DecimalTextToFraction(const QString &text, bool inchMode)
{
    if (!text.contains(u'.'))
        return text;
    static const QRegularExpression decimal(QStringLiteral("^[0-9]*\\.[0-9]*$"));
    if (inchMode && decimal.match(text).hasMatch() && !text.trimmed().isEmpty())
        return FloatToFractionText(text.toDouble());
    return text;
}

bool IsMeasureText(const QString &input, bool inchMode)
{
    const QString text = input.trimmed();
    static const QRegularExpression decimal(QStringLiteral("^[-+]?[0-9]+(\\.[0-9]+)?$"));
    static const QRegularExpression fraction(QStringLiteral("^-?([0-9]+['\"])?[0-9]+/([0-9]+)$"));
    if (text.isEmpty() || decimal.match(text).hasMatch())
        return true;
    const QRegularExpressionMatch match = fraction.match(text);
    return inchMode && match.hasMatch() && match.captured(2).toInt() != 0;
}
