#include "CSaveStyleTemplateDlg.h"

#include "libs/sqldb/MessageBoxTypes.h"

CSaveStyleTemplateDlg::CSaveStyleTemplateDlg(QWidget *, const CZqPartDatas &part) : m_part(part) {}

int CSaveStyleTemplateDlg::DoModal()
{
    return IDCANCEL;
}
