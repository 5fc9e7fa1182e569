#include "CSelectStyleColorDlg.h"

CSelectStyleColorDlg::CSelectStyleColorDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("配色新增"));
    resize(360, 240);
}

int CSelectStyleColorDlg::DoModal()
{
    Create();
    return Runner::Get() ? Runner::Get()(*this) : CBCGPBaseLanguageDlg::DoModal();
}

void CSelectStyleColorDlg::reject()
{
    done(ResultCancel);
}
