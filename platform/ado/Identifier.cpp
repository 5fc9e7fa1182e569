/*
 * Tests names against fixed patterns of ASCII letters, digits and underscores. A leading digit
 * fails, and "a.b" passes only as a qualified name.
 */
#include "Identifier.h"

#include <QRegularExpression>

namespace qelvo::ado {

bool Identifier::isName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return pattern.match(name).hasMatch();
}

bool Identifier::isQualifiedName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    return pattern.match(name).hasMatch();
}

} // namespace qelvo::ado
