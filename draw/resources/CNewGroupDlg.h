// The group-name dialog (181, "新分组名称"): one name typed into edit 1069; with the part
// caption flag set its caption is text 61539 "新配件名称". The opener reads m_strName after
// IDOK.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class QLineEdit;

class CNewGroupDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 181;
    static constexpr int NameEdit = 1069;

    explicit CNewGroupDlg(QWidget *parent = nullptr);

    QString m_strName;
    bool m_bPartCaption = false;

protected:
    bool OnInitDialog() override;

private:
    QLineEdit *m_edit;
};
