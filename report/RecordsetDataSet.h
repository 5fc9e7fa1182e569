#pragma once

#include "ReportData.h"

namespace qelvo::ado {
class Recordset;
}

// A query's rows as a data set of the report engine.
class RecordsetDataSet final : public ReportDataSet
{
public:
    explicit RecordsetDataSet(qelvo::ado::Recordset &rows) : m_rows(rows) {}

    int rowCount() const override;
    QStringList fieldNames() const override;
    QVariant value(int row, const QString &field) const override;

private:
    qelvo::ado::Recordset &m_rows;
};
