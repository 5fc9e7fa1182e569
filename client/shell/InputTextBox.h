#pragma once

#include <QString>

class QWidget;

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

// A small modal box with a prompt and one edit of at most 255 characters. Returns true
// (OK) with the edited text in text, or false (Cancel) with text unchanged.
bool InputTextBox(const QString &caption, const QString &prompt, QString &text, InputFilter filter,
                  QWidget *parent = nullptr);
