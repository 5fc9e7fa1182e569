#pragma once

#include "InputFilter.h"

#include <QString>

class QWidget;

// A small modal box with a prompt and one edit of at most 255 characters. Returns true
// (OK) with the edited text in text, or false (Cancel) with text unchanged.
bool InputTextBox(const QString &caption, const QString &prompt, QString &text, InputFilter filter,
                  QWidget *parent = nullptr);
