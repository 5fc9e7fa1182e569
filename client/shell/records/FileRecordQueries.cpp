/*
 * Opens the data browser's detail selections by composing SQL and passing it, with its bound
 * values, through one helper that puts the caller's data set on the main connection. Tables of the
 * picture catalog are named through a second helper, since they are reached over that same
 * connection. The date list works differently: it reads its own recordset and leaves plain text in
 * a string list.
 */
#include "FileRecordQueries.h"

#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "TDataModule2.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"

namespace {

qelvo::ado::Connection &mainConnection()
{
    return DataModule2().ADOConnection1();
}

QString fileRecordQueriesPictureTable(const char *table)
{
    return qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture),
                                           QLatin1String(table));
}

// Closes the data set before changing its connection and query, so rows from an earlier selection
// are not kept. The number and order of the values must match the question marks in the SQL.
void openOrStop(ClientDataSet &query, const QString &sql, const QVariantList &values)
{
    query.close();
    query.setConnection(&mainConnection());
    if (!query.open(sql, values))
        StopOnDatabaseError(query.errorText());
}

} // namespace

void OpenFileSlaveRows(const QString &fileKey, int mode, ClientDataSet &query)
{
    // Any mode other than 0 selects the backup kinds, not just mode 1.
    const QString kinds = mode == 0 ? QStringLiteral("cBakupType = 'Version'")
                                    : QStringLiteral("cBakupType IN ('Modify', 'OutputPrint', 'Grading')");
    openOrStop(
        query,
        QStringLiteral("SELECT MID, LID, cSort, cTempletNo, cFileName, cFileType, cFileExt, cBakMemo, "
                       "cReason, cStyleNo, cFileType_, tGradingDate, iImage, tLastAccessTime, SerialNo, "
                       "iFileSize, cMaker, tMakeDate, cModifyMan, cAuditMan, tAuditDate, iFileVersion, "
                       "iMinPicture, cBakupType FROM TBX_File_Slave WHERE ") +
            kinds + QStringLiteral(" AND MID = ? ORDER BY SerialNo DESC"),
        {fileKey});
}

void OpenStylePictures(bool open, ClientDataSet &query, const QString &sheetKey)
{
    if (!open)
        return;
    // The dialect's row limit of 1 goes with the ordering by MID, so the style with the lowest MID
    // is taken when several share the style number. This text becomes the subquery in the next
    // statement, and its question mark is the only one there, which is why sheetKey is the single
    // bound value.
    const QString firstStyle = mainConnection().dialect().limited(
        QStringLiteral(
            "SELECT s.MID FROM JqBasicStyle s JOIN JqTemplete t ON t.cCompStyleNo = s.cCompStyleNo "
            "WHERE t.MID = ? ORDER BY s.MID"),
        1);
    openOrStop(query,
               QStringLiteral(
                   "SELECT MID, iPicture, iMinPicture FROM %1 WHERE COALESCE(LID, '') <> '' AND LID = (%2)")
                   .arg(fileRecordQueriesPictureTable("JqPicture"), firstStyle),
               {sheetKey});
}

void OpenSheetAttachments(ClientDataSet &query, const QString &sheetKey)
{
    openOrStop(
        query,
        QStringLiteral("SELECT MID, LID, FileName, FileSize, cType, FileType, FileUser, FileDate, cMemo, "
                       "cModifyMan, tModifyDate FROM %1 WHERE LID = ?")
            .arg(fileRecordQueriesPictureTable("JqFileStorage")),
        {sheetKey});
}

void OpenFilePictures(ClientDataSet &query, const QString &condition, const QVariantList &values)
{
    openOrStop(query, QStringLiteral("SELECT MID, iImage, iMinPicture FROM TBX_File WHERE ") + condition,
               values);
}

void OpenFileWorkUpGuide(ClientDataSet &files, ClientDataSet &guide, const QString &condition,
                         const QVariantList &values)
{
    openOrStop(files, QStringLiteral("SELECT MID, LID, iImage, iMinPicture FROM TBX_File WHERE ") + condition,
               values);
    // Without a file row there are no keys to look up, so the guide data set is not touched and
    // keeps whatever state the caller gave it.
    if (files.isEmpty())
        return;
    files.first();
    // The first branch is bound to the file's MID and limited to WorkUp rows; the second is bound
    // to the file's LID and takes every type. The final ordering covers the combined rows, so
    // labels from both branches are mixed by iSerialNo.
    openOrStop(guide,
               QStringLiteral("SELECT * FROM WorkUpGuide WHERE COALESCE(cType, '') = 'WorkUp' AND LID = ? "
                              "UNION ALL SELECT * FROM WorkUpGuide WHERE LID = ? ORDER BY iSerialNo"),
               {files.field(QStringLiteral("MID")).value(), files.field(QStringLiteral("LID")).value()});
}

void ListFileDates(QStringList &list, int kind, const QString &year)
{
    list.clear();
    if (kind != 1 && kind != 2)
        return;
    // The width cuts the date text to a year or a month: "2024-03-07" gives "2024" at 4 and
    // "2024-03" at 7. DISTINCT then leaves one entry for each period.
    const int width = year.isEmpty() ? 4 : 7;
    const QString part = QStringLiteral("SUBSTR(CAST(tModifyDate AS TEXT), 1, %1)").arg(width);
    QString sql = QStringLiteral("SELECT DISTINCT %1 AS cDate FROM ").arg(part);
    if (kind == 1)
        sql +=
            QStringLiteral("TBX_File WHERE cMaker = ? AND COALESCE(cType, '') <> '' AND cType <> 'Draw' AND "
                           "cFileExt IN (SELECT cName FROM FilePathExt WHERE iType = 0 AND "
                           "COALESCE(cFileType, '') <> '')");
    else
        sql += QStringLiteral("JqTemplete WHERE cMaker = ?");
    // The user code comes first because both kinds put the cMaker condition ahead of the optional
    // year condition.
    QVariantList values{DataModule2().cUserCode};
    if (!year.isEmpty()) {
        sql += QStringLiteral(" AND SUBSTR(CAST(tModifyDate AS TEXT), 1, 4) = ?");
        values << year;
    }
    qelvo::ado::Recordset dates =
        SelectOrStop(mainConnection(), sql + QStringLiteral(" ORDER BY cDate"), values);
    for (dates.moveFirst(); !dates.isEof(); dates.moveNext()) {
        const QString date = dates.field(0).toText();
        // Rows without a modification date yield one empty entry, which is left out of the list.
        if (!date.isEmpty())
            list << date;
    }
}
