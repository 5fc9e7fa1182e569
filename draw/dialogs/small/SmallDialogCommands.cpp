#include "SmallDialogCommands.h"

#include "CDxfSetDlg.h"
#include "CSysSettingDlg.h"

#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"

namespace {

constexpr int SystemSettingsCommand = 33028;

} // namespace

void InstallSmallDialogCommands(CSketchloomApp &app)
{
    app.m_dialogCommands.insert(SystemSettingsCommand,
                                [&app] { RunModalDialog<CSysSettingDlg>(app.m_pMainWnd); });
    app.m_chooseDxfMode = [&app] {
        CDxfSetDlg dialog(app.m_pMainWnd);
        return dialog.DoModal() == CDxfSetDlg::ResultOk ? dialog.m_nDxfMode : 0;
    };
}
