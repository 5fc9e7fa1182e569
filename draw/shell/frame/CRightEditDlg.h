// What the new-user and modify-user dialogs share: the form of templates 599 and 600 (they
// keep their template texts), the members it exchanges and the password checks of OK.
#pragma once

#include "draw/dialogs/CNumberedDialog.h"
#include "draw/shell/DocumentDialogs.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class CRightEditDlg : public CNumberedDialog
{
    Q_OBJECT

public:
    enum Control
    {
        UserCodeEdit = 1210,
        UserNameEdit = 1050,
        PasswordAgainEdit = 1048,
        PasswordEdit = 1047,
        SearchCheck = 1211,
        OutputCheck = 1115,
        DeleteCheck = 1212,
        AuditCheck = 1114,
        DestroyCheck = 1455,
        EditMaterialCheck = 1116,
        GovernorCheck = 1117,
        CodeButton = 1314,
        DataGroup = 1030,
        OkButton = 1,
        CancelButton = 2
    };
    // The seven flag check boxes.
    static const int FlagChecks[7];

    QString m_strEmpCode;
    QString m_strUserCode;
    QString m_strUserName;
    QString m_strPasswordAgain;
    QString m_strPassword;
    int m_bSearch = 0;
    int m_bOutput = 0;
    int m_bDelete = 0;
    int m_bAudit = 0;
    int m_bDestroy = 0;
    int m_bEditMaterial = 0;
    int m_bGovernor = 0;

    // The program's document dialogs, whose employee picker button 1314 opens; without them
    // the button is disabled.
    DocumentDialogs *m_pDocumentDialogs = nullptr;

    // save: the controls into the members, else the members into the controls.
    void UpdateData(bool save);
    // The picker's messages 1087 and 1088: the name, the code as the user account, the key
    // as the user's employee.
    void OnPersonPicked(const QString &name, const QString &code, const QString &key);
    virtual void OnOK() = 0;

protected:
    CRightEditDlg(int templateId, const QString &caption, const QString &okText, QWidget *parent);

    bool OnInitDialog() override;
    // The first steps of OK: false (after the popup) when the two passwords differ or, unless
    // emptyAllowed, the password is empty.
    bool CheckPasswords(bool emptyAllowed);
    QLineEdit *edit(int id) const;
    QCheckBox *check(int id) const;

private:
    struct FlagMember
    {
        int id;
        int CRightEditDlg::*member;
    };
    static const FlagMember Flags[7];
};
