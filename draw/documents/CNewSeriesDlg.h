// The style sub-category dialog (965): a sub-category under its category, or a new name for one.
#pragma once

#include "CNormalTypeNameDlg.h"

class CNewSeriesDlg : public CNormalTypeNameDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 965;

    CNewSeriesDlg();

    // The category a new sub-category goes under.
    QString m_strParentKey;

protected:
    QString ParentKey() const override { return m_strParentKey; }
};
