#include "CBlackWhiteDlg.h"

CBlackWhiteDlg::CBlackWhiteDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("图像黑白调整"));
    resize(360, 240);
}
