#include "CurrentRow.h"

#include "ClientDataSet.h"

bool HasCurrentRow(const ClientDataSet &rows)
{
    return rows.isActive() && rows.recNo() >= 0;
}

QString CurrentText(const ClientDataSet &rows, const QString &field)
{
    return HasCurrentRow(rows) ? rows.field(field).toText() : QString();
}
