#include "CPictureClipDlg.h"

CPictureClipDlg::CPictureClipDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("图片剪辑"));
    resize(360, 240);
}
