/*
 * Escapes the wildcards of a typed text and wraps it in "%".
 */
#include "ContainsPattern.h"

QString ContainsPattern(QString text)
{
    // Backslashes go first, or those added for "%" and "_" would be doubled: "5%" must become
    // "%5\%%".
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    text.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + text + QLatin1Char('%');
}
