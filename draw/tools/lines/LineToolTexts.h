// The texts of the line, fill and label tools by number: the language file first, then these
// fallbacks (a library table of the string resource chain).
#pragma once

#include <QString>

QString LineToolText(int id);
// The text of that number in a message box with an OK button; the button pressed.
int LineToolMessage(int id);
