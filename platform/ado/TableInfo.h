#pragma once

#include <QStringList>

namespace qelvo::ado {

// What the write-back of a recordset needs to know of a base table.
struct TableInfo
{
    QString name;
    QStringList columns;    // in table order, as the back end spells them
    QStringList keyColumns; // the primary key

    bool exists() const { return !columns.isEmpty(); }
    bool hasColumn(const QString &column) const { return columns.contains(column, Qt::CaseInsensitive); }
};

} // namespace qelvo::ado
