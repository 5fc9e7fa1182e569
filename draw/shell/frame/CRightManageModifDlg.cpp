/*
 * Adapts the shared edit dialog to an existing user: the code is locked, the name stays editable,
 * and OK only checks the passwords and closes, so storing is left to whoever opened it.
 */
#include "CRightManageModifDlg.h"
#include "RightsPopups.h"

#include <QCheckBox>
#include <QLineEdit>

CRightManageModifDlg::CRightManageModifDlg(QWidget *parent)
    : CRightEditDlg(TemplateId, QStringLiteral("修改权限"), QStringLiteral("确定"), parent)
{
    resize(336, 257);
}

bool CRightManageModifDlg::OnInitDialog()
{
    CRightEditDlg::OnInitDialog();
    edit(UserCodeEdit)->setReadOnly(true);
    edit(UserNameEdit)->setReadOnly(false);
    const bool administrator = IsAdministratorCode(m_strUserCode);
    for (const int id : FlagChecks)
        check(id)->setEnabled(!administrator);
    return true;
}

void CRightManageModifDlg::OnOK()
{
    if (CheckPasswords(true))
        done(QDialog::Accepted);
}
