#include "SewingTools.h"

#include "CQoBaseView.h"
#include "CZqBoLangXianTool.h"
#include "CZqCurvePickTool.h"
#include "CZqDaKongTool.h"
#include "CZqDaZaoTool.h"
#include "CZqHuaWeiTool.h"
#include "CZqHuaYangXTool.h"
#include "CZqJiMingXianTool.h"
#include "CZqJiaFengTool.h"
#include "CZqLSHGongjuTool.h"
#include "CZqLianChuangDrawTool.h"
#include "CZqRefreshJMXTool.h"
#include "CZqSewLineTypeTool.h"
#include "CZqSewMarkTool.h"
#include "CZqZhNTixingTool.h"
#include "CZqZipSewTool.h"
#include "PunchHoleSettings.h"

namespace SewingTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqZipSewTool>(QLatin1String(CQoBaseView::kZipSewToolClass));
    makers.Add<CZqJiMingXianTool>(QStringLiteral("CZqJiMingXianTool"));
    makers.Add<CZqRefreshJMXTool>(QStringLiteral("CZqRefreshJMXTool"));
    makers.Add<CZqJiaFengTool>(QStringLiteral("CZqJiaFengTool"));
    makers.Add<CZqLSHGongjuTool>(QStringLiteral("CZqLSHGongjuTool"));
    makers.Add<CZqZhNTixingTool>(QStringLiteral("CZqZhNTixingTool"));
    makers.Add<CZqCurvePickTool>(QStringLiteral("CZqCurvePickTool"));
    makers.Add<CZqBoLangXianTool>(QStringLiteral("CZqBoLangXianTool"));
    makers.Add<CZqDaZaoTool>(QStringLiteral("CZqDaZaoTool"));
    makers.Add<CZqLianChuangDrawTool>(QStringLiteral("CZqLianChuangDrawTool"));
    makers.Add<CZqSewMarkTool>(QStringLiteral("CZqSewMarkTool"));
    makers.Add<CZqHuaWeiTool>(QStringLiteral("CZqHuaWeiTool"));
    makers.Add<CZqDaKongTool>(QStringLiteral("CZqDaKongTool"));
    makers.Add<CZqSewLineTypeTool>(QStringLiteral("CZqSewLineTypeTool"));
    makers.Add<CZqHuaYangXTool>(QStringLiteral("CZqHuaYangXTool"));
    makers.AddSettings<PunchHoleSettings>(&LoadPunchHoleSettings, &SavePunchHoleSettings);
}

} // namespace SewingTools
