#pragma once

#include <QString>

// Key filters of the text input box: 0 refuses blanks and the characters that file
// names cannot hold, 1 takes digits only, 2 digits and one decimal point.
enum class InputFilter
{
    FileName = 0,
    Digits = 1,
    Decimal = 2
};

// Whether the edit takes the typed character, given its current text.
bool InputKeyAccepted(InputFilter filter, const QString &currentText, QChar key);
// What the box says of a character it does not take.
QString RefusedKeyText(InputFilter filter, QChar key);
