#pragma once

#include <QString>
#include <QStringList>

namespace qelvo::ado {

// Finds the one base table of a selection, so that a recordset can write its rows back.
// Only single-table selections qualify: no join, no second table, no grouping, no DISTINCT
// and no set operation.
class StatementTable
{
public:
    // What a recordset needs to know of a selection to fetch and write back its rows.
    struct Selection
    {
        QString table;           // as the statement names it; empty when it does not qualify
        QString error;           // why it does not qualify
        qsizetype fromAt = -1;   // where the FROM of the column list begins
        bool selectsAll = false; // "*" or "alias.*" among the columns
        bool aggregates = false; // an aggregate function or HAVING: one row stands for many
        QStringList columns;     // the columns the list names bare ("cName", "f.cName")
    };

    static Selection analyse(const QString &sql);
    // The table as the statement names it ("Table" or "catalog.Table"); empty with the
    // reason in error when the statement does not qualify.
    static QString find(const QString &sql, QString *error);
    // The selection with the columns added at the end of its column list.
    static QString withColumns(const QString &sql, const Selection &selection, const QStringList &columns);
};

} // namespace qelvo::ado
