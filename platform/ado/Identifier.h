#pragma once

#include <QString>

namespace qelvo::ado {

// Names that the layer splices into statements (tables, columns) are checked here first:
// never quoted, so they must be plain identifiers.
class Identifier
{
public:
    static bool isName(const QString &name);
    // "Table" or "catalog.Table".
    static bool isQualifiedName(const QString &name);
};

} // namespace qelvo::ado
