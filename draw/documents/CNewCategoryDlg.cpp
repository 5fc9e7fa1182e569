#include "CNewCategoryDlg.h"

#include "draw/shell/CSketchloomApp.h"

CNewCategoryDlg::CNewCategoryDlg() : CNormalTypeNameDlg(TemplateId, QStringLiteral("款式分类")) {}

QString CNewCategoryDlg::RootKey()
{
    return theApp.m_dataSet.GetCurStrFieldVal(
        QStringLiteral("SELECT MID FROM JqNormalType WHERE COALESCE(PreMID, '') = '' AND cTypeName = ?"),
        QStringLiteral("MID"), SqlParameters(QVariantList{QString::fromUtf8(RootName)}));
}
