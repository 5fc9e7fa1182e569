#include "CDaoNewFile.h"

#include "CTaskSheet.h"

#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"

CDaoNewFile::CDaoNewFile(QWidget *parent) : CTaskSheetPage(TemplateId, QStringLiteral("新建文件"), parent) {}

void CDaoNewFile::OnSetActive()
{
    if (CTaskSheet *sheet = Sheet()) {
        sheet->m_nPageKind = PageKind;
        sheet->setWindowTitle(AfxStrToUniCodeStr(IDS_NEW_FILE_SHEET));
    }
}
