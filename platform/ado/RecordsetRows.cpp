/*
 * Copies a selection into memory by moving the recordset's own cursor through it, so the position
 * the caller had in it is lost.
 */
#include "RecordsetRows.h"

#include "Recordset.h"

namespace qelvo::ado {

QList<QVariantMap> ReadRows(Recordset &rows, const QStringList &fields)
{
    QList<QVariantMap> read;
    read.reserve(rows.recordCount());
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext()) {
        QVariantMap row;
        for (const QString &field : fields)
            row.insert(field, rows.field(field).value());
        read << row;
    }
    return read;
}

} // namespace qelvo::ado
