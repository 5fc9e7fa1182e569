#include "SheetViewers.h"

#include "DatabaseErrorStop.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "PagedFileQuery.h"
#include "TDataModule2.h"
#include "TNotificationDefineFrm.h"
#include "TSysMgr.h"
#include "platform/ado/Recordset.h"

#include <QApplication>

namespace {

int countRows(const QString &statement, const QVariantList &values)
{
    qelvo::ado::Recordset rows =
        SelectOrStop(DataModule2().ADOConnection1(),
                     QStringLiteral("SELECT COUNT(*) FROM (%1) counted").arg(statement), values);
    return rows.field(0).toInt();
}

} // namespace

void GetTemplateSheetNumbers(const QString &sheetMID, int mode)
{
    if (sheetMID.isEmpty())
        SysMgr().RefuseWith(SysMgr().Text(131));
    qelvo::ado::Recordset sheet =
        SelectOrStop(DataModule2().ADOConnection1(),
                     QStringLiteral("SELECT cTempleteNo, cCompStyleNo FROM JqTemplete WHERE MID = ?"),
                     QVariantList{sheetMID});
    if (sheet.recordCount() == 0)
        SysMgr().RefuseWith(SysMgr().Text(119));
    ShowTemplateSheet(sheetMID, sheet.field(QStringLiteral("cTempleteNo")).toText(),
                      sheet.field(QStringLiteral("cCompStyleNo")).toText(), mode);
}

void ShowTemplateSheet(const QString &sheetMID, const QString &sheetNo, const QString &companyStyleNo,
                       int mode)
{
    Neighbours().setLastOpenedSheet(FormatMessage(SysMgr().Text(21), {sheetNo, companyStyleNo}), sheetMID);
    Neighbours().openSheetEditor(sheetMID, mode);
}

void ShowSyncStateLog(const QString &mid)
{
    const QString statement = QStringLiteral("SELECT * FROM OperationLogFile WHERE LID = ? AND "
                                             "cOperateType = 'SyncState' ORDER BY tMakeDate DESC");
    if (countRows(
            QStringLiteral("SELECT MID FROM OperationLogFile WHERE LID = ? AND cOperateType = 'SyncState'"),
            {mid}) == 0) {
        SysMgr().WarningMSNPop(SysMgr().Text(176));
        return;
    }
    Neighbours().openSyncStates(statement, {mid});
}

void ShowAssociatedFiles(const QString &condition, const QVariantList &values)
{
    const QString where = QStringLiteral(" FROM TBX_File WHERE cFileExt IN (SELECT cName FROM FilePathExt "
                                         "WHERE iType = 0 AND COALESCE(cFileType, '') <> '') "
                                         "AND cType <> '' AND cType <> 'Draw' ") +
                          condition;
    if (countRows(QStringLiteral("SELECT MID") + where, values) == 0) {
        SysMgr().WarningMSNPop(SysMgr().Text(146));
        return;
    }
    QString name;
    QString key;
    if (Neighbours().pickAssociatedFile(QStringLiteral("SELECT ") + PagedFileQuery::BaseFileColumns + where,
                                        values, name, key) &&
        !name.isEmpty())
        Neighbours().locateFile(name, key);
}

void ShowSelfPickWork()
{
    Neighbours().openWorkItems(false);
}

void ShowFollowUpWork()
{
    Neighbours().openWorkItems(true);
}

void ShowNoticeSettings()
{
    TNotificationDefineFrm settings(DataModule2().options().programFolder, DataModule2().formLanguage(),
                                    QApplication::activeWindow());
    settings.exec();
}

void OpenCuttingTables(const QString &sheetText, const QString &sheetKey)
{
    Neighbours().openCuttingTables(FormatMessage(SysMgr().Text(169), {sheetText}), sheetKey);
}
