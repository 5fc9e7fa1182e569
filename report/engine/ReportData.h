#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>

// The data a report reads: data sets by name, each with its rows of named fields. Names of
// data sets and fields are matched without regard to case.
class ReportDataSet
{
public:
    virtual ~ReportDataSet() = default;
    virtual int rowCount() const = 0;
    virtual QStringList fieldNames() const = 0;
    // The value of the field in the row; an invalid value when the data set has no such field.
    virtual QVariant value(int row, const QString &field) const = 0;
};

class ReportData
{
public:
    virtual ~ReportData() = default;
    // Null when there is no data set of that name.
    virtual const ReportDataSet *dataSet(const QString &name) const = 0;
};

// Rows kept in memory, for the program's own data sets and for tests.
class ReportTable final : public ReportDataSet
{
public:
    explicit ReportTable(QStringList fields = {}) : m_fields(std::move(fields)) {}
    void addRow(const QVariantList &values) { m_rows.append(values); }
    int rowCount() const override { return int(m_rows.size()); }
    QStringList fieldNames() const override { return m_fields; }
    QVariant value(int row, const QString &field) const override;

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
};

// Data sets kept in memory by name.
class ReportTables final : public ReportData
{
public:
    // A new empty table under the name, replacing one of the same name.
    ReportTable &add(const QString &name, const QStringList &fields);
    const ReportDataSet *dataSet(const QString &name) const override;

private:
    std::map<QString, std::unique_ptr<ReportTable>> m_tables;
};
