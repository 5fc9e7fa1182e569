#include "RecordsetDataSet.h"

#include "platform/ado/Recordset.h"

int RecordsetDataSet::rowCount() const
{
    return m_rows.isOpen() ? m_rows.recordCount() : 0;
}

QStringList RecordsetDataSet::fieldNames() const
{
    QStringList names;
    for (int index = 0; index < m_rows.fieldCount(); ++index)
        names << m_rows.fieldName(index);
    return names;
}

QVariant RecordsetDataSet::value(int row, const QString &field) const
{
    const int index = m_rows.fieldIndex(field);
    if (index < 0 || !m_rows.moveTo(row))
        return {};
    const QVariant *value = m_rows.currentValue(index);
    return value ? *value : QVariant();
}
