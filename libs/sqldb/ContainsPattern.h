// LIKE patterns of typed filter texts, for statements that name "\" as their escape
// character (ESCAPE '\').
#pragma once

#include <QString>

// A pattern that finds the typed text anywhere in a value, its "%", "_" and "\" taken
// literally.
QString ContainsPattern(QString text);
