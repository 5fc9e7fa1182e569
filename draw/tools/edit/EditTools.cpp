#include "EditTools.h"

#include "CZqCaiKaiTool.h"
#include "CZqCurveBreakTool.h"
#include "CZqEntityMoveTool.h"
#include "CZqPtMoveTool.h"
#include "CZqScaleTool.h"

namespace EditTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqCaiKaiTool>(QStringLiteral("CZqCaiKaiTool"));
    makers.Add<CZqCurveBreakTool>(QStringLiteral("CZqCurveBreakTool"));
    makers.Add<CZqEntityMoveTool>(QStringLiteral("CZqEntityMoveTool"));
    makers.Add<CZqPtMoveTool>(QStringLiteral("CZqPtMoveTool"));
    makers.Add<CZqScaleTool>(QStringLiteral("CZqScaleTool"));
}

} // namespace EditTools
