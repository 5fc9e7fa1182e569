// The texts of the material dialogs by number: the language file first, then these fallbacks
// (a library table of the string resource chain).
#pragma once

#include <QString>

QString MaterialText(int id);
// The same text taken from the program's tables only, never from the language file.
QString MaterialResourceText(int id);
