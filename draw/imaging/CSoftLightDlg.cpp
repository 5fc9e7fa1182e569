#include "CSoftLightDlg.h"

CSoftLightDlg::CSoftLightDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("柔光效果"));
    resize(360, 240);
}
