#include "EditTools.h"

#include "CZqCPTiquTool.h"
#include "CZqCaiKaiTool.h"
#include "CZqCrossPointTool.h"
#include "CZqCurveBreakTool.h"
#include "CZqDigRegionTool.h"
#include "CZqEntityMirrorTool.h"
#include "CZqEntityMoveTool.h"
#include "CZqEntityRotateTool.h"
#include "CZqEntitySymmetryTool.h"
#include "CZqFreeDrawTool.h"
#include "CZqHVAlignTool.h"
#include "CZqPingJieTool.h"
#include "CZqPtMoveTool.h"
#include "CZqScaleTool.h"
#include "CZqSymModifyTool.h"
#include "CZqSystemDelTool.h"

namespace EditTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqCPTiquTool>(QStringLiteral("CZqCPTiquTool"));
    makers.Add<CZqCaiKaiTool>(QStringLiteral("CZqCaiKaiTool"));
    makers.Add<CZqCrossPointTool>(QStringLiteral("CZqCrossPointTool"));
    makers.Add<CZqCurveBreakTool>(QStringLiteral("CZqCurveBreakTool"));
    makers.Add<CZqDigRegionTool>(QStringLiteral("CZqDigRegionTool"));
    makers.Add<CZqEntityMirrorTool>(QStringLiteral("CZqEntityMirrorTool"));
    makers.Add<CZqEntityMoveTool>(QStringLiteral("CZqEntityMoveTool"));
    makers.Add<CZqEntityRotateTool>(QStringLiteral("CZqEntityRotateTool"));
    makers.Add<CZqEntitySymmetryTool>(QStringLiteral("CZqEntitySymmetryTool"));
    makers.Add<CZqFreeDrawTool>(QStringLiteral("CZqFreeDrawTool"));
    makers.Add<CZqHVAlignTool>(QStringLiteral("CZqHVAlignTool"));
    makers.Add<CZqPingJieTool>(QStringLiteral("CZqPingJieTool"));
    makers.Add<CZqPtMoveTool>(QStringLiteral("CZqPtMoveTool"));
    makers.Add<CZqScaleTool>(QStringLiteral("CZqScaleTool"));
    makers.Add<CZqSymModifyTool>(QStringLiteral("CZqSymModifyTool"));
    makers.AddTraced<CZqSystemDelTool>(QStringLiteral("CZqSystemDelTool"));
}

} // namespace EditTools
