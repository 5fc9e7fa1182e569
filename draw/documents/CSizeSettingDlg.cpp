#include "CSizeSettingDlg.h"

CSizeSettingDlg::CSizeSettingDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("尺寸设置"));
    resize(360, 240);
}
