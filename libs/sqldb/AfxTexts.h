#pragma once
// Texts and message boxes by number from the language file, and the trace window hook.
#include <QString>

// The language file is folder + name + ".ini", joined as they stand.
void AfxSetLanguageInfo(QString folder, QString name);
// The text of that number: section "STRINGTABLE" of the language file, else the string
// resources; "" when neither has it.
QString AfxStrToUniCodeStr(int id);
// Shows the text of that number in the application's message box; returns the button pressed.
int AfxSourcerMessageBox(int id, unsigned type, unsigned helpId);
