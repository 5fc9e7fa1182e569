/*
 * Supplies the shared type-name box with the series texts and the parent key held in
 * m_strParentMID.
 */
#include "CNewSeriesDlg.h"

#include "draw/shell/DrawStrings.h"

CNewSeriesDlg::CNewSeriesDlg()
    : CNormalTypeNameDlg(TemplateId, QStringLiteral("新增系列"), QStringLiteral("系列名称:"),
                         IDS_SERIES_NAME_TAKEN)
{
}

bool CNewSeriesDlg::FindParent(QString *parentKey) const
{
    *parentKey = m_strParentMID;
    return true;
}
