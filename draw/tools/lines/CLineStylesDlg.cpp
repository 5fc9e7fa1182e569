#include "CLineStylesDlg.h"

#include "libs/sqldb/AfxTexts.h"

CLineStylesDlg::CLineStylesDlg() : CBCGPBaseLanguageDlg(TemplateId, nullptr)
{
    const QString title = AfxStrToUniCodeStr(TitleText);
    setWindowTitle(title.isEmpty() ? QStringLiteral("线属性定义") : title);
    resize(260, 180);
}
