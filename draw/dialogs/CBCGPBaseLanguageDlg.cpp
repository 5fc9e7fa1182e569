/*
 * Fetches a dialog's texts from the language section named by m_strDlgId, before a derived dialog
 * continues its own initialisation.
 */
#include "CBCGPBaseLanguageDlg.h"

#include "DialogLanguage.h"

CBCGPBaseLanguageDlg::CBCGPBaseLanguageDlg(int templateId, QWidget *parent)
    : CNumberedDialog(templateId, parent)
{
}

bool CBCGPBaseLanguageDlg::OnInitDialog()
{
    LoadLanguageTexts();
    return true;
}

void CBCGPBaseLanguageDlg::LoadLanguageTexts()
{
    LoadDialogLanguageTexts(*this, m_strDlgId);
}
