#include "CPantoneCardDlg.h"

CPantoneCardDlg::CPantoneCardDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("PANTONE色卡"));
    resize(360, 240);
}
