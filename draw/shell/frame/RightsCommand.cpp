/*
 * Rereads the current user's rights before opening the window, and copies the administrator flag
 * to app before testing it, so a refusal refreshes that flag too.
 */
#include "RightsCommand.h"
#include "CRightManageDlg.h"
#include "RightsPopups.h"

#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "RightsTexts.h"
#include "UserRights.h"

#include "guikit/ProgramPictures.h"

int OpenRightsDialog(CSketchloomApp &app)
{
    UserRights now;
    LoadUserRights(app.m_dataSet, app.m_strUserCode, now);
    app.m_rights.m_bGovernor = now.m_bGovernor;
    if (!now.m_bGovernor) {
        ShowRightsPopup(ProgramPictures::PopupRefusal, IDS_RIGHTS_IMPORTANT, IDS_RIGHTS_NOT_GOVERNOR,
                        IDS_RIGHTS_CAPTION);
        return 0;
    }
    CRightManageDlg dialog(app.m_pMainWnd);
    return dialog.DoModal();
}

void InstallRightsCommand(CSketchloomApp &app)
{
    // The command holds app by reference, so app must outlive it.
    app.m_dialogCommands.insert(RightsCommandId, [&app] { OpenRightsDialog(app); });
}
