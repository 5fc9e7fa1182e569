/*
 * Holds the queries behind the report templates and fills the two work tables that turn size rows
 * into size columns. The constructor pairs each query with a data set that templates find by name,
 * and DataModuleCreate must then make the work tables and open the queries. FillSizeTemp and
 * FillMeasureTemp describe their table and leave the work to one shared fill, which empties the
 * table, writes one row per source row and reopens the query that reads it. All of it runs on the
 * data module's single connection, to which the work tables belong.
 */
#include "TDataModule1.h"

#include "RecordsetDataSet.h"
#include "ReportDataModule2.h"
#include "SessionTables.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

#include <QStringList>

using qelvo::ado::Recordset;

namespace {

// The company row's columns the templates read; the mail accounts of the branch stay out.
const char *const CompanyColumns =
    "MID, cBranchCode, cBranchCName, cBranchEName, cBranchShortName, cParentCode, cBranchAdd, cAddressEn, "
    "cBranchTelNo1, cBranchTelNo2, cBranchFaxNo, cBranchManager, cBranchEmail, cWebsite, cBranchAccount, "
    "cBranchDesc, bActive, cLicense, cBranchNo, cBranchZip, tBuildDate, imgcsign";

// Puts each name into the format's %1 and joins the results: cStyleNo and cColorNo with
// "COALESCE(%1, '') = COALESCE(?, '')" and " AND " give two comparisons, each with one
// placeholder, in the order of the names. The values bound later must follow that same order.
QString joined(const QStringList &names, const QString &format, const QString &separator)
{
    QStringList parts;
    for (const QString &name : names)
        parts << format.arg(name);
    return parts.join(separator);
}

} // namespace

// What a work table copies from its source rows and how it finds a row's quantity per size.
struct TDataModule1::WorkTable
{
    QString name;
    QString source;
    // Copied from the distinct source rows into the work row.
    QStringList copied;
    // Text columns that, with iSerialNo and the size, find the quantity of a work row.
    QStringList matched;
    // The most sizes the table can take; fill refuses a sheet with more before it inserts a row.
    int columns;
    QString queryName;
};

TDataModule1::TDataModule1(TDataModule2 &data) : Qry_ReportType(data.ADOCon_Data), m_data(data)
{
    // The data set refers to the recordset, not to the entry. Both live on the heap, so their
    // addresses stay the same when the entry moves into the vector or the vector grows.
    for (const Query &query : Queries()) {
        Entry entry{query, std::make_unique<Recordset>(data.ADOCon_Data), nullptr};
        entry.dataSet = std::make_unique<RecordsetDataSet>(*entry.rows);
        m_entries.push_back(std::move(entry));
    }
}

// Defined here because the unique pointers need the complete RecordsetDataSet, which the header
// only declares.
TDataModule1::~TDataModule1() = default;

