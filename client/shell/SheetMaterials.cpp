/*
 * Decides whether the current user may change the materials of a sheet, and returns normally only
 * if so. The checks run from a missing key through the sheet's existence and audit lock to its
 * ownership, each ending with its own refusal or stop.
 */
#include "SheetMaterials.h"

#include "DatabaseErrorStop.h"
#include "MessageFormat.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "SilentStop.h"
#include "platform/ado/Recordset.h"

namespace {

constexpr quint32 AllSheetsRight = 0x8000;
constexpr quint32 OthersMaterialsRight = 0x200;

} // namespace

void CheckSheetMaterialsEditable(const QString &sheetKey)
{
    if (sheetKey.isEmpty())
        SysMgr().RefuseWith(QStringLiteral("尚未确定对应的板单信息"));
    TDataModule2 &data = DataModule2();
    qelvo::ado::Recordset sheet(data.ADOConnection1());
    if (!sheet.open(QStringLiteral("SELECT MID, cTempleteNo, cMaker, cAuditMan FROM JqTemplete WHERE MID = ?"),
                    QVariantList{sheetKey}))
        StopOnDatabaseError(sheet.errorText());
    if (sheet.recordCount() == 0)
        StopSilently();
    // Tested before ownership, so an audited sheet is locked even for its maker and for users with
    // extra rights.
    if (!sheet.field(QStringLiteral("cAuditMan")).toText().isEmpty())
        SysMgr().RefuseWith(QStringLiteral("面辅料对应的板单[%1]已锁定审核,无法继续操作")
                                .arg(sheet.field(QStringLiteral("cTempleteNo")).toText()));
    const QString maker = sheet.field(QStringLiteral("cMaker")).toText();
    // A sheet without a maker is open to everyone; otherwise the maker, compared without case, or
    // either right bit suffices.
    const bool allowed = maker.isEmpty() || maker.compare(data.cUserCode, Qt::CaseInsensitive) == 0 ||
                         (data.UserRights & (AllSheetsRight | OthersMaterialsRight)) != 0;
    if (!allowed)
        SysMgr().RefuseWith(QStringLiteral("您不具备操作他人[%1]所属板单对应的面辅料的权限").arg(maker));
}
