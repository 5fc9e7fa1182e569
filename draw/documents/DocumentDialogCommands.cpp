#include "DocumentDialogCommands.h"

#include "CDaoSetRangeDlg.h"
#include "CFilePanelDlg.h"
#include "CSizeSettingDlg.h"

#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"

namespace {

template <typename Dialog> void RunModal(CSketchloomApp &app)
{
    Dialog dialog(app.m_pMainWnd);
    dialog.DoModal();
}

} // namespace

void InstallDocumentDialogCommands(CSketchloomApp &app)
{
    app.m_dialogCommands.insert(32928, [&app] { RunModal<CSizeSettingDlg>(app); });
    app.m_dialogCommands.insert(33018, [&app] { RunModal<CDaoSetRangeDlg>(app); });
    app.m_dialogCommands.insert(33033, [&app] { RunModal<CFilePanelDlg>(app); });
}