QList<TDataModule1::Query> TDataModule1::Queries()
{
    // A condition that is never true still yields the columns, so the field names are known before
    // a report is prepared. In Qry_Buckle it has to stand before GROUP BY; the grouping also keeps
    // the sum from returning a row over no input. The two queries on the work tables go without
    // it, as those tables start empty.
    const QString none = QStringLiteral(" WHERE 1 = 0");
    const QString sizes = QLatin1String(SizeWorkTable);
    const QString measures = QLatin1String(MeasureWorkTable);
    return {
        {"Qry_Company", "frxDB_Company", CompanySelect() + none},
        {"Qry_BasicStyle", "frxDB_BasicStyle", QStringLiteral("SELECT * FROM JqBasicStyle") + none},
        {"Qry_StylePicture", "frx_StylePicture", QStringLiteral("SELECT * FROM TBX_File") + none},
        {"Qry_StyleMat", "frxDB_StyleMat",
         QStringLiteral(
             "SELECT n.*, m.cMaterialName AS cMatName, p.iPicture FROM JqNeedMaterial n "
             "LEFT JOIN JqMaterial m ON m.MID = n.MLID LEFT JOIN jqerppictur.JqPicture p ON p.LID = m.MID") +
             none},
        {"Qry_Templete", "frxDB_Templete", QStringLiteral("SELECT * FROM JqTemplete") + none},
        {"Qry_WorkUpPicture", "frxDB_WorkUpPicture", QStringLiteral("SELECT * FROM TBX_File") + none},
        {"Qry_WorkUpGuide", "frxDB_WorkUpGuide", QStringLiteral("SELECT * FROM WorkUpGuide") + none},
        {"Qry_SpecPicture", "frxDB_SpecPicture", QStringLiteral("SELECT * FROM TBX_File") + none},
        {"Qry_SizeTemp", "frxDB_SizeTemp",
         QStringLiteral("SELECT * FROM %1 ORDER BY iSerialNo").arg(measures)},
        {"Qry_Material", "frxDBMaterial", QStringLiteral("SELECT * FROM JqNeedMaterial") + none},
        {"Qry_OtherMat", "frxDBOtherMat", QStringLiteral("SELECT * FROM JqNeedMaterial") + none},
        {"Qry_ColorSize", "frxDBColorSize", QStringLiteral("SELECT * FROM %1 ORDER BY iSerialNo").arg(sizes)},
        {"Qry_TempletePic", "frxDBTempletePic",
         QStringLiteral("SELECT iImage AS IPicture FROM TBX_File") + none},
        {"Qry_Print", "frxDBStylePrint",
         QStringLiteral("SELECT s.*, p.iPicture FROM JqBasicStyle s LEFT JOIN jqerppictur.JqPicture p ON "
                        "p.LID = s.MID") +
             none},
        {"Qry_FittingMat", "frx_NonCutpieceMat",
         QStringLiteral("SELECT m.*, c.cCuttingPieceName, c.iNum FROM TBX_CuttingMat m "
                        "JOIN TBX_CuttingCost c ON c.LID = m.LID") +
             none},
        {"Qry_Other", "frxDBOther", QStringLiteral("SELECT * FROM TBX_CuttingMat") + none},
        {"Qry_NonMatFittings", "frx_NonMatFittings", QStringLiteral("SELECT * FROM TBX_CuttingCost") + none},
        {"Qry_TBXFile", "ds_size", QStringLiteral("SELECT * FROM TBX_File") + none},
        {"Qry_TemplateSize", "frxDB_TemplateSize", QStringLiteral("SELECT * FROM JqStyleSize") + none},
        {"Qry_Buckle", "frxDB_Buckle",
         QStringLiteral("SELECT cTypeName, cMaterialName, SUM(dUnitNum) AS NUM FROM JqNeedMaterial") + none +
             QStringLiteral(" GROUP BY cTypeName, cMaterialName")},
        {"Qry_PicTure", "frxDB_PicTure", QStringLiteral("SELECT * FROM TBX_File") + none},
        {"Qry_Print_Fittings", "frxDB_Print_Fittings",
         QStringLiteral("SELECT * FROM TBX_CuttingCost") + none},
        {"Qry_Print_Fittings_hw", "frxDB_Print_Fittings_hw",
         QStringLiteral("SELECT * FROM TBX_CuttingCost") + none},
        {"Qry_Print_Others", "frxDB_Print_Others", QStringLiteral("SELECT * FROM TBX_CuttingCost") + none},
        {"Qry_Print_Fittings_hw_Img", "frxDB_Print_Fittings_hw_Img",
         QStringLiteral("SELECT MID, iImage, cCuttingPieceName FROM TBX_CuttingCost") + none},
    };
}

bool TDataModule1::createWorkTable(const QString &name, const QString &shape, QString *error)
{
    // Temporary tables belong to this connection: two reports prepared at once never meet.
    if (CreateSessionTempTable(m_data.ADOCon_Data, name, shape))
        return true;
    *error = m_data.ADOCon_Data.errorText();
    return false;
}

bool TDataModule1::DataModuleCreate(QString *error)
{
    // The work tables come first, because Qry_SizeTemp and Qry_ColorSize select from them and
    // could not open otherwise. The second table is not tried when the first fails, so the error
    // text belongs to the failure that stopped the start.
    if (!createWorkTable(QLatin1String(SizeWorkTable), QStringLiteral("JqSizeTemp"), error) ||
        !createWorkTable(QLatin1String(MeasureWorkTable), QStringLiteral("JqMeasureTemp"), error))
        return false;
    for (Entry &entry : m_entries) {
        // The first query that fails ends the loop, and its name is put before the provider's
        // text, as in "Qry_Company: ...". Queries opened before it stay open.
        if (!entry.rows->open(entry.query.startText)) {
            *error =
                QStringLiteral("%1: %2").arg(QLatin1String(entry.query.queryName), entry.rows->errorText());
            return false;
        }
    }
    return true;
}

// Looks a query up by its own name, such as "Qry_ColorSize", while rowsOf and dataSet go by the
// published name, such as "frxDBColorSize". All three ignore case and give null for an unknown
// name; the pointer stays owned by the entry.
Recordset *TDataModule1::query(const QString &queryName)
{
    for (Entry &entry : m_entries) {
        if (queryName.compare(QLatin1String(entry.query.queryName), Qt::CaseInsensitive) == 0)
            return entry.rows.get();
    }
    return nullptr;
}

