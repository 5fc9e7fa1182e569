/*
 * Sets or clears the audit mark of a file or sheet row. SetAuditLock reads the row, refuses or
 * asks the user, and only then opens a transaction for the row, its bound sheet, the log and the
 * stamps. What cannot be rolled back, such as deleting the printed output on disk, and what the
 * user sees, follows the commit. All services come through the shared context and SysMgr.
 */
#include "AuditLockCommand.h"

#include "ActionLog.h"
#include "DatabaseErrorStop.h"
#include "MessageFormat.h"
#include "RecordStampSave.h"
#include "RowCommandContext.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/PlainFileName.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/ScopedTransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

QString auditLockCommandAttachmentTable()
{
    return qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture), u"JqFileStorage"_s);
}

// The name the print output stores its ".out" attachment under.
QString storedOutputName(const QString &fileName, const QString &extension)
{
    // "plan.prj" with extension ".prj" gives "PLAN.out": the base is in upper case, the new ending
    // is not.
    return fileName.toUpper().remove(extension.toUpper()) + u".out"_s;
}

} // namespace

// Only the reference is kept, so the context must outlive the command.
AuditLockCommand::AuditLockCommand(RowCommandContext &context) : m_context(context) {}

void AuditLockCommand::SetAuditLock(Side side, const QString &key, bool lock, const QString &buttonCaption)
{
    if (key.isEmpty())
        return;
    TSysMgr &sys = SysMgr();
    TDataModule2 &data = m_context.data;
    qelvo::ado::Connection &connection = data.ADOConnection1();
    const bool file = side == Side::File;
    const qelvo::ado::Recordset row =
        SelectOrStop(connection,
                     file ? u"SELECT MID, LID, cFileName, cFileExt, bPrinted, cMaker, cAuditMan, cFileType_, "
                            "COALESCE(cConfirmState, '0') AS cConfirmState FROM TBX_File WHERE MID = ?"_s
                          : u"SELECT MID, cMaker, cAuditMan FROM JqTemplete WHERE MID = ?"_s,
                     QVariantList{key});
    // The row may have gone since the list was filled; the list is then refreshed before the
    // command stops.
    if (row.recordCount() == 0) {
        sys.WarningMSNPop(m_context.formText(77));
        m_context.refreshList();
        StopSilently();
    }
    // The code below has no return after a refusal, so it counts on RefuseWith and StopSilently
    // leaving this method.
    if ((data.UserRights & (file ? FileRight : SheetRight)) == 0)
        sys.RefuseWith(FormatMessage(m_context.formText(23), {buttonCaption}));
    // A filled cAuditMan is the lock itself. Locking twice and unlocking an open row are both
    // refused, so each change below starts from the opposite state.
    const bool locked = !row.field(u"cAuditMan"_s).toText().isEmpty();
    if (lock && locked)
        sys.RefuseWith(m_context.formText(85));
    if (!lock && !locked)
        sys.RefuseWith(m_context.formText(149));

    const QString maker = row.field(u"cMaker"_s).toText();
    const QString fileName = file ? row.field(u"cFileName"_s).toText() : QString();
    const QString extension = file ? row.field(u"cFileExt"_s).toText() : QString();
    const QString sheet = file ? row.field(u"LID"_s).toText() : QString();
    // True only when unlocking a ".prj" file marked as printed. It decides the question here, the
    // clearing of bPrinted, the deletion of the stored output and the removal of the file on disk.
    const bool printedPattern = file && !lock && extension.compare(u".prj"_s, Qt::CaseInsensitive) == 0 &&
                                row.field(u"bPrinted"_s).toBool();
    if (printedPattern &&
        !m_context.askYesCancel(
            u"\r\n当前文件已打印输出,反审核将清空打印输出标识，并删除数据库中关联的打印输出文件,是否继续？"_s))
        StopSilently();
    // Independent of the question above, so a printed pattern that is also confirmed is asked
    // about twice. Both come before the transaction, which therefore isn't held open while the
    // user decides.
    if (file && !lock &&
        row.field(u"cFileType_"_s).toText().compare(u"Pattern"_s, Qt::CaseInsensitive) == 0 &&
        row.field(u"cConfirmState"_s).toText() == u"1"_s &&
        !m_context.askYesCancel(u"\r\n当前打版文件已经过样品确认,是否继续反审核操作？"_s))
        StopSilently();

    // An SQL expression, not a value, so it is placed in the statement text with arg and not bound
    // as a parameter.
    const QString now = connection.dialect().serverTime();
    const int operationText = lock ? 86 : 87;
    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    if (!file) {
        if (lock)
            ExecuteOrStop(connection,
                          u"UPDATE JqTemplete SET cAuditMan = ?, tAuditDate = %1 WHERE MID = ?"_s.arg(now),
                          {data.cUserCode, key});
        else
            ExecuteOrStop(connection,
                          u"UPDATE JqTemplete SET cAuditMan = NULL, tAuditDate = NULL WHERE MID = ?"_s,
                          {key});
    } else {
        // The paper state follows the lock: '3' when locked, back to '2' when unlocked.
        if (lock)
            ExecuteOrStop(
                connection,
                u"UPDATE TBX_File SET cAuditMan = ?, tAuditDate = %1, cPaperState = '3' WHERE MID = ?"_s.arg(
                    now),
                {data.cUserCode, key});
        else
            ExecuteOrStop(connection,
                          u"UPDATE TBX_File SET cAuditMan = NULL, tAuditDate = NULL, cPaperState = '2'%1 "
                          "WHERE MID = ?"_s.arg(printedPattern ? u", bPrinted = NULL"_s : QString()),
                          {key});
        // The attachment belongs to this file through LID = key; in TBX_File the column LID names
        // the sheet instead.
        if (printedPattern)
            ExecuteOrStop(connection,
                          u"DELETE FROM %1 WHERE FileName = ? AND FileType = '.out' AND LID = ?"_s.arg(
                              auditLockCommandAttachmentTable()),
                          {storedOutputName(fileName, extension), key});
        WriteActionLog(fileName, lock ? u"7"_s : u"8"_s, sys.Text(operationText), false, key, maker);
        // An empty LID means no bound sheet. Otherwise the sheet moves along: type '3' with its
        // check date and status cleared, or type '2' with a new tPaperTempEnd.
        if (!sheet.isEmpty())
            ExecuteOrStop(
                connection,
                lock ? u"UPDATE JqTemplete SET cType = '3', tCheckDate = NULL, cStatus = NULL WHERE MID = ?"_s
                     : u"UPDATE JqTemplete SET cType = '2', tPaperTempEnd = %1 WHERE MID = ?"_s.arg(now),
                {sheet});
    }
    // An editor that has the record open is refused rather than saving over the new state.
    RaiseStampOrStop(connection, file ? u"TBX_File"_s : u"JqTemplete"_s, key, data.cUserCode);
    // The bound sheet was changed too, so its stamp must rise as well, inside the same
    // transaction.
    if (file && !sheet.isEmpty())
        RaiseStampOrStop(connection, u"JqTemplete"_s, sheet, data.cUserCode);
    transaction.commit();

    // Deleting a file cannot be undone, so it waits until the commit has gone through.
    if (printedPattern)
        removePrintOutputFile(fileName, extension);
    m_context.returnToRow(key);
    m_context.postOperationMessage(key, file ? u"Plate"_s : u"Template"_s, u"Audit"_s, maker,
                                   sys.Text(operationText));
    if (file && lock)
        m_context.resetQuickButtonsFor(key);
    sys.SuccessMSNPop(sys.Text(45));
}

void AuditLockCommand::removePrintOutputFile(const QString &fileName, const QString &extension)
{
    QString folder =
        IniFile(ClientSettingsFile::path(SysMgr().programFolder())).readString(u"Output"_s, u"OutputPath"_s);
    // Strips trailing separators but keeps a lone "/", which would otherwise turn into an empty
    // path.
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    const QString base = QString(fileName).remove(extension, Qt::CaseInsensitive);
    // The output program may have written the name as stored or in upper case, as the
    // print output names its attachment.
    for (const QString &name : {base + u".out"_s, base.toUpper() + u".out"_s}) {
        if (!IsPlainFileName(name))
            return;
        const QString path = QDir(folder).filePath(name);
        // "Plan.prj" is looked for as "Plan.out", then "PLAN.out". The first one found ends the
        // search, whether or not the removal succeeds.
        if (QFileInfo(path).isFile()) {
            QFile::remove(path);
            return;
        }
    }
}
