#include "PenTools.h"

#include "CZqCrossPtPaiLieTool.h"
#include "CZqPenAngleTransferTool.h"
#include "CZqPenChamferTool.h"
#include "CZqPenConstructTool.h"
#include "CZqPenCornerRoundTool.h"
#include "CZqPenEllipseTool.h"
#include "CZqPenFrameTool.h"
#include "CZqPenLineTool.h"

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
}

} // namespace PenTools
