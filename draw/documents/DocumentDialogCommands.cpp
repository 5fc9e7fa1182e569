#include "DocumentDialogCommands.h"

#include "CDaoSetRangeDlg.h"
#include "CDbTestDlg.h"
#include "CFilePanelDlg.h"
#include "CSizeSettingDlg.h"

#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"

void InstallDocumentDialogCommands(CSketchloomApp &app)
{
    app.m_dialogCommands.insert(32928, [&app] { CSizeSettingDlg(app, app.m_pMainWnd).DoModal(); });
    app.m_dialogCommands.insert(33018, [&app] { CDaoSetRangeDlg(app, app.m_pMainWnd).DoModal(); });
    app.m_dialogCommands.insert(33033, [&app] {
        // A window of its own over the frame: as the frame's child panel it would run a modal
        // loop nobody sees.
        CFilePanelDlg dialog(app.m_pMainWnd->paneHost(), app.m_pMainWnd);
        dialog.setWindowFlags(Qt::Dialog);
        dialog.DoModal();
    });
    app.m_showStatement = [](const QString &text, QWidget *owner) {
        CDbTestDlg dialog(owner);
        dialog.m_strText = text;
        dialog.DoModal();
    };
}
