/*
 * Runs a chain of refusals on the freshly read file row and opens the dialog only when none
 * applies. The checks go from cheap to costly and depend on each other: the row must exist before
 * its fields are read. RefuseWith is relied on not to return, since no branch follows it with a
 * return of its own.
 */
#include "SortAndBackupCommand.h"

#include "DatabaseErrorStop.h"
#include "FilePathExtRows.h"
#include "MessageFormat.h"
#include "RowCommandContext.h"
#include "TDataModule2.h"
#include "TSortAndBackupFrm.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

using namespace Qt::Literals::StringLiterals;

SortAndBackupCommand::SortAndBackupCommand(RowCommandContext &context)
    : showDialog([](TSortAndBackupFrm &dialog) { return dialog.exec() == QDialog::Accepted; }),
      m_context(context)
{
}

void SortAndBackupCommand::Run(const QString &fileKey, QWidget *parent)
{
    TSysMgr &sys = SysMgr();
    TDataModule2 &data = m_context.data;
    if (fileKey.isEmpty())
        sys.RefuseWith(m_context.formText(218));
    qelvo::ado::Connection &connection = data.ADOConnection1();
    const qelvo::ado::Recordset file = SelectOrStop(
        connection, u"SELECT MID, cAuditMan, cMaker, cSort, SerialNo FROM TBX_File WHERE MID = ?"_s,
        QVariantList{fileKey});
    if (file.recordCount() == 0)
        sys.RefuseWith(m_context.formText(77));
    // A filled cAuditMan is what counts as locked here.
    if (!file.field(u"cAuditMan"_s).toText().isEmpty())
        sys.RefuseWith(m_context.formText(85));
    if (file.field(u"cMaker"_s).toText().compare(data.cUserCode, Qt::CaseInsensitive) != 0)
        sys.RefuseWith(FormatMessage(m_context.formText(66), {QString()}));
    const bool backupOnly = !FilePathExtRows(connection, sys).ReadSystemFlag(u"b13"_s, true);
    if (backupOnly) {
        // A missing SerialNo counts as 0 on both sides, here and through COALESCE in the
        // statement. A file at 3 is refused when a 'Modify' row with 3 exists, while one with 2
        // does not matter.
        const QVariant serial = file.field(u"SerialNo"_s).value();
        const qelvo::ado::Recordset taken =
            SelectOrStop(connection,
                         u"SELECT COUNT(*) FROM TBX_File_Slave WHERE MID = ? AND cBakupType = 'Modify' AND "
                         "COALESCE(SerialNo, 0) = ?"_s,
                         QVariantList{fileKey, serial.isNull() ? 0 : serial.toInt()});
        if (taken.field(0).toInt() > 0)
            sys.RefuseWith(u"该文件已有备份"_s);
    }
    TSortAndBackupFrm dialog(data, parent);
    dialog.FileMID = fileKey;
    dialog.CurrentSort = file.field(u"cSort"_s).toText();
    if (backupOnly)
        dialog.setBackupOnly();
    if (showDialog(dialog))
        m_context.refreshList();
}
