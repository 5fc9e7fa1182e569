// The new-user dialog (599, "新建权限"): saves one user after the other until it is closed;
// after each saved user it tells its owner (userSaved) and empties the form.
#pragma once

#include "CRightEditDlg.h"

class CRightManageNewDlg : public CRightEditDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 599;

    explicit CRightManageNewDlg(QWidget *parent = nullptr);

    void ClearFields();
    void OnOK() override;

signals:
    void userSaved();

protected:
    bool OnInitDialog() override;
};
