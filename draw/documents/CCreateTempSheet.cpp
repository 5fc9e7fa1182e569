#include "CCreateTempSheet.h"

#include "CSelectTemplateDlg.h"

#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

CCreateTempSheet::CCreateTempSheet(QWidget *parent)
    : CTaskSheet(AfxStrToUniCodeStr(IDS_NEW_TEMPLATE_SHEET), parent), m_selectPage(new CSelectTemplateDlg)
{
    AddPage(m_selectPage);
}

int CCreateTempSheet::Run()
{
    const int result = DoModal();
    if (result == IDOK && m_nPageKind == SelectTemplatePage)
        m_selectPage->CreateTaskDocuments();
    return result;
}
