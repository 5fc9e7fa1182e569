#include "CEffectFillDlg.h"

#include "libs/sqldb/AfxTexts.h"

CEffectFillDlg::CEffectFillDlg() : CBCGPBaseLanguageDlg(TemplateId, nullptr)
{
    const QString title = AfxStrToUniCodeStr(TitleText);
    setWindowTitle(title.isEmpty() ? QStringLiteral("效果填充") : title);
    resize(260, 180);
}
