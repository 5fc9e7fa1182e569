/*
 * Shows the two-page sheet and, after OK, hands over to the page that was active last.
 */
#include "CCreateTempSheet.h"

#include "CCreateTemplateDlg.h"
#include "CSelectTemplateDlg.h"

#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

CCreateTempSheet::CCreateTempSheet(CSketchloomApp &app, QWidget *parent)
    : CTaskSheet(AfxStrToUniCodeStr(IDS_NEW_TEMPLATE_SHEET), parent),
      m_createPage(new CCreateTemplateDlg(app)), m_selectPage(new CSelectTemplateDlg)
{
    m_nPageKind = CreateTemplatePage;
    AddPage(m_createPage);
    AddPage(m_selectPage);
}

int CCreateTempSheet::Run()
{
    const int result = DoModal();
    if (result != IDOK)
        return result;
    if (m_nPageKind == CreateTemplatePage)
        m_createPage->CreateTemplate();
    else if (m_nPageKind == SelectTemplatePage)
        m_selectPage->CreateTaskDocuments();
    // Still IDOK when the page's step stopped early, for example on an empty template number,
    // since no outcome of the step is looked at.
    return result;
}
