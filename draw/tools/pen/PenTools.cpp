#include "PenTools.h"

#include "CZqPenFrameTool.h"
#include "CZqPenLineTool.h"

namespace PenTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqPenLineTool>(QStringLiteral("CZqPenLineTool"));
    makers.Add<CZqPenFrameTool>(QStringLiteral("CZqPenFrameTool"));
}

} // namespace PenTools
