/*
 * Stores a page's title and section number and runs its OnInitDialog once, on the first Create.
 */
#include "CTaskSheetPage.h"

CTaskSheetPage::CTaskSheetPage(int templateId, const QString &caption, QWidget *parent)
    : QWidget(parent), m_strSection(QString::number(templateId))
{
    setWindowTitle(caption);
}

void CTaskSheetPage::Create()
{
    if (m_initialised)
        return;
    // Set before the call, so a Create reached from within OnInitDialog returns at once.
    m_initialised = true;
    OnInitDialog();
}
