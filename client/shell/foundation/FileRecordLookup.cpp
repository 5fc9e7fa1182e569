#include "FileRecordLookup.h"

#include "DatabaseErrorStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

std::optional<qelvo::ado::Recordset> FileRecordOrWarn(const QString &columns, const QString &mid,
                                                      const QString &goneWarning)
{
    qelvo::ado::Recordset row =
        SelectOrStop(DataModule2().ADOConnection1(),
                     QStringLiteral("SELECT %1 FROM TBX_File WHERE MID = ?").arg(columns), QVariantList{mid});
    if (row.recordCount() > 0)
        return row;
    SysMgr().WarningMSNPop(goneWarning.isEmpty() ? SysMgr().Text(43) : goneWarning);
    return std::nullopt;
}
