/*
 * Connects the application object to the small dialogs by storing handlers in it: one under a
 * command number, one that picks a picture and one that picks a DXF mode.
 */
#include "SmallDialogCommands.h"

#include "CDxfSetDlg.h"
#include "COpenJPGDlg.h"
#include "CSysSettingDlg.h"

#include "draw/shell/CMainFrame.h"
#include "draw/shell/CSketchloomApp.h"
#include "libs/sqldb/MessageBoxTypes.h"

namespace {

constexpr int SystemSettingsCommand = 33028;

} // namespace

void InstallSmallDialogCommands(CSketchloomApp &app)
{
    // The handlers capture the application by reference and read m_pMainWnd when they run, so the
    // main window may be set after this call.
    app.m_dialogCommands.insert(SystemSettingsCommand,
                                [&app] { RunModalDialog<CSysSettingDlg>(app.m_pMainWnd); });
    app.m_choosePicture = [](const QString &filter, QWidget *owner) {
        constexpr unsigned HideReadOnly = 0x4, OverwritePrompt = 0x2;
        COpenJPGDlg dialog(true, QString(), QString(), HideReadOnly | OverwritePrompt, filter, owner);
        // An empty path tells the caller that the choice was cancelled; the DXF handler uses 0 for
        // the same purpose.
        return dialog.DoModal() == IDOK ? dialog.GetPathName() : QString();
    };
    app.m_chooseDxfMode = [&app] {
        CDxfSetDlg dialog(app.m_pMainWnd);
        return dialog.DoModal() == CDxfSetDlg::ResultOk ? dialog.m_nDxfMode : 0;
    };
}
