#include "CArrangeSheet.h"

#include "CDaoNewFile.h"
#include "CTemplateArrangeDlg.h"

#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"

CArrangeSheet::CArrangeSheet(QWidget *parent)
    : CTaskSheet(AfxStrToUniCodeStr(IDS_NEW_FILE_SHEET), parent), m_newFilePage(new CDaoNewFile),
      m_templatePage(new CTemplateArrangeDlg)
{
    AddPage(m_newFilePage);
    AddPage(m_templatePage);
}

void CArrangeSheet::RunPageStep(int page)
{
    if (page == TemplateTaskPage)
        m_templatePage->CreateTaskDocuments();
}