QString TDataModule1::CompanySelect()
{
    return QStringLiteral("SELECT %1 FROM JqBranchdef").arg(QLatin1String(CompanyColumns));
}

Recordset *TDataModule1::rowsOf(const QString &dataSetName)
{
    for (Entry &entry : m_entries) {
        if (dataSetName.compare(QLatin1String(entry.query.dataSetName), Qt::CaseInsensitive) == 0)
            return entry.rows.get();
    }
    return nullptr;
}

const ReportDataSet *TDataModule1::dataSet(const QString &name) const
{
    for (const Entry &entry : m_entries) {
        if (name.compare(QLatin1String(entry.query.dataSetName), Qt::CaseInsensitive) == 0)
            return entry.dataSet.get();
    }
    return nullptr;
}

QMap<QString, QStringList> TDataModule1::fieldsByDataSet() const
{
    QMap<QString, QStringList> fields;
    // Entries without a published name are left out, since a template could not address them.
    for (const Entry &entry : m_entries)
        if (entry.query.dataSetName && *entry.query.dataSetName && entry.dataSet)
            fields.insert(QLatin1String(entry.query.dataSetName), entry.dataSet->fieldNames());
    return fields;
}

// The order of the returned sizes decides the column numbers: the first by iSerialNo goes to
// column "1", the next to "2". A size listed twice takes two columns.
QStringList TDataModule1::sheetSizes(const QString &sheetKey, QString *error)
{
    Recordset sizes(m_data.ADOCon_Data);
    if (!sizes.open(QStringLiteral("SELECT cSize FROM JqStyleSize WHERE LID = ? ORDER BY iSerialNo"),
                    QVariantList{sheetKey})) {
        *error = sizes.errorText();
        return {};
    }
    QStringList names;
    for (sizes.moveFirst(); !sizes.isEof(); sizes.moveNext())
        names << sizes.field(QStringLiteral("cSize")).toText();
    // An empty list can mean a failure or a sheet without sizes. The caller tells them apart by
    // the error text alone, so success has to clear what an earlier call left in it.
    error->clear();
    return names;
}

// Turns rows of one size each into rows with a column per size. Returns the number of sizes, 0 for
// a sheet without sizes and -1 on failure. Once the table has been emptied, each way out reopens
// the reader, so that it no longer shows the previous sheet's rows.
int TDataModule1::fill(const WorkTable &table, const QString &sheetKey, QString *error)
{
    qelvo::ado::Connection &connection = m_data.ADOCon_Data;
    Recordset *reader = query(table.queryName);
    const auto reopen = [&] { reader->open(reader->statement()); };
    if (connection.execute(QStringLiteral("DELETE FROM %1").arg(table.name)) < 0) {
        *error = connection.errorText();
        return -1;
    }
    const QStringList sizes = sheetSizes(sheetKey, error);
    if (!error->isEmpty()) {
        reopen();
        return -1;
    }
    // Checked before anything is written, since each size needs a column: with 85 columns, a sheet
    // of 86 sizes ends here with the reason and an empty table.
    if (sizes.size() > table.columns) {
        *error =
            QStringLiteral("板单有 %1 个尺码，报表最多只能显示 %2 个。").arg(sizes.size()).arg(table.columns);
        reopen();
        return -1;
    }
    if (sizes.isEmpty()) {
        reopen();
        return 0;
    }
    Recordset rows(connection);
    // DISTINCT over the copied columns folds the source rows that differ only in size and quantity
    // into one work row. A copied column whose value varied by size would split that row again.
    if (!rows.open(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE LID = ? ORDER BY iSerialNo")
                       .arg(table.copied.join(QStringLiteral(", ")), table.source),
                   QVariantList{sheetKey})) {
        *error = rows.errorText();
        reopen();
        return -1;
    }
    // The columns are named by position, not by size, and need quotes because a bare number is no
    // column name. Sizes S, M and L become "1", "2" and "3".
    QStringList quantityColumns;
    for (int position = 1; position <= sizes.size(); ++position)
        quantityColumns << QStringLiteral("\"%1\"").arg(position);
    // The placeholders must match the values built below: one for MID, then the copied columns,
    // then the sizes. For the size table with 14 copied columns and 3 sizes that is one "?" plus
    // 17 times ", ?", together 18.
    const QString insert = QStringLiteral("INSERT INTO %1 (MID, %2, %3) VALUES (?%4)")
                               .arg(table.name, table.copied.join(QStringLiteral(", ")),
                                    quantityColumns.join(QStringLiteral(", ")),
                                    QStringLiteral(", ?").repeated(table.copied.size() + sizes.size()));
    // Finds the quantity of one work row for one size. Nulls equal nulls here, as both sides are
    // folded to -1 for the serial number and to an empty text for the other columns; a plain
    // comparison would never match them.
    const QString quantity =
        QStringLiteral("SELECT fNum FROM %1 WHERE LID = ? AND COALESCE(iSerialNo, -1) = COALESCE(CAST(? AS "
                       "INTEGER), -1) "
                       "AND COALESCE(cSize, '') = ? AND %2")
            .arg(table.source, joined(table.matched, QStringLiteral("COALESCE(%1, '') = COALESCE(?, '')"),
                                      QStringLiteral(" AND ")));
    // A failure rolls the inserted rows back, which leaves the work table as emptied above.
    const bool written = ScopedTransaction::Run(connection, ScopedTransaction::Write, [&] {
        for (rows.moveFirst(); !rows.isEof(); rows.moveNext()) {
            QVariantList values{m_data.NewGuidText()};
            for (const QString &column : table.copied)
                values << rows.field(column).value();
            const QVariant serial = rows.field(QStringLiteral("iSerialNo")).value();
            for (const QString &size : sizes) {
                // Bound in the order of the placeholders above: sheet, serial number, size, then
                // the matched columns.
                QVariantList match{sheetKey, serial, size};
                for (const QString &column : table.matched)
                    match << rows.field(column).value();
                Recordset found(connection);
                if (!found.open(quantity, match))
                    return false;
                // A combination the sheet lacks stays null in its column rather than becoming 0.
                // When several source rows match, the first one found supplies the quantity.
                values << (found.isEof() ? QVariant() : found.field(QStringLiteral("fNum")).value());
            }
            if (connection.execute(insert, values) < 0)
                return false;
        }
        return true;
    });
    if (!written) {
        *error = connection.errorText();
        reopen();
        return -1;
    }
    // The reader opened before the rows were written, so it has to run its statement again to show
    // them.
    reopen();
    return int(sizes.size());
}

