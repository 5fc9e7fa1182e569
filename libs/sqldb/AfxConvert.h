#pragma once
// Number, date, GUID and text conversions exported by QoSQLDll.
#include <QString>

// Leading white space, optional sign, decimal digits; 0 without digits. Clamped to the int range.
int AfxAtoI(const QString &text);
// The longest leading decimal number (sign, digits, ".", exponent) after white space; 0 when
// there is none. "inf", "nan" and hexadecimal forms are not numbers here.
double AfxAtoF(const QString &text);
// 1 when value is exactly 1, else 0.
int AfxIToB(int value);
// 1 for a plain decimal number (an optional leading minus, digits, at most one point), else 0.
int AfxCheckCStrIsNum(QString text);
// "%.3f" with trailing zeros and a bare point removed.
QString AfxDToStr(double value);
// Removes trailing zeros (and then trailing points) from a text holding a point.
QString AfxCStrClearZero(QString text);
// Completes a year-month text to a date: the first day when first is not 0, else the last day.
QString AfxTimeFormat(QString date, int first);
// A new GUID as 36 upper-case characters without braces.
QString AfxGuidToString();
