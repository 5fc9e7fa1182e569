// A text bound to a statement: an empty text is bound as the empty text, never as null, so
// that comparisons with COALESCE(column, '') hold for it.
#pragma once

#include <QString>

inline QString BoundText(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}
