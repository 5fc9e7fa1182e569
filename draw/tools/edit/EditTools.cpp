#include "EditTools.h"

#include "CZqEntityMoveTool.h"

namespace EditTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqEntityMoveTool>(QStringLiteral("CZqEntityMoveTool"));
}

} // namespace EditTools
