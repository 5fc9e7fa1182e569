/*
 * Builds, runs and unpacks the statements behind the texture-fill panel. Count and Page take their
 * FROM and WHERE from one private builder, which appends its bound values in placeholder order, so
 * Page can add its limit and offset behind them. Each row becomes an item holding display fields
 * and a filled material record, and DeleteEntry later works from the keys kept in that item. The
 * statements share one data set, so a read that succeeds walks to the end and closes it before
 * returning.
 */
#include "WorkRoomStore.h"

#include "libs/sqldb/BoundText.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/RecordVersions.h"
#include <QBuffer>

namespace {

using qelvo::ado::Catalogs;

QString PictureTable()
{
    return Catalogs::qualified(QLatin1String(Catalogs::picture), QStringLiteral("JqPicture"));
}

// In path order: level 0 of a category path filters cBigType, level 1 cMiddleType, level 2
// cSmallType.
const char *const PathColumns[] = {"m.cBigType", "m.cMiddleType", "m.cSmallType"};

// The material columns a button's record takes, with their record slots.
const struct
{
    const char *column;
    int slot;
} RecordColumns[] = {{"cBigType", 2},    {"cMaterialNo", 3}, {"cMaterialName", 4}, {"cUnit", 5},
                     {"cWidth", 6},      {"cColorNo", 7},    {"cColor", 8},        {"cColorEN", 9},
                     {"cVariety", 10},   {"cVariety2", 11},  {"cSpecs", 12},       {"cSpecs2", 13},
                     {"cSpecs3", 14},    {"cKWeight", 15},   {"dPrice", 16},       {"cMoneyUnit", 17},
                     {"cWidthUnit", 22}, {"cLength", 28},    {"cLength2", 29},     {"cLength3", 30},
                     {"cGrain", 31},     {"cThickness", 32}, {"cSetupMode", 33}};

} // namespace

// The picture join is an inner one: a material without a picture yields no row, one with three
// pictures yields three. The library colour is joined from the left, so a material whose colour
// number is unknown there still appears, with null library columns.
QString WorkRoomStore::From(WorkRoomList list, const QStringList &path, const QString &owner,
                            QVariantList &values) const
{
    // One library row per colour number: the lowest key.
    const QString joins =
        QStringLiteral(
            " JOIN %1 p ON p.LID = m.MID AND p.iPicture IS NOT NULL LEFT JOIN JqBasicColor c ON c.MID = "
            "(SELECT MIN(c2.MID) FROM JqBasicColor c2 WHERE c2.cColorNo = m.cColorNo)")
            .arg(PictureTable());
    if (list == WorkRoomList::Category) {
        QStringList terms;
        // An empty path still gives one term, cBigType against an empty text, so the WHERE clause
        // is not left bare. Levels past the third are ignored; a path of two gives m.cBigType = ?
        // AND m.cMiddleType = ?.
        const QStringList levels = path.isEmpty() ? QStringList{QString()} : path;
        for (int level = 0; level < 3 && level < levels.size(); ++level) {
            terms << QStringLiteral("%1 = ?").arg(QLatin1String(PathColumns[level]));
            values << BoundText(levels[level]);
        }
        return QStringLiteral(" FROM JqMaterial m") + joins + QStringLiteral(" WHERE ") +
               terms.join(QStringLiteral(" AND "));
    }
    values << BoundText(owner);
    // An entry points at its material by TID and at its theme or task by LID. Colour members share
    // this table, hence the cType test.
    return QStringLiteral(" FROM FashionThemePlate t JOIN JqMaterial m ON m.MID = t.TID") + joins +
           QStringLiteral(" WHERE t.cType = 'Material' AND t.LID = ?");
}

int WorkRoomStore::Count(WorkRoomList list, const QStringList &path, const QString &owner)
{
    QVariantList values;
    const QString from = From(list, path, owner, values);
    // Cleared here because the result below is judged by this flag: one left over from an earlier
    // statement would turn a good count into -1.
    m_data.m_bError = 0;
    const int count =
        m_data.GetDBRecordNum(QStringLiteral("SELECT COUNT(*) AS num") + from, SqlParameters(values));
    m_data.Close();
    return m_data.m_bError ? -1 : count;
}

