#include "LineTools.h"

#include "CZqArrowTool.h"
#include "CZqBasicFillTool.h"
#include "CZqLabelTool.h"

namespace LineTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqBasicFillTool>(QStringLiteral("CZqBasicFillTool"));
    makers.Add<CZqArrowTool>(QStringLiteral("CZqArrowTool"));
    makers.Add<CZqLabelTool>(QStringLiteral("CZqLabelTool"));
}

} // namespace LineTools
