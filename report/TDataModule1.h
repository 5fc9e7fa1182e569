#pragma once

#include "ReportData.h"
#include "platform/ado/Recordset.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

class RecordsetDataSet;
class TDataModule2;

// The report program's data sets: one query per data set that the templates read, each under
// its fixed data-set name, the report types of the printing window, and this connection's
// work tables of the colour-and-size table and the size chart.
class TDataModule1 final : public ReportData
{
public:
    struct Query
    {
        const char *queryName;
        const char *dataSetName;
        // The query before the first preparation; it yields no rows.
        QString startText;
    };
    // The sizes a work table has columns for.
    static constexpr int SizeColumns = 85;
    static constexpr int MeasureColumns = 50;
    static constexpr const char *SizeWorkTable = "Session_JqSizeTemp";
    static constexpr const char *MeasureWorkTable = "Session_JqMeasureTemp";

    explicit TDataModule1(TDataModule2 &data);
    ~TDataModule1() override;

    static QList<Query> Queries();
    TDataModule2 &data() const { return m_data; }

    // Makes the empty work tables of this connection and opens every query on its start text;
    // false with the provider's text of the first that fails.
    bool DataModuleCreate(QString *error);
    qelvo::ado::Recordset *query(const QString &queryName);
    // The query published under the data-set name; null when none is.
    qelvo::ado::Recordset *rowsOf(const QString &dataSetName);
    // The company row's select without its condition.
    static QString CompanySelect();
    const ReportDataSet *dataSet(const QString &name) const override;
    // The fields of every published data set by its name, as its last opening gave them.
    QMap<QString, QStringList> fieldsByDataSet() const;

    // Refills the colour-and-size work table from the sheet's size rows (one row per colour,
    // column i the quantity of size i) and reopens "frxDBColorSize" on it; the number of
    // sizes, or -1 with the reason (the sheet has more sizes than columns, a database error),
    // the table then empty.
    int FillSizeTemp(const QString &sheetKey, QString *error);
    // The same for the size chart's points into "frxDB_SizeTemp".
    int FillMeasureTemp(const QString &sheetKey, QString *error);

    // The report types of the five listed form classes; open after the printing window's
    // LoadReports.
    qelvo::ado::Recordset Qry_ReportType;

private:
    struct Entry
    {
        Query query;
        std::unique_ptr<qelvo::ado::Recordset> rows;
        std::unique_ptr<RecordsetDataSet> dataSet;
    };
    struct WorkTable;

    bool createWorkTable(const QString &name, const QString &shape, QString *error);
    QStringList sheetSizes(const QString &sheetKey, QString *error);
    int fill(const WorkTable &table, const QString &sheetKey, QString *error);

    TDataModule2 &m_data;
    std::vector<Entry> m_entries;
};
