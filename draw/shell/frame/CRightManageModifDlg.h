// The modify-user dialog (600, "修改权限") of the user selected in the rights grid. Both
// password edits start empty; left empty, the stored password stays as it is.
#pragma once

#include "CRightEditDlg.h"

class CRightManageModifDlg : public CRightEditDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 600;

    explicit CRightManageModifDlg(QWidget *parent = nullptr);

    void OnOK() override;

protected:
    bool OnInitDialog() override;
};
