/*
 * Reads and writes the size chart of a sheet, one washing side at a time, in JqMeasure, where a
 * chart line is spread over a row per size. LoadSide folds such rows into lines through
 * SizeChartLines::BuildLines, and SaveSide spreads them out again through RowsOfLines. Both work
 * from the size list of SheetSizes; the sizes it puts in pastChart must reach SaveSide as kept, or
 * their rows are deleted with the rest.
 */
#include "SizeChartStore.h"

#include "BatchInsert.h"
#include "DatabaseErrorStop.h"
#include "KeyText.h"
#include "SizeChartLines.h"
#include "UserAccountStore.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Parameters.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/RecordsetRows.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A null flag counts as before washing, so the two conditions split the rows with no overlap and
// none left out. SaveSide depends on this, as it names the flag column just for after-washing
// rows.
QString sideCondition(bool afterWashing)
{
    return afterWashing ? u"COALESCE(bBeforeOrAfter, 0) = 1"_s : u"COALESCE(bBeforeOrAfter, 0) <> 1"_s;
}

// The columns of the save's inserts, in statement order.
const QStringList &insertColumns()
{
    // SaveSide takes both the column list and the values by these names, so the two stay in step;
    // a name RowsOfLines does not fill is sent as an empty variant.
    static const QStringList columns{
        u"LID"_s,        u"cBranchCode"_s, u"iSerialNo"_s, u"cSizeType"_s, u"cPositionCN"_s, u"cPositionEN"_s,
        u"cTolerance"_s, u"cTolerance_"_s, u"cSize"_s,     u"cDesc"_s,     u"cFaW"_s,        u"cSb"_s,
        u"cSaW"_s,       u"cSbW"_s,        u"cFb"_s,       u"cFbW"_s,      u"fNum"_s,        u"cBTemp"_s,
        u"cATemp"_s,     u"tRecDate"_s,    u"cType"_s,     u"cUnit"_s,     u"cAddNum"_s,     u"cGrading"_s};
    return columns;
}

} // namespace

QStringList SizeChartStore::SheetSizes(qelvo::ado::Connection &connection, const QString &sheet,
                                       QStringList *pastChart)
{
    QStringList sizes;
    for (const QString &owner : {u"SID"_s, u"LID"_s}) {
        qelvo::ado::Recordset rows = SelectOrStop(
            connection, u"SELECT cSize FROM JqStyleSize WHERE %1 = ? ORDER BY iSerialNo"_s.arg(owner),
            QVariantList{sheet});
        for (rows.moveFirst(); !rows.isEof(); rows.moveNext()) {
            // With 53 rows, 50 fill sizes and 3 go to pastChart, which is appended to and not
            // cleared; without that pointer they are dropped.
            if (sizes.size() < SizeChartLines::MaxSizes)
                sizes << rows.field(u"cSize"_s).toText();
            else if (pastChart)
                *pastChart << rows.field(u"cSize"_s).toText();
        }
        if (!sizes.isEmpty())
            break;
    }
    return sizes;
}

QList<QVariantMap> SizeChartStore::LoadSide(qelvo::ado::Connection &connection, const QString &sheet,
                                            const QStringList &sizes, bool afterWashing)
{
    const QString side = sideCondition(afterWashing);
    // DISTINCT brings the rows of a line's sizes, which repeat the line's own fields, down to one;
    // the second query fetches what differs by size.
    qelvo::ado::Recordset lineRows =
        SelectOrStop(connection,
                     u"SELECT DISTINCT iSerialNo, cSizeType, cPositionCN, cType, cPositionEN, cTolerance, "
                     u"cTolerance_, cDesc, "
                     "cFaW, cSb, cSaW, cSbW, cFb, cFbW, cUnit, cGrading FROM JqMeasure WHERE LID = ? AND %1 "
                     "ORDER BY iSerialNo, cSizeType, cPositionCN, cPositionEN"_s.arg(side),
                     QVariantList{sheet});
    if (lineRows.recordCount() == 0)
        return {};
    qelvo::ado::Recordset valueRows = SelectOrStop(connection,
                                                   u"SELECT DISTINCT iSerialNo, cSize, fNum, cBTemp, cATemp, "
                                                   u"tRecDate, cType, cAddNum, cSizeType, cPositionCN "
                                                   "FROM JqMeasure WHERE LID = ? AND %1"_s.arg(side),
                                                   QVariantList{sheet});
    QStringList lineFields = SizeChartLines::LineFields();
    lineFields.prepend(u"iSerialNo"_s);
    QList<QVariantMap> lines =
        SizeChartLines::BuildLines(sizes, qelvo::ado::ReadRows(lineRows, lineFields),
                                   qelvo::ado::ReadRows(valueRows, SizeChartLines::ValueFields()));
    // This MID is made up on each load and is not among the inserted columns, so it cannot
    // identify a line across two loads.
    for (QVariantMap &line : lines)
        line.insert(u"MID"_s, NewGuidText());
    return lines;
}

QString SizeChartStore::ToleranceCaption(qelvo::ado::Connection &connection, const QString &sheet)
{
    const QString style =
        ScalarOrStop(connection, u"SELECT cCompStyleNo FROM JqTemplete WHERE MID = ?"_s, QVariantList{sheet})
            .toString();
    if (style.isEmpty())
        return {};
    // Ordering by MID makes the choice steady when several rows share the style number.
    const QString unit =
        ScalarOrStop(connection, u"SELECT cSizeUnit FROM JqBasicStyle WHERE cCompStyleNo = ? ORDER BY MID"_s,
                     QVariantList{style})
            .toString();
    return unit.isEmpty() ? u"+"_s : u"(+/-) "_s + unit;
}

void SizeChartStore::SaveSide(qelvo::ado::Connection &connection, const QString &sheet,
                              const QList<QVariantMap> &lines, const QStringList &sizes, bool afterWashing,
                              const QStringList &kept, bool withIncrements)
{
    QString del = u"DELETE FROM JqMeasure WHERE LID = ? AND %1"_s.arg(sideCondition(afterWashing));
    QVariantList values{sheet};
    // The bound values must follow the question marks: the sheet first, then the kept sizes.
    if (!kept.isEmpty()) {
        del += u" AND cSize NOT IN (%1)"_s.arg(qelvo::ado::Placeholders(kept.size()));
        values += QVariantList(kept.cbegin(), kept.cend());
    }
    QStringList columns = insertColumns();
    // The old rows are deleted all the same, so their increments are not carried over.
    if (!withIncrements)
        columns.removeAll(u"cAddNum"_s);
    if (afterWashing)
        columns << u"bBeforeOrAfter"_s;
    QList<QVariantList> rows;
    for (const QVariantMap &row : SizeChartLines::RowsOfLines(
             lines, sizes, sheet, QString::fromLatin1(UserAccountStore::DefaultBranchCode), afterWashing)) {
        QVariantList ordered;
        for (const QString &column : columns)
            ordered << row.value(column);
        rows << ordered;
    }
    // The delete must run first, since its condition would match the new rows too.
    ExecuteOrStop(connection, del, values);
    InsertRowsInBatches(connection, u"JqMeasure"_s, columns, rows);
}
