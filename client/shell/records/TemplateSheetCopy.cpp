/*
 * Copies one JqTemplete row and everything hanging on it to a newly generated key.
 * CopyTemplateSheet opens the transaction, lets copySheetRow write the new sheet row, checks that
 * it arrived, and only then adds sizes, pictures, attachments and child rows that refer to the
 * key. The helpers share the connection, and database errors go to StopOnDatabaseError or the
 * OrStop calls. The commit comes last, so an early return leaves nothing committed.
 */
#include "TemplateSheetCopy.h"

#include "DatabaseErrorStop.h"
#include "FirstColumnTexts.h"
#include "KeyText.h"
#include "SessionTempTable.h"
#include "TDataModule2.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/ScopedTransaction.h"

namespace {

using qelvo::ado::Catalogs;
using qelvo::ado::Connection;

// Columns set to NULL in the copy, so that it doesn't inherit the audit and planning marks of its
// source.
const QStringList ClearedColumns = {
    QStringLiteral("cAuditMan"),       QStringLiteral("tAuditDate"),   QStringLiteral("cType"),
    QStringLiteral("tPaperTempState"), QStringLiteral("tTechnicDate"), QStringLiteral("tTempleteDate"),
    QStringLiteral("cSynchState"),     QStringLiteral("cTempPlaner"),  QStringLiteral("cPTAuditMan"),
    QStringLiteral("tPTtAuditDate"),   QStringLiteral("cTempleteMan"),
};

// One stored procedure call. copyChildRows puts the source key and the new key in front of the
// argument.
struct ProcedureCall
{
    const char *name;
    const char *argument; // table of updateData, column of setcol; none for setcol's default
};

// The child tables of a sheet in the order the stored procedures copy them.
const ProcedureCall ChildCopies[] = {
    {"updateData", "JqSize"},
    {"updateData", "JqStyleColor"},
    {"updateData", "JqMeasure"},
    {"updateData", "JqOrderRemark"},
    {"updateData", "JqNeedMaterial"},
    {"updateData", "jqMaterialDemand"},
    {"setcol", nullptr},
    {"updateData", "JqTempletPic"},
    {"updateData", "jqPack"},
    {"setcol", "OMID"},
    {"updateData", "JqsetFabric"},
};

// Keys of the rows in table that belong to owner. The table name is pasted into the SQL because a
// placeholder can't stand for an identifier, so pass only fixed names; the owner is bound.
QStringList keysOf(Connection &connection, const QString &table, const QString &owner)
{
    return FirstColumnTexts(SelectOrStop(
        connection, QStringLiteral("SELECT MID FROM %1 WHERE LID = ?").arg(table), QVariantList{owner}));
}

// Copies the row through a temporary table, so columns not named here travel along unchanged. The
// key is replaced there before the row goes back into JqTemplete; otherwise the insert would carry
// the source's own MID. The entries of values must follow the order of the seven placeholders
// after MID.
void copySheetRow(Connection &connection, const QString &sourceMID, const QString &key,
                  const QVariantList &values)
{
    SessionTempTable copy(connection, QStringLiteral("TmpJqTemplete"), QStringLiteral("JqTemplete"));
    copy.create();
    copy.fill(QStringLiteral("JqTemplete"), QStringLiteral("MID = ?"), QVariantList{sourceMID});
    QStringList assignments = {
        QStringLiteral("MID = ?"),
        QStringLiteral("cTempleteNo = ?"),
        QStringLiteral("cCompStyleNo = ?"),
        QStringLiteral("cStyleType = ?"),
        QStringLiteral("cStyleSeries = ?"),
        QStringLiteral("cMaker = ?"),
        QStringLiteral("cSize = ?"),
        QStringLiteral("cStandardSize = ?"),
        QStringLiteral("tMakeDate = ") + connection.dialect().serverTime(),
    };
    for (const QString &column : ClearedColumns)
        assignments << column + QStringLiteral(" = NULL");
    // Placeholders are filled by position: key takes the first, values the next seven. tMakeDate
    // and the NULL assignments are plain SQL text and take none.
    copy.update(assignments.join(QStringLiteral(", ")), QVariantList{key} + values);
    copy.insertInto(QStringLiteral("JqTemplete"));
    copy.drop();
}

// Numbers the sizes from 1 in the order given. Empty parts are skipped without using up a number:
// "S||M" gives S with 1 and M with 2, and an empty text gives no rows.
void addSizes(Connection &connection, const QString &key, const QString &sizes)
{
    int serial = 0;
    for (const QString &size : sizes.split(u'|', Qt::SkipEmptyParts)) {
        ExecuteOrStop(
            connection,
            QStringLiteral("INSERT INTO JqStyleSize (MID, LID, cSize, iSerialNo) VALUES (?, ?, ?, ?)"),
            QVariantList{NewGuidText(), key, size, ++serial});
    }
}

// Reads the source keys first and then copies row by row, because each copy needs a new key of its
// own. INSERT ... SELECT keeps the picture and file contents inside the database instead of
// passing them through the client.
void copyPictures(Connection &connection, const QString &sourceMID, const QString &key)
{
    const QString pictures =
        Catalogs::qualified(QLatin1String(Catalogs::picture), QStringLiteral("JqPicture"));
    for (const QString &picture : keysOf(connection, pictures, sourceMID)) {
        ExecuteOrStop(
            connection,
            QStringLiteral("INSERT INTO %1 (MID, LID, iPicture, cPictureName, iPicSize, iMinPicture) "
                           "SELECT ?, ?, iPicture, cPictureName, iPicSize, iMinPicture FROM %1 WHERE MID = ?")
                .arg(pictures),
            QVariantList{NewGuidText(), key, picture});
    }
    const QString files =
        Catalogs::qualified(QLatin1String(Catalogs::picture), QStringLiteral("JqFileStorage"));
    // Attachments take the current user and the server's time in place of the source's values. The
    // bound values are new key, new owner, user and source row, in that order.
    for (const QString &file : keysOf(connection, files, sourceMID)) {
        ExecuteOrStop(
            connection,
            QStringLiteral(
                "INSERT INTO %1 (MID, LID, FileSize, FileName, FileType, Files, FileUser, FileDate) "
                "SELECT ?, ?, FileSize, FileName, FileType, Files, ?, %2 FROM %1 WHERE MID = ?")
                .arg(files, connection.dialect().serverTime()),
            QVariantList{NewGuidText(), key, DataModule2().cUserCode, file});
    }
}

// A call without an argument passes two parameters, the others three: the first setcol gets only
// the two keys, the second also "OMID".
void copyChildRows(Connection &connection, const QString &sourceMID, const QString &key)
{
    for (const ProcedureCall &call : ChildCopies) {
        QVariantList arguments = {sourceMID, key};
        if (call.argument)
            arguments << QString::fromLatin1(call.argument);
        if (!connection.callProcedure(QString::fromLatin1(call.name), arguments))
            StopOnDatabaseError(connection);
    }
}

bool sheetExists(Connection &connection, const QString &key)
{
    qelvo::ado::Recordset row = SelectOrStop(
        connection, QStringLiteral("SELECT MID FROM JqTemplete WHERE MID = ?"), QVariantList{key});
    return row.recordCount() > 0;
}

} // namespace

QString CopyTemplateSheet(const QString &sourceMID, const QString &sheetNo, const QString &companyStyleNo,
                          const QString &standardSize, const QString &sizes, const QString &maker,
                          const QString &styleSeries, const QString &styleType)
{
    Connection &connection = DataModule2().ADOConnection1();
    const QString key = NewGuidText();
    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    // The list follows the placeholders in copySheetRow, not the parameter order of this function:
    // type stands before series, and sizes before the standard size. cSize receives the whole
    // joined text, while addSizes splits the same text into rows.
    copySheetRow(connection, sourceMID, key,
                 {sheetNo, companyStyleNo, styleType, styleSeries, maker, sizes, standardSize});
    // If sourceMID matches no sheet, the temporary table stays empty and nothing is inserted.
    // Leaving here prevents sizes and pictures from being written for a key without a sheet.
    if (!sheetExists(connection, key))
        return {};
    addSizes(connection, key, sizes);
    copyPictures(connection, sourceMID, key);
    copyChildRows(connection, sourceMID, key);
    transaction.commit();
    return key;
}
