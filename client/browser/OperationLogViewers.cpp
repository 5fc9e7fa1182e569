/*
 * Fills three callbacks that each build a window on the stack, load it through ShowRows and run it
 * modally. When the query fails, ShowRows has already reported the error, and the window is not
 * shown.
 */
#include "OperationLogViewers.h"

#include "NeighbourWindows.h"
#include "TOutputPrintRecordFrm.h"
#include "TSyncStateFrm.h"
#include "TTemplateExceptionFrm.h"

// The callbacks keep the bare owner pointer, so the owner must live as long as they can be called.
void InstallOperationLogViewers(NeighbourWindows &neighbours, QWidget *owner)
{
    neighbours.showExceptionRecords = [owner](const QString &rowKey, int mode, const QString &caption,
                                              const QString &statement, const QVariantList &values) {
        TTemplateExceptionFrm form(owner);
        form.MID = rowKey;
        form.iType = mode;
        form.setWindowTitle(caption);
        if (form.ShowRows(statement, values))
            form.exec();
    };
    neighbours.showOutputPrintRecords = [owner](const QString &fileName, const QString &statement,
                                                const QVariantList &values) {
        TOutputPrintRecordFrm form(owner);
        // Extends the title the form already has: "Log" and "a.prj" give "Log - a.prj".
        form.setWindowTitle(form.windowTitle() + QStringLiteral(" - ") + fileName);
        if (form.ShowRows(statement, values))
            form.exec();
    };
    neighbours.openSyncStates = [owner](const QString &statement, const QVariantList &values) {
        TSyncStateFrm form(owner);
        if (form.ShowRows(statement, values))
            form.exec();
    };
}
