#include "CAddNewMatDlg.h"

#include "libs/sqldb/CSQLDataSetBase.h"

CAddNewMatDlg::CAddNewMatDlg() : CBCGPBaseLanguageDlg(TemplateId, nullptr)
{
    setWindowTitle(QStringLiteral("新增物料"));
}

int CAddNewMatDlg::DoModal()
{
    Create();
    return ClassRunner<CAddNewMatDlg>::Get() ? ClassRunner<CAddNewMatDlg>::Get()(*this) : ResultCancel;
}

bool CAddNewMatDlg::LoadMaterial(CSQLDataSetBase &data, const QString &materialKey)
{
    if (!data.ExecSql(
            QStringLiteral("SELECT cMaterialNo, cMaterialName, cUnit, cBigType, cMiddleType, cSmallType, "
                           "cColorNo, cColor FROM JqMaterial WHERE MID = ?"),
            SqlParameters(QVariantList{materialKey})))
        return false;
    m_strMaterialMID = materialKey;
    m_strMaterialNo = data.GetFieldValue(QStringLiteral("cMaterialNo"));
    m_strMaterialName = data.GetFieldValue(QStringLiteral("cMaterialName"));
    m_strUnit = data.GetFieldValue(QStringLiteral("cUnit"));
    m_strBigType = data.GetFieldValue(QStringLiteral("cBigType"));
    m_strMiddleType = data.GetFieldValue(QStringLiteral("cMiddleType"));
    m_strSmallType = data.GetFieldValue(QStringLiteral("cSmallType"));
    m_strColorNo = data.GetFieldValue(QStringLiteral("cColorNo"));
    m_strColor = data.GetFieldValue(QStringLiteral("cColor"));
    return true;
}
