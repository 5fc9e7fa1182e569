#include "CDaoBrightDlg.h"

CDaoBrightDlg::CDaoBrightDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("色相/明度/饱和度"));
    resize(360, 240);
}
