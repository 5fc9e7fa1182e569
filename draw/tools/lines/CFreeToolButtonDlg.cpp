#include "CFreeToolButtonDlg.h"

CFreeToolButtonDlg::CFreeToolButtonDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("快捷按钮"));
    resize(360, 240);
}
