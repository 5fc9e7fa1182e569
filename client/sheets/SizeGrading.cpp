/*
 * Turns the texts of one chart line into numbers, computes sizes or increments from the base
 * position and writes the results back as text into the same map. The grading step fills one set
 * of keys, values or increments, and the increment step derives the other set from it, so both
 * must be given the same base, tab and inch mode. Nothing is kept between calls.
 */
#include "SizeGrading.h"

#include "InchFraction.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace SizeGrading {

namespace {

QString valueKey(int position)
{
    return QString::number(position);
}

QString incrementKey(int position)
{
    return u"cAdd"_s + QString::number(position);
}

// Digits after the point of a decimal text; 0 for a fraction text or one without a point.
int decimalPlaces(const QString &text)
{
    // "74.4" gives 1 and "72" gives 0; the larger count of two operands sets the rounding of their
    // result.
    const qsizetype point = text.indexOf(u'.');
    if (point < 0 || text.contains(u'/') || text.contains(u'\''))
        return 0;
    return int(text.size() - point - 1);
}

// A sum or difference of decimal texts at the precision of its operands, so that 74.4 - 72
// reads "2.4", not the binary remainder "2.40000000000001". Inch texts are fractions: their
// sums are written as they come out and become fractions again.
QString decimalText(double value, int places, bool inch)
{
    if (inch)
        return FloatToStr(value);
    const double scale = std::pow(10.0, qBound(0, places, 10));
    return FloatToStr(std::round(value * scale) / scale);
}

// A computed text in inch mode is written as a fraction when it came out with a point.
QString inchText(const QString &text, bool inch)
{
    return inch && text.contains(u'.') ? FloatToFractionText(text.toDouble()) : text;
}

} // namespace

QString FloatToStr(double value)
{
    if (!std::isfinite(value))
        return u"0"_s;
    QString text = QString::number(value, 'g', 15);
    if (text == u"-0"_s)
        text = u"0"_s;
    return text;
}

int BaseSizeIndex(const QStringList &sizes, const QString &standardSize)
{
    if (standardSize.isEmpty())
        return 1;
    // Escaping makes a size such as "2.5" match literally instead of letting its point stand for
    // any character. Positions are one-based, hence the + 1 below.
    const qsizetype found =
        sizes.indexOf(QRegularExpression(u"^"_s + QRegularExpression::escape(standardSize) + u"$"_s,
                                         QRegularExpression::CaseInsensitiveOption));
    return found < 0 ? 1 : int(found) + 1;
}

void ApplyIncrements(QVariantMap &line, int sizeCount, int base, bool incrementTab, bool inch)
{
    const QString baseText = line.value(valueKey(base)).toString();
    for (int i = 1; i <= sizeCount; ++i) {
        // Without a base there is nothing to measure from: each increment becomes "0" on either
        // tab, and the size values stay as they are.
        if (baseText.isEmpty()) {
            line.insert(incrementKey(i), u"0"_s);
            continue;
        }
        if (!incrementTab) {
            const QString valueText = line.value(valueKey(i)).toString();
            const double increment = FractionTextToFloat(valueText) - FractionTextToFloat(baseText);
            const int places = qMax(decimalPlaces(valueText), decimalPlaces(baseText));
            line.insert(incrementKey(i), inchText(decimalText(increment, places, inch), inch));
        } else if (i != base) {
            // The base is skipped because the other values are built on it: base "72" with
            // increment "2.4" gives "74.4".
            const QString incrementText = line.value(incrementKey(i)).toString();
            const double value = FractionTextToFloat(baseText) + FractionTextToFloat(incrementText);
            const int places = qMax(decimalPlaces(incrementText), decimalPlaces(baseText));
            line.insert(valueKey(i), inchText(decimalText(value, places, inch), inch));
        }
    }
}

bool ReadGradingNumber(const QString &text, bool inch, double &value)
{
    if (text.isEmpty())
        return false;
    if (!inch) {
        // The pattern has no sign, so a negative step is refused. It also matches a lone point,
        // which is therefore excluded separately, while ".5" and "5." pass.
        static const QRegularExpression decimal(u"^[0-9]*\\.?[0-9]*$"_s);
        if (!decimal.match(text).hasMatch() || text == u"."_s)
            return false;
        value = text.toDouble();
        return true;
    }
    static const QRegularExpression fraction(u"^(?:([0-9]*)')?([0-9]*)(?:/([0-9]*))?$"_s);
    const QRegularExpressionMatch match = fraction.match(text);
    if (!match.hasMatch())
        return false;
    const double whole = match.captured(1).toDouble();
    const double numerator = match.captured(2).toDouble();
    // "1'3/4" reads as 1 + 3/4 = 1.75 and "5" as 5. In "3/" the third group is captured but empty,
    // so it goes on to the zero-denominator test and fails.
    if (!match.hasCaptured(3)) {
        value = whole + numerator;
        return true;
    }
    const double denominator = match.captured(3).toDouble();
    if (denominator == 0)
        return false;
    value = whole + numerator / denominator;
    return true;
}

bool ApplyGradingStep(QVariantMap &line, const QString &step, int sizeCount, int base, bool incrementTab,
                      bool inch)
{
    const auto key = incrementTab ? &incrementKey : &valueKey;
    const QString baseText = line.value(key(base)).toString();
    double stepValue = 0;
    double baseValue = 0;
    // Both texts are read before the first insert, so a failure leaves the line unchanged.
    if (!ReadGradingNumber(step, inch, stepValue) || !ReadGradingNumber(baseText, inch, baseValue))
        return false;
    line.insert(u"cGrading"_s, step);
    const int last = qMin(GradedPositions, sizeCount);
    for (int j = 1; j <= last; ++j) {
        // With base position 3, base "72" and step "1.5", position 1 gets 69, position 3 stays 72
        // and position 4 gets 73.5. Positions past the limit keep their old text.
        const double value = baseValue + stepValue * (j - base);
        line.insert(key(j),
                    inch ? FloatToFractionText(value)
                         : decimalText(value, qMax(decimalPlaces(step), decimalPlaces(baseText)), false));
    }
    return true;
}

} // namespace SizeGrading
