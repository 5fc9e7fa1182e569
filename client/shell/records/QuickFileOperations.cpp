#include "QuickFileOperations.h"

#include "ActionLog.h"
#include "BusyScope.h"
#include "DatabaseErrorStop.h"
#include "FileRecordLookup.h"
#include "HistoryCopies.h"
#include "RecordStampSave.h"
#include "TDataModule2.h"
#include "TInformationFrm.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/ScopedTransaction.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QStyle>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {
const char *const ImageIndex = "ImageIndex";

void setBold(QAction &action, bool bold)
{
    QFont font = action.font();
    font.setBold(bold);
    action.setFont(font);
}

const QString FileGoneWarning = u"数据库中对应文件已被删除或不存在,无法继续操作"_s;
} // namespace

QuickFileOperations::QuickFileOperations(QWidget &owner, QToolButton &subItem, QAction &backUp,
                                         QAction &issue, QAction &audit)
    : m_owner(owner),
      m_subItem(subItem), m_backUp{&backUp, 83, 8, 5}, m_issue{&issue, 84, 9, 6}, m_audit{&audit, 85, 10, 7}
{
    backUp.setText(u"备份文件"_s);
    issue.setText(u"确认版本"_s);
    audit.setText(u"审核锁定"_s);
    for (const Item *item : {&m_backUp, &m_issue, &m_audit})
        item->action->setProperty(ImageIndex, item->idleImage);
    SetQuickOpsGlyph(0);
}

void QuickFileOperations::SetQuickOpsFile(const QString &path, const QString &mid)
{
    m_subItem.setToolTip(path);
    const QString fileName = QFileInfo(path).fileName();
    for (const Item *item : {&m_backUp, &m_issue, &m_audit})
        setPending(*item, fileName, mid);
    SetQuickOpsGlyph(1);
}

void QuickFileOperations::ResetQuickOps()
{
    m_subItem.setToolTip(QString());
    for (const Item *item : {&m_backUp, &m_issue, &m_audit})
        setIdle(*item);
    SetQuickOpsGlyph(0);
}

void QuickFileOperations::SetQuickOpsGlyph(int index)
{
    m_glyph = index;
    const QStyle::StandardPixmap picture =
        index == 1 ? QStyle::SP_FileDialogDetailedView : QStyle::SP_FileIcon;
    m_subItem.setIcon(QApplication::style()->standardIcon(picture));
}

void QuickFileOperations::setPending(const Item &item, const QString &fileName, const QString &mid)
{
    item.action->setData(mid);
    item.action->setText(SysMgr().Text(item.captionText) + u'(' + fileName + u')');
    setBold(*item.action, true);
    item.action->setProperty(ImageIndex, item.pendingImage);
}

void QuickFileOperations::setIdle(const Item &item)
{
    item.action->setData(QString());
    item.action->setText(SysMgr().Text(item.captionText));
    setBold(*item.action, false);
    item.action->setProperty(ImageIndex, item.idleImage);
}

bool QuickFileOperations::hasPendingFile(const Item &item)
{
    if (!item.action->data().toString().isEmpty())
        return true;
    SysMgr().WarningMSNPop(u"暂无可操作的文件"_s);
    setIdle(item);
    return false;
}

bool QuickFileOperations::ShowQuickOperationDialog(int kind, QString &memo)
{
    static const QString headlines[] = {u"备份文件"_s, u"确认文件版本"_s, u"锁定审核文件"_s};
    TInformationFrm dialog(DataModule2().formLanguage(), &m_owner);
    dialog.setHeadline(headlines[qBound(0, kind, 2)]);
    dialog.setPromptKind(TInformationFrm::QuickOperationPage);
    dialog.setText(m_subItem.toolTip());
    dialog.setIconKind(2);
    dialog.QuickOperationMode = kind;
    const bool ok = dialog.exec() == QDialog::Accepted;
    memo = dialog.remark() == dialog.placeholder() ? QString() : dialog.remark();
    return ok;
}

