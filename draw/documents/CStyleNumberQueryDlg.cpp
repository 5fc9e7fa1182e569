/*
 * Sets up a bare titled window, runs it or the installed runner, and turns a rejection into
 * ResultCancel.
 */
#include "CStyleNumberQueryDlg.h"

CStyleNumberQueryDlg::CStyleNumberQueryDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("款号查询"));
    resize(360, 240);
}

int CStyleNumberQueryDlg::DoModal()
{
    Create();
    return Runner::Get() ? Runner::Get()(*this) : CBCGPBaseLanguageDlg::DoModal();
}

void CStyleNumberQueryDlg::reject()
{
    done(ResultCancel);
}
