// The texts of the colour library by number: the language file first, then these fallbacks
// (a library table of the string resource chain).
#pragma once

#include <QString>

QString ColourText(int id);
