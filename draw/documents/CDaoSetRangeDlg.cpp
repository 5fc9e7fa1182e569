#include "CDaoSetRangeDlg.h"

CDaoSetRangeDlg::CDaoSetRangeDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("设定页面区域"));
    resize(360, 240);
}
