// The style series dialog (965 "新增系列"): a series under its category, or a new name for
// one; without a category key its name is tested against the top nodes.
#pragma once

#include "CNormalTypeNameDlg.h"

class CNewSeriesDlg : public CNormalTypeNameDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 965;

    CNewSeriesDlg();

    // The category the series belongs to.
    QString m_strParentMID;

protected:
    bool FindParent(QString *parentKey) const override;
};
