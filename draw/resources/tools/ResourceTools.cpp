#include "ResourceTools.h"

#include "CZqPartLoadTool.h"

namespace ResourceTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqPartLoadTool>(QStringLiteral("CZqPartLoadTool"));
}

} // namespace ResourceTools
