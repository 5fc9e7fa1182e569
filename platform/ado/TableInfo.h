#pragma once

#include <QStringList>

namespace qelvo::ado {

// What the write-back of a recordset needs to know of a base table.
struct TableInfo
{
    QString name;
    QStringList columns;     // in table order, as the back end spells them
    QStringList columnTypes; // the declared type of each column, as the back end spells it
    QStringList keyColumns;  // the primary key

    bool exists() const { return !columns.isEmpty(); }
    bool hasColumn(const QString &column) const { return columns.contains(column, Qt::CaseInsensitive); }
    // Empty when the table has no such column.
    QString columnType(const QString &column) const
    {
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
                return columnTypes.value(i);
        }
        return QString();
    }
};

} // namespace qelvo::ado
