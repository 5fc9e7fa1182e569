#include "LineTools.h"

#include "CZqArrowTool.h"
#include "CZqArtPenTool.h"
#include "CZqBasicFillTool.h"
#include "CZqDesaltTool.h"
#include "CZqElementRoomTool.h"
#include "CZqFillAreaDelTool.h"
#include "CZqLabelBoundTool.h"
#include "CZqLabelTool.h"
#include "CZqLineCaoTool.h"
#include "CZqLineLabelTool.h"
#include "CZqLinePropertyDelTool.h"
#include "CZqLinePropertyTool.h"
#include "CZqLineZhenLieTool.h"
#include "CZqLinearFillTool.h"
#include "CZqMandiTool.h"
#include "CZqMarkMatTool.h"
#include "CZqMultiLabelTool.h"
#include "CZqParalTool.h"
#include "CZqSingleLabelTool.h"
#include "CZqTextureFillTool.h"

namespace LineTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqBasicFillTool>(QStringLiteral("CZqBasicFillTool"));
    makers.Add<CZqArrowTool>(QStringLiteral("CZqArrowTool"));
    makers.Add<CZqLabelTool>(QStringLiteral("CZqLabelTool"));
    makers.Add<CZqFillAreaDelTool>(QStringLiteral("CZqFillAreaDelTool"));
    makers.Add<CZqLinearFillTool>(QStringLiteral("CZqLinearFillTool"));
    makers.Add<CZqParalTool>(QStringLiteral("CZqParalTool"));
    makers.Add<CZqLineZhenLieTool>(QStringLiteral("CZqLineZhenLieTool"));
    makers.Add<CZqTextureFillTool>(QStringLiteral("CZqTextureFillTool"));
    makers.Add<CZqDesaltTool>(QStringLiteral("CZqDesaltTool"));
    makers.Add<CZqMarkMatTool>(QStringLiteral("CZqMarkMatTool"));
    makers.AddTraced<CZqElementRoomTool>(QStringLiteral("CZqElementRoomTool"));
    makers.Add<CZqMandiTool>(QStringLiteral("CZqMandiTool"));
    makers.Add<CZqArtPenTool>(QStringLiteral("CZqArtPenTool"));
    makers.Add<CZqSingleLabelTool>(QStringLiteral("CZqSingleLabelTool"));
    makers.Add<CZqMultiLabelTool>(QStringLiteral("CZqMultiLabelTool"));
    makers.Add<CZqLineLabelTool>(QStringLiteral("CZqLineLabelTool"));
    makers.Add<CZqLabelBoundTool>(QStringLiteral("CZqLabelBoundTool"));
    makers.Add<CZqLinePropertyTool>(QStringLiteral("CZqLinePropertyTool"));
    makers.Add<CZqLinePropertyDelTool>(QStringLiteral("CZqLinePropertyDelTool"));
    makers.Add<CZqLineCaoTool>(QStringLiteral("CZqLineCaoTool"));
}

} // namespace LineTools
