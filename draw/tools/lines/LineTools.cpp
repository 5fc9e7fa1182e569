#include "LineTools.h"

#include "CZqArrowTool.h"
#include "CZqBasicFillTool.h"

namespace LineTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqBasicFillTool>(QStringLiteral("CZqBasicFillTool"));
    makers.Add<CZqArrowTool>(QStringLiteral("CZqArrowTool"));
}

} // namespace LineTools
