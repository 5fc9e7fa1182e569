#include "LineTools.h"

#include "CZqBasicFillTool.h"

namespace LineTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqBasicFillTool>(QStringLiteral("CZqBasicFillTool"));
}

} // namespace LineTools
