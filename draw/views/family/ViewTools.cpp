#include "ViewTools.h"

#include "CZqDisplayMatMessageTool.h"
#include "CZqFangDaTool.h"
#include "CZqFullTool.h"
#include "CZqLineColorAdjustTool.h"
#include "CZqMarkKouJuTool.h"
#include "CZqMoveTool.h"
#include "CZqSelectTool.h"
#include "CZqSignPtDelTool.h"
#include "CZqSuoXiaoTool.h"
#include "CZqTuXingPenTool.h"

namespace ViewTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqSelectTool>(QStringLiteral("CZqSelectTool"));
    makers.Add<CZqFangDaTool>(QStringLiteral("CZqFangDaTool"));
    makers.Add<CZqSuoXiaoTool>(QStringLiteral("CZqSuoXiaoTool"));
    makers.Add<CZqFullTool>(QStringLiteral("CZqFullTool"));
    makers.Add<CZqMoveTool>(QStringLiteral("CZqMoveTool"));
    makers.Add<CZqDisplayMatMessageTool>(QStringLiteral("CZqDisplayMatMessageTool"));
    makers.Add<CZqLineColorAdjustTool>(QStringLiteral("CZqLineColorAdjustTool"));
    makers.Add<CZqSignPtDelTool>(QStringLiteral("CZqSignPtDelTool"));
    makers.Add<CZqMarkKouJuTool>(QStringLiteral("CZqMarkKouJuTool"));
    makers.Add<CZqTuXingPenTool>(QStringLiteral("CZqTuXingPenTool"));
    // The tool object base itself: the free pen's plain member, which only cancels.
    makers.Add<CZqToolObject>(QStringLiteral("CZqToolObject"));
}

} // namespace ViewTools
