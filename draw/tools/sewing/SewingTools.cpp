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
    makers.Add<CZqZipSewTool>(QLatin1String(CQoBaseView::kZipSewToolClass),
                              {11185, "lays a piece against another"});
    makers.Add<CZqJiMingXianTool>(QStringLiteral("CZqJiMingXianTool"), {11102});
    makers.Add<CZqRefreshJMXTool>(QStringLiteral("CZqRefreshJMXTool"),
                                  {11162, "rebuilds topstitch lines that are there"});
    makers.Add<CZqJiaFengTool>(QStringLiteral("CZqJiaFengTool"),
                               {11129, "lays pieces on each other and reshapes their seams"});
    makers.Add<CZqLSHGongjuTool>(QStringLiteral("CZqLSHGongjuTool"), {11106, "stretches what is there"});
    makers.Add<CZqZhNTixingTool>(QStringLiteral("CZqZhNTixingTool"), {11100});
    makers.Add<CZqCurvePickTool>(QStringLiteral("CZqCurvePickTool"), {11101, "selects"});
    makers.Add<CZqBoLangXianTool>(QStringLiteral("CZqBoLangXianTool"), {11103});
    makers.Add<CZqDaZaoTool>(QStringLiteral("CZqDaZaoTool"), {11207});
    makers.Add<CZqLianChuangDrawTool>(QStringLiteral("CZqLianChuangDrawTool"), {11139});
    makers.Add<CZqSewMarkTool>(QStringLiteral("CZqSewMarkTool"), {11092});
    makers.Add<CZqHuaWeiTool>(QStringLiteral("CZqHuaWeiTool"), {11189});
    makers.Add<CZqDaKongTool>(QStringLiteral("CZqDaKongTool"), {11120});
    makers.Add<CZqSewLineTypeTool>(QStringLiteral("CZqSewLineTypeTool"), {11115});
    makers.Add<CZqHuaYangXTool>(QStringLiteral("CZqHuaYangXTool"), {11092});
    makers.AddSettings<PunchHoleSettings>(&LoadPunchHoleSettings, &SavePunchHoleSettings);
}

} // namespace SewingTools
