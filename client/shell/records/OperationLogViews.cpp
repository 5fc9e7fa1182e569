/*
 * Both views build one WHERE condition with its bound values, probe OperationLogFile for a match,
 * and only then hand a full SELECT over the same condition to a neighbour window. Reusing
 * condition and values keeps the probe and the window on the same selection of rows.
 */
#include "OperationLogViews.h"

#include "DatabaseErrorStop.h"
#include "NeighbourWindows.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

namespace {

// The condition is pasted into the SQL, so it must be program text; data belongs in values, in the
// order of the question marks.
bool hasEntries(const QString &condition, const QVariantList &values)
{
    return SelectOrStop(DataModule2().ADOConnection1(),
                        QStringLiteral("SELECT MID FROM OperationLogFile WHERE ") + condition, values)
               .recordCount() > 0;
}

} // namespace

void ShowOutputPrintLog(const QString &fileKey, const QString &fileName)
{
    const QString condition = QStringLiteral("LID = ? AND cOperateType = 'OutputPrint'");
    const QVariantList values{fileKey};
    if (!hasEntries(condition, values)) {
        SysMgr().WarningMSNPop(SysMgr().Text(174));
        return;
    }
    Neighbours().showOutputPrintRecords(
        fileName, QStringLiteral("SELECT * FROM OperationLogFile WHERE ") + condition, values);
}

void ShowOperationLogRecords(const QString &rowKey, const QString &operateType, const QString &name, int mode)
{
    const QString condition = QStringLiteral("cOperateType = ? AND LID = ?");
    const QVariantList values{operateType, rowKey};
    // There is no return here: the window call below relies on RefuseWith ending the operation,
    // whereas ShowOutputPrintLog warns and returns normally.
    if (!hasEntries(condition, values))
        SysMgr().RefuseWith(SysMgr().Text(mode == 0 ? 170 : 175));
    const QString caption = mode == 0 ? QStringLiteral("版型文件样品状态记录 - 文件名称：%1").arg(name)
                                      : QStringLiteral("车板异样记录 - 样板号： %1").arg(name);
    Neighbours().showExceptionRecords(rowKey, mode, caption,
                                      QStringLiteral("SELECT * FROM OperationLogFile WHERE ") + condition +
                                          QStringLiteral(" ORDER BY tMakeDate DESC"),
                                      values);
}
