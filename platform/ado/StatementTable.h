#pragma once

#include <QString>

namespace qelvo::ado {

// Finds the one base table of a selection, so that a recordset can write its rows back.
// Only single-table selections qualify: no join, no second table, no grouping, no DISTINCT
// and no set operation.
class StatementTable
{
public:
    // The table as the statement names it ("Table" or "catalog.Table"); empty with the
    // reason in error when the statement does not qualify.
    static QString find(const QString &sql, QString *error);
};

} // namespace qelvo::ado
