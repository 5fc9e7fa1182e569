#include "ResourceTools.h"

#include "CZqPartLoadTool.h"
#include "CZqPartSaveTool.h"

namespace ResourceTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqPartLoadTool>(QStringLiteral("CZqPartLoadTool"));
    makers.Add<CZqPartSaveTool>(QStringLiteral("CZqPartSaveTool"));
}

} // namespace ResourceTools
