/*
 * Builds the three-tab sheet and carries out the creation step that belongs to a page number.
 */
#include "CArrangeSheet.h"

#include "CDaoNewFile.h"
#include "CDesArrangeDlg.h"
#include "CTemplateArrangeDlg.h"

#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"

CArrangeSheet::CArrangeSheet(CSketchloomApp &app, QWidget *parent)
    : CTaskSheet(AfxStrToUniCodeStr(IDS_NEW_FILE_SHEET), parent), m_newFilePage(new CDaoNewFile(app)),
      m_styleTaskPage(new CDesArrangeDlg(app)), m_templatePage(new CTemplateArrangeDlg)
{
    // Page numbers are not tab positions: the new-file page is the first tab but has number 2.
    m_nPageKind = NewFilePage;
    AddPage(m_newFilePage);
    AddPage(m_styleTaskPage);
    AddPage(m_templatePage);
}

// A number outside the three pages does nothing.
void CArrangeSheet::RunPageStep(int page)
{
    switch (page) {
    case StyleTaskPage:
        m_styleTaskPage->CreateStyleTask();
        break;
    case TemplateTaskPage:
        m_templatePage->CreateTaskDocuments();
        break;
    case NewFilePage:
        m_newFilePage->CreateChosenKind();
        m_newFilePage->ApplyPageFrame();
        break;
    default:
        break;
    }
}
