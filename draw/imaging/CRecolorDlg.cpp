#include "CRecolorDlg.h"

CRecolorDlg::CRecolorDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("面料换色"));
    resize(360, 240);
}
