/*
 * Turns text numbers into strings for the application's popup, and flags and codes into the forms
 * the rights dialogs store and compare.
 */
#include "RightsPopups.h"

#include "CSketchloomApp.h"
#include "RightsTexts.h"

#include "guikit/ProgramPictures.h"
#include "libs/sqldb/AfxTexts.h"

void ShowRightsPopup(int picture, int heading, int message, int caption)
{
    theApp.ShowPopupMessage(picture, AfxStrToUniCodeStr(heading), AfxStrToUniCodeStr(message),
                            AfxStrToUniCodeStr(caption), 0, 0, 0, 0, 0);
}

void ShowRightsNotStored()
{
    ShowRightsPopup(ProgramPictures::PopupPaperState, IDS_RIGHTS_ERROR_TITLE, IDS_RIGHTS_NOT_STORED,
                    IDS_RIGHTS_CAPTION);
}

QString FlagText(int flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

bool IsAdministratorCode(const QString &code)
{
    // The whole code must match: "ADMIN" and "AdMin" qualify, "admin2" does not.
    return code.toLower() == QLatin1String("admin");
}
