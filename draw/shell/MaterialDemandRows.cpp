/*
 * Writes and counts the material demand rows of one style through SQL on a borrowed data set. Lock
 * comes first within the caller's write transaction; the add methods then look for a matching row
 * with HasGeneral or HasColour and hand new rows to Insert, which numbers them by counting.
 * Deletions leave gaps in those numbers, which Renumber closes. After each statement the data
 * set's error flag decides the result, so a false return means a failed statement and not a
 * missing row.
 */
#include "MaterialDemandRows.h"

#include "kernel/StruMatInfo.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "platform/ado/Connection.h"
#include "platform/ado/RecordVersions.h"

namespace {

// Columns of a demand row and the record slots they take, as the material library fills the
// record from a JqMaterial row.
struct MaterialColumn
{
    const char *column;
    // Index passed to StruMatInfo::GetText for the value of this column.
    int slot;
};

// Insert walks this table once for both the column list and the bound values, so a new column
// needs only a line here. The slots are not consecutive: 9 and 15 to 21 are left out.
const MaterialColumn MaterialColumns[] = {
    {"MLID", 1},    {"cTypeName", 2}, {"cMaterialNo", 3}, {"cMaterialName", 4}, {"cUnit", 5},
    {"cWidth", 6},  {"cColorNo", 7},  {"cColor", 8},      {"cVairy", 10},       {"cVariety2", 11},
    {"cSpecs", 12}, {"cSpecs2", 13},  {"cSpecs3", 14},    {"cWidthUnit", 22},
};

// COALESCE lets rows with a null cMatchColor count as general rows. The parameters are the style
// key, then the material key.
const QString GeneralMatch = QStringLiteral("LID = ? AND MLID = ? AND COALESCE(cMatchColor, 0) = 0");
// The colour is bound before the colour number, the reverse of the argument order of the methods
// that use it. Null colour texts match empty ones.
const QString ColourMatch =
    QStringLiteral("LID = ? AND MLID = ? AND COALESCE(cMatchColor, 0) = 1 AND "
                   "COALESCE(cclothColor, '') = ? AND COALESCE(cclothColorNo, '') = ?");

QString MaterialKey(const StruMatInfo &material)
{
    return material.GetText(StruMatInfo::kMID);
}

} // namespace

MaterialDemandRows::MaterialDemandRows(CSQLDataSetBase &data, const QString &styleKey, const QString &user)
    : m_data(data), m_styleKey(styleKey), m_user(user)
{
}

bool MaterialDemandRows::Lock()
{
    // Runs the dialect's locking statement on the style's JqBasicStyle row, so writers of one
    // style queue on that row even while the style has no demand rows yet.
    m_data.ExecSql(
        m_data.m_pConnection->dialect().lockedRow(QStringLiteral("JqBasicStyle"), QStringLiteral("MID")),
        SqlParameters(QVariantList{m_styleKey}));
    // With an empty style key there is no stamp to raise, and the outcome of the locking statement
    // alone counts.
    return !m_data.m_bError &&
           (m_styleKey.isEmpty() ||
            qelvo::ado::RecordVersions::RaiseAny(*m_data.m_pConnection, QStringLiteral("JqNeedMaterial"),
                                                 m_styleKey, m_user));
}

bool MaterialDemandRows::Renumber()
{
    // Rows without a number sort first: null, 2 and 5 become 1, 2 and 3. Rows with equal numbers
    // get different new ones, in an order the statement does not fix. The style key is bound
    // twice, for the numbered subquery and for the rows updated.
    m_data.ExecSql(
        QStringLiteral("UPDATE JqNeedMaterial SET iSerialNo = (SELECT numbered.n FROM (SELECT MID AS "
                       "RowMID, ROW_NUMBER() OVER (ORDER BY CASE WHEN iSerialNo IS NULL THEN 0 ELSE 1 "
                       "END, iSerialNo) AS n FROM JqNeedMaterial WHERE LID = ?) numbered WHERE "
                       "numbered.RowMID = JqNeedMaterial.MID) WHERE LID = ?"),
        SqlParameters(QVariantList{m_styleKey, m_styleKey}));
    return !m_data.m_bError;
}

bool MaterialDemandRows::DeleteGeneral(const StruMatInfo &material)
{
    m_data.ExecSql(QStringLiteral("DELETE FROM JqNeedMaterial WHERE ") + GeneralMatch,
                   SqlParameters(QVariantList{m_styleKey, MaterialKey(material)}));
    return !m_data.m_bError;
}

