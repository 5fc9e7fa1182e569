#include "SewingTools.h"

#include "CQoBaseView.h"
#include "CZqLSHGongjuTool.h"
#include "CZqZhNTixingTool.h"
#include "CZqZipSewTool.h"

namespace SewingTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqZipSewTool>(QLatin1String(CQoBaseView::kZipSewToolClass));
    makers.Add<CZqLSHGongjuTool>(QStringLiteral("CZqLSHGongjuTool"));
    makers.Add<CZqZhNTixingTool>(QStringLiteral("CZqZhNTixingTool"));
}

} // namespace SewingTools
