/*
 * Keeps the Pantone series as JqNormalType rows and ties library colours to them. A bound colour
 * holds the series key in cPantoneSeriesMID and a copy of the name in cColorSystem, so Rename and
 * Bind write that copy too and raise the colours' stamps in the same transaction. The methods
 * share one data set, whose m_bError tells a failed query from one without rows.
 */
#include "PantoneSeriesStore.h"

#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/BoundText.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/ScopedTransaction.h"

namespace {

// An empty text becomes a null of string type, so Bind with an empty key and name unbinds the
// colours.
QVariant TextOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

} // namespace

bool PantoneSeriesStore::Series(const QString &rootMid, QList<PantoneSeries> &series)
{
    series.clear();
    const bool rows = m_data.ExecSql(QStringLiteral("SELECT MID, cTypeName FROM JqNormalType WHERE "
                                                    "COALESCE(PreMID, '') = ? ORDER BY cTypeName, MID"),
                                     SqlParameters(QVariantList{BoundText(rootMid)}));
    if (m_data.m_bError)
        return false;
    for (; rows && !m_data.IsEof(); m_data.MoveNext())
        series.append(
            {m_data.GetFieldValue(QStringLiteral("MID")), m_data.GetFieldValue(QStringLiteral("cTypeName"))});
    m_data.Close();
    return true;
}

bool PantoneSeriesStore::LooseColourSystems(const QString &rootMid, QStringList &names)
{
    names.clear();
    // The inner COALESCE matters: a single NULL in a NOT IN list keeps the test from ever being
    // true, and no colour system would be listed.
    const bool rows = m_data.ExecSql(
        QStringLiteral(
            "SELECT DISTINCT cColorSystem FROM JqBasicColor WHERE COALESCE(cColorSystem, '') <> '' AND "
            "cColorSystem NOT IN (SELECT COALESCE(cTypeName, '') FROM JqNormalType WHERE "
            "COALESCE(PreMID, '') = ?) ORDER BY cColorSystem"),
        SqlParameters(QVariantList{BoundText(rootMid)}));
    if (m_data.m_bError)
        return false;
    for (; rows && !m_data.IsEof(); m_data.MoveNext())
        names << m_data.GetFieldValue(QStringLiteral("cColorSystem"));
    m_data.Close();
    return true;
}

QString PantoneSeriesStore::Insert(const QString &rootMid, const QString &name, const QString &branchCode)
{
    // The key is made here, so it can be returned without reading the row back.
    const QString mid = AfxGuidToString();
    const bool stored = m_data.DeleteSql(
        QStringLiteral("INSERT INTO JqNormalType (MID, cBranchCode, cTypeName, PreMID) VALUES (?, ?, ?, ?)"),
        SqlParameters(QVariantList{mid, BoundText(branchCode), name, rootMid}));
    return stored ? mid : QString();
}

bool PantoneSeriesStore::Rename(const QString &seriesMid, const QString &name, const QString &user)
{
    if (!m_data.m_pConnection)
        return false;
    return ScopedTransaction::Run(*m_data.m_pConnection, ScopedTransaction::Write, [&] {
        // The bound colours' keys are gathered first because raising the stamps needs them as a
        // list. The error flag is kept before Close, and the statements then run in turn until one
        // fails.
        QStringList bound;
        if (m_data.ExecSql(QStringLiteral("SELECT MID FROM JqBasicColor WHERE cPantoneSeriesMID = ?"),
                           SqlParameters(QVariantList{seriesMid})))
            for (; !m_data.IsEof(); m_data.MoveNext())
                bound << m_data.GetFieldValue(QStringLiteral("MID"));
        const bool listed = !m_data.m_bError;
        m_data.Close();
        return listed &&
               m_data.DeleteSql(QStringLiteral("UPDATE JqNormalType SET cTypeName = ? WHERE MID = ?"),
                                SqlParameters(QVariantList{name, seriesMid})) &&
               m_data.DeleteSql(
                   QStringLiteral("UPDATE JqBasicColor SET cColorSystem = ? WHERE cPantoneSeriesMID = ?"),
                   SqlParameters(QVariantList{name, seriesMid})) &&
               RaiseColourStamps(bound, user);
    });
}

// No stamp is raised: cDIYPantoneColorNo is not a column that LibraryColourStore::Update writes,
// so an edit from an older list leaves the number alone.
bool PantoneSeriesStore::SetCustomColourNo(const QString &colourMid, const QString &number)
{
    return m_data.DeleteSql(QStringLiteral("UPDATE JqBasicColor SET cDIYPantoneColorNo = ? WHERE MID = ?"),
                            SqlParameters(QVariantList{number, colourMid}));
}

bool PantoneSeriesStore::Bind(const QStringList &colourMids, const QString &seriesMid, const QString &name,
                              const QString &user)
{
    if (colourMids.isEmpty())
        return true;
    if (!m_data.m_pConnection)
        return false;
    return ScopedTransaction::Run(*m_data.m_pConnection, ScopedTransaction::Write, [&] {
        // The values follow the placeholders: key, name, then one per colour, so 3 colours bind 5
        // values.
        QVariantList values{TextOrNull(seriesMid), TextOrNull(name)};
        for (const QString &mid : colourMids)
            values << mid;
        return m_data.DeleteSql(
                   QStringLiteral(
                       "UPDATE JqBasicColor SET cPantoneSeriesMID = ?, cColorSystem = ? WHERE MID IN (%1)")
                       .arg(qelvo::ado::Placeholders(colourMids.size())),
                   SqlParameters(values)) &&
               RaiseColourStamps(colourMids, user);
    });
}

// Rename and Bind test m_pConnection before they call this. The kind must stay the text that
// LibraryColourStore claims under, or its edits would not notice the raise.
bool PantoneSeriesStore::RaiseColourStamps(const QStringList &colourMids, const QString &user)
{
    return qelvo::ado::RecordVersions::RaiseAny(*m_data.m_pConnection, QStringLiteral("JqBasicColor"),
                                                colourMids, user);
}

int PantoneSeriesStore::BoundColours(const QString &seriesMid)
{
    const int bound = m_data.GetDBRecordNum(
        QStringLiteral("SELECT COUNT(*) AS num FROM JqBasicColor WHERE cPantoneSeriesMID = ?"),
        SqlParameters(QVariantList{seriesMid}));
    // Kept before Close, so a failure gives -1 and not a 0 that would look like a series without
    // colours.
    const bool failed = m_data.m_bError;
    m_data.Close();
    return failed ? -1 : bound;
}

// This statement names only the category row, not the colours bound to it; BoundColours tells
// beforehand whether there are some.
bool PantoneSeriesStore::Delete(const QString &seriesMid)
{
    return m_data.DeleteSql(QStringLiteral("DELETE FROM JqNormalType WHERE MID = ?"),
                            SqlParameters(QVariantList{seriesMid}));
}
