#pragma once

#include <QString>

// Inch measurements written as fractions: "2", "1/2", "-1/2", "1'1/4", "-2'1/2".
// A double quote is read as an apostrophe.
double FractionTextToFloat(const QString &text);
QString FloatToFractionText(double value);
// In inch mode a plain decimal text ("12.5") becomes its fraction text; anything else,
// and every text outside inch mode, stays as it is.
QString DecimalTextToFraction(const QString &text, bool inchMode);
// Whether a typed measurement is one: empty, a decimal number, or in inch mode also a
// fraction ("1/2", "20'1/2") with a denominator other than 0.
bool IsMeasureText(const QString &text, bool inchMode);
