/*
 * Stores one new user per OK press: passwords are checked first, then that the code is free, then
 * the row is inserted. A taken code or a saved user empties the form; a failed insert leaves the
 * entries in place for another try.
 */
#include "CRightManageNewDlg.h"
#include "RightsPopups.h"

#include "CSketchloomApp.h"
#include "RightsTexts.h"

#include "guikit/ProgramPictures.h"
#include "platform/StoredPassword.h"

#include <QLineEdit>

CRightManageNewDlg::CRightManageNewDlg(QWidget *parent)
    : CRightEditDlg(TemplateId, QStringLiteral("新建权限"), QStringLiteral("保存"), parent)
{
    resize(352, 262);
}

bool CRightManageNewDlg::OnInitDialog()
{
    CRightEditDlg::OnInitDialog();
    edit(UserCodeEdit)->setReadOnly(false);
    edit(UserNameEdit)->setReadOnly(false);
    return true;
}

// Resets the members only; OnOK follows with UpdateData(false) to carry the empty values to the
// controls.
void CRightManageNewDlg::ClearFields()
{
    m_strUserCode.clear();
    m_strUserName.clear();
    m_strPassword.clear();
    m_strPasswordAgain.clear();
    for (int *flag :
         {&m_bSearch, &m_bOutput, &m_bDelete, &m_bAudit, &m_bDestroy, &m_bEditMaterial, &m_bGovernor})
        *flag = 0;
}

void CRightManageNewDlg::OnOK()
{
    if (!CheckPasswords(false))
        return;
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (data.CheckUserCode(m_strUserCode)) {
        ShowRightsPopup(ProgramPictures::PopupRefusal, IDS_RIGHTS_INFORMATION, IDS_RIGHTS_CODE_TAKEN,
                        IDS_RIGHTS_EDIT_CAPTION);
        ClearFields();
        UpdateData(false);
        return;
    }
    // The text depends on the code as well as the password, so the row must receive this same
    // code.
    const QString stored = StoredPassword().storedText(m_strUserCode, m_strPasswordAgain);
    data.AddRightManageInfo(m_strUserCode, m_strUserName, stored, m_strEmpCode, FlagText(m_bSearch),
                            FlagText(m_bDelete), FlagText(m_bDestroy), FlagText(m_bAudit),
                            FlagText(m_bOutput), FlagText(m_bEditMaterial), FlagText(m_bGovernor));
    if (data.m_bError) {
        ShowRightsNotStored();
        return;
    }
    // Comes after the error check, so an owner that reloads on it finds the new row.
    emit userSaved();
    ShowRightsPopup(ProgramPictures::PopupSuccess, IDS_RIGHTS_INFORMATION, IDS_RIGHTS_SAVED,
                    IDS_RIGHTS_EDIT_CAPTION);
    ClearFields();
    UpdateData(false);
}
