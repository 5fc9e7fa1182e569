// The texts of the text input dialog, its group editor and the size template dialog by
// number: the language file first, then these fallbacks (a library table of the string
// resource chain).
#pragma once

#include <QString>

QString TextInputText(int id);
