#pragma once

#include <QString>

// Texts of the component table and of cxResourceString.ini keep one line each: a line
// break is written "\n" and a backslash "\\"; reading turns those two back and leaves
// any other backslash as it is.
QString EscapedComponentText(const QString &text);
QString UnescapedComponentText(const QString &stored);
