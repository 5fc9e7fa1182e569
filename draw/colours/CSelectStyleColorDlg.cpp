#include "CSelectStyleColorDlg.h"

CSelectStyleColorDlg::CSelectStyleColorDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("配色新增"));
    resize(360, 240);
}
