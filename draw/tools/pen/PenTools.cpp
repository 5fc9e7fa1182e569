#include "PenTools.h"

#include "CZqCrossPtPaiLieTool.h"
#include "CZqPenAdjustTool.h"
#include "CZqPenAngleTransferTool.h"
#include "CZqPenChamferTool.h"
#include "CZqPenConstructTool.h"
#include "CZqPenCornerRoundTool.h"
#include "CZqPenCurveJoinTool.h"
#include "CZqPenEllipseTool.h"
#include "CZqPenFrameTool.h"
#include "CZqPenLineTool.h"
#include "CZqPenPreviewTool.h"
#include "CZqPenSegmentSplitTool.h"
#include "CZqPenStraightenTool.h"
#include "CZqPenStretchTool.h"

namespace PenTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqPenLineTool>(QStringLiteral("CZqPenLineTool"));
    makers.Add<CZqPenFrameTool>(QStringLiteral("CZqPenFrameTool"));
    makers.Add<CZqPenCornerRoundTool>(QStringLiteral("CZqPenCornerRoundTool"));
    makers.Add<CZqPenEllipseTool>(QStringLiteral("CZqPenEllipseTool"));
    makers.Add<CZqPenAngleTransferTool>(QStringLiteral("CZqPenAngleTransferTool"));
    makers.Add<CZqPenConstructTool>(QStringLiteral("CZqPenConstructTool"));
    makers.Add<CZqPenChamferTool>(QStringLiteral("CZqPenChamferTool"));
    makers.Add<CZqCrossPtPaiLieTool>(QStringLiteral("CZqCrossPtPaiLieTool"));
    makers.Add<CZqPenCurveJoinTool>(QStringLiteral("CZqPenCurveJoinTool"));
    makers.Add<CZqPenPreviewTool>(QStringLiteral("CZqPenPreviewTool"));
    makers.Add<CZqPenStretchTool>(QStringLiteral("CZqPenStretchTool"));
    makers.Add<CZqPenStraightenTool>(QStringLiteral("CZqPenStraightenTool"));
    makers.Add<CZqPenSegmentSplitTool>(QStringLiteral("CZqPenSegmentSplitTool"));
    makers.Add<CZqPenAdjustTool>(QStringLiteral("CZqPenAdjustTool"));
}

} // namespace PenTools
