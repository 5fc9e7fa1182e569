/*
 * Registers the part-load and part-save tools under their class names, each with its number, the
 * latter also with a text.
 */
#include "ResourceTools.h"

#include "CZqPartLoadTool.h"
#include "CZqPartSaveTool.h"

namespace ResourceTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqPartLoadTool>(QStringLiteral("CZqPartLoadTool"), {11170});
    makers.Add<CZqPartSaveTool>(QStringLiteral("CZqPartSaveTool"),
                                {11169, "files the selection in the part library"});
}

} // namespace ResourceTools
