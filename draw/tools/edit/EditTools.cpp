#include "EditTools.h"

#include "CZqEntityMoveTool.h"
#include "CZqEntityRotateTool.h"

namespace EditTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqEntityMoveTool>(QStringLiteral("CZqEntityMoveTool"));
    makers.Add<CZqEntityRotateTool>(QStringLiteral("CZqEntityRotateTool"));
}

} // namespace EditTools
