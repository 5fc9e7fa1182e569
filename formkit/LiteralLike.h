#pragma once

#include <QString>

// A typed text as a LIKE pattern that matches it literally: "%", "_" and the escape
// character "!" itself are escaped, and the statement writes Escape after the bound
// pattern ("cFileName LIKE :text ESCAPE '!'").
namespace LiteralLike {

inline const QString Escape = QStringLiteral(" ESCAPE '!'");

QString escaped(const QString &text);
QString contains(const QString &text);
QString beginsWith(const QString &text);

} // namespace LiteralLike
