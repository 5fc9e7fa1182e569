#include "SewingTools.h"

#include "CQoBaseView.h"
#include "CZqJiMingXianTool.h"
#include "CZqJiaFengTool.h"
#include "CZqLSHGongjuTool.h"
#include "CZqRefreshJMXTool.h"
#include "CZqZhNTixingTool.h"
#include "CZqZipSewTool.h"

namespace SewingTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqZipSewTool>(QLatin1String(CQoBaseView::kZipSewToolClass));
    makers.Add<CZqJiMingXianTool>(QStringLiteral("CZqJiMingXianTool"));
    makers.Add<CZqRefreshJMXTool>(QStringLiteral("CZqRefreshJMXTool"));
    makers.Add<CZqJiaFengTool>(QStringLiteral("CZqJiaFengTool"));
    makers.Add<CZqLSHGongjuTool>(QStringLiteral("CZqLSHGongjuTool"));
    makers.Add<CZqZhNTixingTool>(QStringLiteral("CZqZhNTixingTool"));
}

} // namespace SewingTools
