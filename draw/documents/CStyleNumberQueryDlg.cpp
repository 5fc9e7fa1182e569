#include "CStyleNumberQueryDlg.h"

CStyleNumberQueryDlg::CStyleNumberQueryDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("款号查询"));
    resize(360, 240);
}
