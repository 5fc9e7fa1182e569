// The style category dialog (963 "新增分类"): a category under the root type "款式", or a new
// name for one. Without the root nothing is written and the dialog stays, without a message.
#pragma once

#include "CNormalTypeNameDlg.h"

class CNewCategoryDlg : public CNormalTypeNameDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 963;
    static constexpr const char *RootName = "款式";

    CNewCategoryDlg();

    // The MID of the root type "款式"; empty when there is none.
    static QString RootKey();

protected:
    bool FindParent(QString *parentKey) const override;
};