void QuickFileOperations::BackUp()
{
    if (!hasPendingFile(m_backUp) || m_backUpBusy)
        return;
    BusyScope busy(m_backUpBusy);
    const QString mid = m_backUp.action->data().toString();
    qelvo::ado::Connection &connection = DataModule2().ADOConnection1();
    const std::optional<qelvo::ado::Recordset> row =
        FileRecordOrWarn(u"MID, SerialNo, cFileName, tIssuanceTime"_s, mid, FileGoneWarning);
    if (!row) {
        setIdle(m_backUp);
        return;
    }
    const int serialNo = row->field(u"SerialNo"_s).toInt();
    const QString fileName = row->field(u"cFileName"_s).toText();
    qelvo::ado::Recordset backups =
        SelectOrStop(connection,
                     u"SELECT COUNT(*) FROM TBX_File_Slave WHERE MID = ? AND COALESCE(cBakupType, '') = "
                     "'Modify' AND SerialNo = ?"_s,
                     QVariantList{mid, serialNo});
    if (backups.field(0).toInt() > 0) {
        SysMgr().WarningMSNPop(u"该文件已有备份"_s);
        setIdle(m_backUp);
        return;
    }
    QString memo;
    if (!ShowQuickOperationDialog(0, memo))
        return;
    setIdle(m_backUp);
    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    ExecuteOrStop(connection, u"UPDATE TBX_File SET SerialNo = COALESCE(SerialNo, 0) + 1 WHERE MID = ?"_s,
                  {mid});
    BackupFileRow(mid, memo, u"Modify"_s);
    transaction.commit();
    SysMgr().SuccessMSNPop(u"\r\n文件:"_s + fileName + u"备份操作完成"_s);
}

void QuickFileOperations::AuditLock()
{
    if (!hasPendingFile(m_audit) || m_auditBusy)
        return;
    BusyScope busy(m_auditBusy);
    const QString mid = m_audit.action->data().toString();
    TDataModule2 &data = DataModule2();
    qelvo::ado::Connection &connection = data.ADOConnection1();
    const std::optional<qelvo::ado::Recordset> record = FileRecordOrWarn(
        u"MID, cMaker, cAuditMan, LID, cFileName, cFileExt, cSort, cFileType_"_s, mid, FileGoneWarning);
    if (!record) {
        ResetQuickOps();
        return;
    }
    const qelvo::ado::Recordset &row = *record;
    if (!row.field(u"cAuditMan"_s).toText().isEmpty()) {
        SysMgr().WarningMSNPop(u"当前文件已锁定审核"_s);
        ResetQuickOps();
        return;
    }
    const QString fileName = row.field(u"cFileName"_s).toText();
    const QString maker = row.field(u"cMaker"_s).toText();
    const QString sheetKey = row.field(u"LID"_s).toText();
    const bool pattern = row.field(u"cFileType_"_s).toText().toUpper() == u"PATTERN"_s;
    QString memo;
    if (!ShowQuickOperationDialog(2, memo))
        return;
    const QDateTime now = connection.serverTime();
    if (!now.isValid())
        StopOnDatabaseError(connection);
    ScopedTransaction transaction(connection, ScopedTransaction::Read, StopOnDatabaseError);
    ExecuteOrStop(connection,
                  u"UPDATE TBX_File SET cAuditMan = ?, tAuditDate = ?, cPaperState = '3' WHERE MID = ?"_s,
                  {data.cUserCode, now, mid});
    if (pattern && !sheetKey.isEmpty())
        ExecuteOrStop(connection,
                      u"UPDATE JqTemplete SET cType = '3', tCheckDate = NULL, cStatus = NULL WHERE MID = ?"_s,
                      {sheetKey});
    // The drawing program and the sheet editor, when they have the records open, are refused
    // rather than saving over the lock.
    RaiseStampOrStop(connection, u"TBX_File"_s, mid, data.cUserCode);
    if (pattern && !sheetKey.isEmpty())
        RaiseStampOrStop(connection, u"JqTemplete"_s, sheetKey, data.cUserCode);
    WriteActionLog(fileName, u"7"_s, SysMgr().Text(86), false, mid, maker);
    transaction.commit();
    SysMgr().SuccessMSNPop(u"\r\n文件:"_s + fileName + u"已锁定审核"_s);
    ResetQuickOps();
}

QString QuickFileOperations::pendingPath() const
{
    return m_subItem.toolTip();
}

QString QuickFileOperations::pendingKey() const
{
    return m_backUp.action->data().toString();
}
