/*
 * Gives one stored file a new name in TBX_File and in TBX_File_Slave. Rename repeats
 * AskNewFileName until a round returns true: false means the typed name was turned down and the
 * question comes again, true covers success, a cancel, an unchanged name and a row that is gone.
 * The checks run before the transaction opens, so no transaction is held while the user is typing.
 */
#include "FileRenameCommand.h"

#include "DatabaseErrorStop.h"
#include "FilePathExtRows.h"
#include "RowCommandContext.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/PlainFileName.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/ScopedTransaction.h"

using namespace Qt::Literals::StringLiterals;

FileRenameCommand::FileRenameCommand(RowCommandContext &context) : m_context(context) {}

void FileRenameCommand::Rename(const QString &key, const QString &fileName, const QString &extension)
{
    TSysMgr &sys = SysMgr();
    if (key.isEmpty())
        sys.RefuseWith(sys.Text(63));
    while (!AskNewFileName(key, fileName, extension)) {
    }
}

bool FileRenameCommand::AskNewFileName(const QString &key, const QString &fileName, const QString &extension)
{
    TSysMgr &sys = SysMgr();
    TDataModule2 &data = m_context.data;
    qelvo::ado::Connection &connection = data.ADOConnection1();
    const QString offered = extension.isEmpty() ? fileName : QString(fileName).remove(extension);
    QString answer = offered;
    if (!m_context.askText(m_context.formText(151), m_context.formText(152), answer))
        return true;
    if (answer == offered)
        return true;
    // The user edits the name without its extension, which is put back here: "front" with ".plt"
    // is stored as "front.plt".
    const QString newName = answer.trimmed() + extension;
    if (!IsPlainFileName(newName) || answer.trimmed().isEmpty()) {
        sys.WarningMSNPop(u"文件名称不能为空，也不能含有路径分隔符、\"..\"或控制字符"_s);
        return false;
    }
    if (!FileNameFits(newName)) {
        sys.WarningMSNPop(FileNameTooLongText());
        return false;
    }
    const QString kind = FilePathExtRows(connection, sys).FileKindOfExt(extension);
    // A name counts as taken only within the same kind, maker and extension, so another user may
    // have a file of the same name.
    const qelvo::ado::Recordset same =
        SelectOrStop(connection,
                     u"SELECT COUNT(*) FROM TBX_File WHERE cType = ? AND cMaker = ? AND cFileExt = ? "
                     "AND cFileName = ?"_s,
                     QVariantList{kind, data.cUserCode, extension, newName});
    if (same.field(0).toInt() > 0) {
        sys.WarningMSNPop(m_context.formText(153));
        return false;
    }
    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    // No updated row means the key has gone from TBX_File. The method then leaves without
    // commit(), reloads the list and returns true, since asking for another name would not help.
    if (ExecuteOrStop(connection, u"UPDATE TBX_File SET cFileName = ? WHERE MID = ?"_s, {newName, key}) ==
        0) {
        sys.WarningMSNPop(m_context.formText(77));
        m_context.refreshList();
        return true;
    }
    ExecuteOrStop(connection, u"UPDATE TBX_File_Slave SET cFileName = ? WHERE MID = ?"_s, {newName, key});
    transaction.commit();
    m_context.returnToRow(key);
    sys.SuccessMSNPop(sys.Text(45));
    return true;
}
