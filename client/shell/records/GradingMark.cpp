/*
 * Checks a stored file row against the conditions for grading, then updates it and files a history
 * copy. The checks run from file kind and extension to an existing mark and the version setting,
 * and the first one that fails shows its warning and ends the call. The writes follow in a fixed
 * order inside one transaction, because the history copy is taken from the row as it stands
 * between the two updates.
 */
#include "GradingMark.h"

#include "BrowserQueries.h"
#include "DatabaseErrorStop.h"
#include "FilePathExtRows.h"
#include "FileRecordLookup.h"
#include "HistoryCopies.h"
#include "MessageFormat.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/ScopedTransaction.h"

namespace {

// Returns false so that each check can warn and leave in a single statement.
bool refuse(const QString &message)
{
    SysMgr().WarningMSNPop(message);
    return false;
}

} // namespace

bool MarkFileGraded(const QString &mid)
{
    TDataModule2 &data = DataModule2();
    qelvo::ado::Connection &connection = data.ADOConnection1();
    std::optional<qelvo::ado::Recordset> record =
        FileRecordOrWarn(QStringLiteral("MID, SerialNo, cFileName, cFileExt, cFileType_, cSort, cGradingMan, "
                                        "tGradingDate, COALESCE(cConfirmState, '0') AS cConfirmState"),
                         mid);
    if (!record)
        return false;
    qelvo::ado::Recordset &row = *record;
    const QString kind = row.field(QStringLiteral("cFileType_")).toText();
    if (kind.compare(u"Pattern", Qt::CaseInsensitive) != 0 &&
        kind.compare(u"Grading", Qt::CaseInsensitive) != 0)
        return refuse(SysMgr().Text(115));
    if (row.field(QStringLiteral("cFileExt")).toText().compare(u".prj", Qt::CaseInsensitive) != 0)
        return refuse(SysMgr().Text(165));
    const QString gradingMan = row.field(QStringLiteral("cGradingMan")).toText();
    // The grading man is what marks a file as done; a row of kind Grading with an empty grading
    // man can still be marked.
    if (!gradingMan.isEmpty()) {
        const QString when = row.field(QStringLiteral("tGradingDate"))
                                 .toDateTime()
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return refuse(QStringLiteral("所选文件已被[%1]于[%2]进行了放码标记").arg(gradingMan, when));
    }
    // An empty cSort is refused only while flag b13 is on.
    if (FilePathExtRows(DataModule2().ADOConnection1(), SysMgr())
            .ReadSystemFlag(QStringLiteral("b13"), true) &&
        row.field(QStringLiteral("cSort")).toText().isEmpty())
        return refuse(FormatMessage(SysMgr().Text(181), {row.field(QStringLiteral("cFileName")).toText()}));

    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    // This runs before the backup so that the history copy carries the new SerialNo and grading
    // time. A SerialNo of 4 becomes 5 in both tables, and a null one becomes 1.
    const QString raise =
        QStringLiteral("UPDATE TBX_File SET tGradingDate = %1, SerialNo = COALESCE(SerialNo, 0) + 1 "
                       "WHERE MID = ?")
            .arg(connection.dialect().serverTime());
    if (connection.execute(raise, QVariantList{mid}) < 0)
        StopOnDatabaseError(connection);
    const QString memo =
        QStringLiteral("因[%1]对文件进行放码操作,系统自动产生更改管理记录").arg(data.cUserCode) +
        QStringLiteral("\r\n时间：") + BrowserQueries(DataModule2().ADOConnection1()).GetServerTimeText();
    // BackupFileRow reads TBX_File itself, so the copy still has the earlier cFileType_ and
    // cGradingMan; moving this below the next update would put the new values into the history.
    BackupFileRow(mid, memo, QStringLiteral("Grading"));
    if (connection.execute(
            QStringLiteral("UPDATE TBX_File SET cGradingMan = ?, cFileType_ = 'Grading' WHERE MID = ?"),
            QVariantList{data.cUserCode, mid}) < 0)
        StopOnDatabaseError(connection);
    // Reached only after both updates and the backup have succeeded.
    transaction.commit();
    return true;
}
