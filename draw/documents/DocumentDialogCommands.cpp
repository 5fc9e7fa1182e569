#include "DocumentDialogCommands.h"

#include "CDaoSetRangeDlg.h"
#include "CFilePanelDlg.h"
#include "CSizeSettingDlg.h"

#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"

void InstallDocumentDialogCommands(CSketchloomApp &app)
{
    app.m_dialogCommands.insert(32928, [&app] { RunModalDialog<CSizeSettingDlg>(app.m_pMainWnd); });
    app.m_dialogCommands.insert(33018, [&app] { RunModalDialog<CDaoSetRangeDlg>(app.m_pMainWnd); });
    app.m_dialogCommands.insert(33033, [&app] { RunModalDialog<CFilePanelDlg>(app.m_pMainWnd); });
}