int TDataModule1::FillSizeTemp(const QString &sheetKey, QString *error)
{
    // One row per style, colour and serial number. The matched columns are a subset of the copied
    // ones, because fill reads their values from the same distinct rows.
    const WorkTable table{
        QLatin1String(SizeWorkTable),
        QStringLiteral("JqSize"),
        {QStringLiteral("cStyleNo"), QStringLiteral("cStyleName"), QStringLiteral("cStyleEn"),
         QStringLiteral("cStyleMID"), QStringLiteral("iSerialNo"), QStringLiteral("cColorNo"),
         QStringLiteral("cColor"), QStringLiteral("cColorEn"), QStringLiteral("iColType"),
         QStringLiteral("cAddress"), QStringLiteral("cPoNo"), QStringLiteral("iScale"),
         QStringLiteral("tFinishDate"), QStringLiteral("cSizeGroup")},
        {QStringLiteral("cStyleNo"), QStringLiteral("cStyleName"), QStringLiteral("cStyleMID"),
         QStringLiteral("cColorNo"), QStringLiteral("cSizeGroup")},
        SizeColumns,
        QStringLiteral("Qry_ColorSize")};
    return fill(table, sheetKey, error);
}

int TDataModule1::FillMeasureTemp(const QString &sheetKey, QString *error)
{
    // The same scheme for measuring points: one row per point and a column for each size's
    // measure, up to 50 sizes.
    const WorkTable table{
        QLatin1String(MeasureWorkTable),
        QStringLiteral("JqMeasure"),
        {QStringLiteral("iSerialNo"), QStringLiteral("cSizeType"), QStringLiteral("cPositionCN"),
         QStringLiteral("cPositionEN"), QStringLiteral("cTolerance"), QStringLiteral("cFaW"),
         QStringLiteral("cSb"), QStringLiteral("cSaW"), QStringLiteral("cSbW"), QStringLiteral("cFb"),
         QStringLiteral("cFbW"), QStringLiteral("cdesc"), QStringLiteral("cType"), QStringLiteral("cUnit"),
         QStringLiteral("cTolerance_"), QStringLiteral("cGrading"), QStringLiteral("cSizeGroup")},
        {QStringLiteral("cSizeType"), QStringLiteral("cPositionCN"), QStringLiteral("cDesc"),
         QStringLiteral("cType"), QStringLiteral("cSizeGroup")},
        MeasureColumns,
        QStringLiteral("Qry_SizeTemp")};
    return fill(table, sheetKey, error);
}