bool MaterialDemandRows::CountGeneral(const StruMatInfo &material)
{
    // The lookup and the write are separate statements; Lock keeps another writer of the style
    // from adding the same row in between.
    bool has = false;
    if (!HasGeneral(material, has))
        return false;
    // The first use stores a count of 1, the next one makes it 2.
    if (!has)
        return Insert(material, QStringLiteral(", fAllNum"), QStringLiteral(", 1"), {}, QString(), {});
    // A row made by AddGeneralOnce has no count from its insert; if the column is null, this sets
    // it to 1.
    m_data.ExecSql(QStringLiteral("UPDATE JqNeedMaterial SET fAllNum = COALESCE(fAllNum, 0) + 1 WHERE ") +
                       GeneralMatch,
                   SqlParameters(QVariantList{m_styleKey, MaterialKey(material)}));
    return !m_data.m_bError;
}

bool MaterialDemandRows::AddGeneralOnce(const StruMatInfo &material)
{
    bool has = false;
    if (!HasGeneral(material, has))
        return false;
    // An existing row is success and stays untouched, its count included.
    return has || Insert(material, QString(), QString(), {}, QString(), {});
}

bool MaterialDemandRows::DeleteColour(const QString &colorNo, const QString &color)
{
    // No material key in the condition: the rows of all materials for this cloth colour go at
    // once.
    m_data.ExecSql(
        QStringLiteral("DELETE FROM JqNeedMaterial WHERE LID = ? AND COALESCE(cMatchColor, 0) = 1 AND "
                       "COALESCE(cclothColor, '') = ? AND COALESCE(cclothColorNo, '') = ?"),
        SqlParameters(QVariantList{m_styleKey, color, colorNo}));
    return !m_data.m_bError;
}

bool MaterialDemandRows::AddColourOnce(const StruMatInfo &material, const QString &colorNo,
                                       const QString &color, bool byMaterial)
{
    bool has = false;
    if (!HasColour(material, colorNo, color, has))
        return false;
    if (has)
        return true;
    // The extra columns, their placeholders and their parameters must keep the same order;
    // cMatchColor is the literal 1 and binds nothing. With byMaterial the count covers general
    // rows and other cloth colours of that material too.
    return Insert(material, QStringLiteral(", cclothColorNo, cclothColor, cMatchColor"),
                  QStringLiteral(", ?, ?, 1"), QVariantList{colorNo, color},
                  byMaterial ? QStringLiteral(" AND MLID = ?") : QString(),
                  byMaterial ? QVariantList{MaterialKey(material)} : QVariantList());
}

bool MaterialDemandRows::HasGeneral(const StruMatInfo &material, bool &has)
{
    // The flag is set before the error test, so callers may use it only after a true return.
    has = m_data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM JqNeedMaterial WHERE ") +
                                    GeneralMatch,
                                SqlParameters(QVariantList{m_styleKey, MaterialKey(material)}));
    return !m_data.m_bError;
}

bool MaterialDemandRows::HasColour(const StruMatInfo &material, const QString &colorNo, const QString &color,
                                   bool &has)
{
    has = m_data.DBIsHaveRecord(
        QStringLiteral("SELECT COUNT(*) AS num FROM JqNeedMaterial WHERE ") + ColourMatch,
        SqlParameters(QVariantList{m_styleKey, MaterialKey(material), color, colorNo}));
    return !m_data.m_bError;
}

// Builds one INSERT ... SELECT whose COUNT(*) supplies the serial number within the same
// statement. An aggregate without GROUP BY yields one row even when nothing matches, so the first
// row of a style is still inserted, with number 1; with three counted rows the new one gets 4.
// After deletions that number can already be in use until Renumber runs.
bool MaterialDemandRows::Insert(const StruMatInfo &material, const QString &extraColumns,
                                const QString &extraValues, const QVariantList &extraParameters,
                                const QString &countFilter, const QVariantList &countParameters)
{
    QString columns = QStringLiteral("iSerialNo, LID");
    QString values = QStringLiteral("COUNT(*) + 1, ?");
    QVariantList parameters{m_styleKey};
    for (const MaterialColumn &column : MaterialColumns) {
        columns += QStringLiteral(", ") + QLatin1String(column.column);
        values += QStringLiteral(", ?");
        parameters << material.GetText(column.slot);
    }
    // Parameters follow the placeholders from left to right: style key, column values, extra
    // values, style key of the WHERE clause, count filter.
    parameters << extraParameters << m_styleKey << countParameters;
    // The five texts go into one arg call, which replaces the markers in a single pass, so a
    // percent sign inside an inserted text is not taken for a marker.
    m_data.ExecSql(
        QStringLiteral("INSERT INTO JqNeedMaterial (%1%2) SELECT %3%4 FROM JqNeedMaterial WHERE LID = ?%5")
            .arg(columns, extraColumns, values, extraValues, countFilter),
        SqlParameters(parameters));
    return !m_data.m_bError;
}
