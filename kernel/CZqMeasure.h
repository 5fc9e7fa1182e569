// Length units: 0 centimetres, 1 decimal inches, 8/16/32/64 inches with fractions of that
// denominator. One layer unit is one millimetre.
#pragma once

#include <QString>

class CZqMeasure
{
public:
    enum Unit
    {
        Centimetre = 0,
        DecimalInch = 1
    };

    // The shared measure whose unit is the current unit.
    static CZqMeasure len;
    // The shared length text (the inch-fraction popup leaves e.g. "'1/2" in it).
    static QString m_strlen;

    CZqMeasure() = default;
    explicit CZqMeasure(int unit) : m_nUnit(unit) {}
    CZqMeasure(const CZqMeasure &other) = default;
    CZqMeasure &operator=(const CZqMeasure &other) = default;

    int GetUnit() const { return m_nUnit; }
    void SetUnit(int unit) { m_nUnit = unit; }
    static bool IsInchFraction(int unit) { return unit == 8 || unit == 16 || unit == 32 || unit == 64; }

    // A typed length in that unit as layer units; 0 for malformed text and for one too large
    // for a double.
    static double LenToPixel(int unit, const QString &text);
    // A length in layer units as display text in that unit: two decimals for units 0 and 1,
    // whole'numerator/denominator for the inch modes. flag and withUnit are kept for callers.
    static QString lenunit(int unit, int flag, double length, int withUnit);
    // A measurement text as a number: whole, fraction, whole'fraction or decimal ('"' counts
    // as "'"); 0 for anything malformed.
    static double FractionTextToFloat(const QString &text);

private:
    int m_nUnit = Centimetre;
};
