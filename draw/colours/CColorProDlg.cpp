#include "CColorProDlg.h"

CColorProDlg::CColorProDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("配色方案"));
    resize(360, 240);
}