bool WorkRoomStore::Page(WorkRoomList list, const QStringList &path, const QString &owner, int page,
                         QList<WorkRoomItem> &items)
{
    items.clear();
    QVariantList values;
    const QString from = From(list, path, owner, values);
    QStringList columns;
    for (const auto &column : RecordColumns)
        columns << QStringLiteral("m.") + QLatin1String(column.column);
    const QString entry = list == WorkRoomList::Category ? QStringLiteral("m.MID") : QStringLiteral("t.MID");
    // These two must stay last, as LIMIT and OFFSET are the last placeholders. Pages count from 0:
    // page 2 binds 8 and 16.
    values << PageSize << page * PageSize;
    const bool rows = m_data.ExecSql(
        QStringLiteral(
            "SELECT m.MID AS MaterialKey, %1 AS EntryKey, p.iPicture, m.cMiddleType, m.cSmallType, "
            "m.bComplexMat, COALESCE(c.cColorSystem, m.cColorSystem) AS cLibrarySystem, "
            "c.cNewPantoneNo, c.iColType, %2")
                .arg(entry, columns.join(QStringLiteral(", "))) +
            from + QStringLiteral(" ORDER BY %1, p.MID LIMIT ? OFFSET ?").arg(entry),
        SqlParameters(values));
    // Only the error flag means failure. A page past the end is a success with an empty list,
    // which is why the result of ExecSql merely guards the loop.
    if (m_data.m_bError)
        return false;
    for (; rows && !m_data.IsEof(); m_data.MoveNext()) {
        const auto field = [this](const char *name) { return m_data.GetFieldValue(QLatin1String(name)); };
        WorkRoomItem item;
        item.key = field("MaterialKey");
        item.entryKey = field("EntryKey");
        std::unique_ptr<MemoryStream> stream;
        m_data.DaoReadSteamFromDatabase(QStringLiteral("iPicture"), stream);
        if (stream)
            item.picture = stream->data();
        item.materialNo = field("cMaterialNo");
        item.bigType = field("cBigType");
        item.middleType = field("cMiddleType");
        item.smallType = field("cSmallType");
        item.name = field("cMaterialName");
        item.colorSystem = field("cLibrarySystem");
        item.pantoneNo = field("cNewPantoneNo");
        item.colType = m_data.GetFieldValueN(QStringLiteral("iColType"));
        item.record.ResetMatTextRecord();
        item.record.SetText(StruMatInfo::kMID, item.key);
        for (const auto &column : RecordColumns)
            item.record.SetText(column.slot, field(column.column));
        item.record.SetText(21, m_data.GetFieldValueB(QStringLiteral("bComplexMat")) ? QStringLiteral("1")
                                                                                     : QStringLiteral("0"));
        // The library's colour system where the colour number is found there, else the material's
        // own, as COALESCE chose it in the statement.
        item.record.SetText(StruMatInfo::kColorSystem, item.colorSystem);
        item.record.SetText(StruMatInfo::kNewPantoneNo, item.pantoneNo);
        item.record.SetInt(StruMatInfo::kColType, item.colType);
        items.append(item);
    }
    m_data.Close();
    return true;
}

bool WorkRoomStore::Categories(QList<WorkRoomCategory> &categories)
{
    categories.clear();
    // COALESCE sorts null and empty parents together, so categories without a parent come before
    // those that have one.
    const bool rows = m_data.ExecSql(
        QStringLiteral("SELECT cTypeName, MID, cParentCode FROM JqMaterialType WHERE COALESCE(cType, '') = "
                       "'MainMat' ORDER BY COALESCE(cParentCode, ''), MID"));
    if (m_data.m_bError)
        return false;
    for (; rows && !m_data.IsEof(); m_data.MoveNext())
        categories.append({m_data.GetFieldValue(QStringLiteral("MID")),
                           m_data.GetFieldValue(QStringLiteral("cTypeName")),
                           m_data.GetFieldValue(QStringLiteral("cParentCode"))});
    m_data.Close();
    return true;
}

// Category entries are listed per picture but deleted per material: deleting one entry of a
// material with three pictures removes all three.
bool WorkRoomStore::DeleteEntry(WorkRoomList list, const WorkRoomItem &item, const QString &user)
{
    if (list != WorkRoomList::Category)
        return m_data.DeleteSql(QStringLiteral("DELETE FROM FashionThemePlate WHERE MID = ?"),
                                SqlParameters(QVariantList{item.entryKey}));
    const SqlParameters key(QVariantList{item.key});
    // The steps run in this order and stop at the first that fails; the connection is tested
    // before it is dereferenced for the edit stamp.
    return m_data.DeleteSql(QStringLiteral("DELETE FROM JqMaterial WHERE MID = ?"), key) &&
           m_data.m_pConnection &&
           qelvo::ado::RecordVersions::RaiseAny(*m_data.m_pConnection, QStringLiteral("JqMaterial"), item.key,
                                                user) &&
           m_data.DeleteSql(QStringLiteral("DELETE FROM %1 WHERE LID = ?").arg(PictureTable()), key);
}
