#include "CStandardColorDlg.h"

CStandardColorDlg::CStandardColorDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("标准颜色"));
    resize(360, 240);
}
