/*
 * Binds the shared type-name box to the category template and looks the root up again at each
 * confirm to use as parent.
 */
#include "CNewCategoryDlg.h"

#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/DrawStrings.h"

CNewCategoryDlg::CNewCategoryDlg()
    : CNormalTypeNameDlg(TemplateId, QStringLiteral("新增分类"), QStringLiteral("分类名称:"),
                         IDS_CATEGORY_NAME_TAKEN)
{
}

QString CNewCategoryDlg::RootKey()
{
    return theApp.m_dataSet.GetCurStrFieldVal(
        QStringLiteral("SELECT MID FROM JqNormalType WHERE COALESCE(PreMID, '') = '' AND cTypeName = ?"),
        QStringLiteral("MID"), SqlParameters(QVariantList{QString::fromUtf8(RootName)}));
}

bool CNewCategoryDlg::FindParent(QString *parentKey) const
{
    *parentKey = RootKey();
    // An empty key would otherwise be tested and inserted as a top node.
    return !parentKey->isEmpty();
}
