/*
 * Looks up tables and their values in memory without regard to case, answering an unknown name,
 * field or row with null or an invalid value.
 */
#include "ReportData.h"

QVariant ReportTable::value(int row, const QString &field) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    for (int column = 0; column < m_fields.size(); ++column) {
        if (m_fields.at(column).compare(field, Qt::CaseInsensitive) == 0)
            return m_rows.at(row).value(column);
    }
    return {};
}

ReportTable &ReportTables::add(const QString &name, const QStringList &fields)
{
    auto &table = m_tables[name.toLower()];
    // A table already held under the name is destroyed here, which ends references to it.
    table = std::make_unique<ReportTable>(fields);
    return *table;
}

const ReportDataSet *ReportTables::dataSet(const QString &name) const
{
    const auto found = m_tables.find(name.toLower());
    return found == m_tables.end() ? nullptr : found->second.get();
}
