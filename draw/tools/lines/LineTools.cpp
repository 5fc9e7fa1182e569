/*
 * Fills the registry it is given with the makers of the line, fill and label tools, each under its
 * class name. Most lines pair a class with a number and sometimes a short text; the last two take
 * entries that the label tool builds itself. A new tool needs its header above, since the
 * templates name the class, and a line in RegisterTools.
 */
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
    // The string repeats the template argument by hand and the compiler does not compare the two,
    // so a renamed class has to be changed in both places. The value -1 is shared by many tools
    // and cannot tell them apart, while each positive number occurs once in this list.
    makers.Add<CZqBasicFillTool>(QStringLiteral("CZqBasicFillTool"), {-1});
    makers.Add<CZqArrowTool>(QStringLiteral("CZqArrowTool"), {11196});
    makers.Add<CZqLabelTool>(QStringLiteral("CZqLabelTool"), {11118});
    makers.Add<CZqFillAreaDelTool>(QStringLiteral("CZqFillAreaDelTool"), {11203, "deletes"});
    makers.Add<CZqLinearFillTool>(QStringLiteral("CZqLinearFillTool"), {-1});
    makers.Add<CZqParalTool>(QStringLiteral("CZqParalTool"), {11115});
    makers.Add<CZqLineZhenLieTool>(QStringLiteral("CZqLineZhenLieTool"), {11200});
    makers.Add<CZqTextureFillTool>(QStringLiteral("CZqTextureFillTool"), {-1});
    makers.Add<CZqDesaltTool>(QStringLiteral("CZqDesaltTool"),
                              {-1, "lightens the pixels of a placed picture"});
    makers.Add<CZqMarkMatTool>(QStringLiteral("CZqMarkMatTool"), {11092});
    // This is the one tool that goes in through AddTraced instead of Add, so keep that when lines
    // are moved or copied.
    makers.AddTraced<CZqElementRoomTool>(QStringLiteral("CZqElementRoomTool"), {-1});
    makers.Add<CZqMandiTool>(QStringLiteral("CZqMandiTool"), {-1});
    makers.Add<CZqArtPenTool>(QStringLiteral("CZqArtPenTool"), {-1});
    makers.Add<CZqSingleLabelTool>(QStringLiteral("CZqSingleLabelTool"), {-1});
    makers.Add<CZqMultiLabelTool>(QStringLiteral("CZqMultiLabelTool"), {-1});
    makers.Add<CZqLineLabelTool>(QStringLiteral("CZqLineLabelTool"), {-1});
    makers.Add<CZqLabelBoundTool>(QStringLiteral("CZqLabelBoundTool"), {-1, "resizes a label's frame"});
    makers.Add<CZqLinePropertyTool>(QStringLiteral("CZqLinePropertyTool"),
                                    {11142, "sets the line definition of the selected curves"});
    makers.Add<CZqLinePropertyDelTool>(QStringLiteral("CZqLinePropertyDelTool"),
                                       {11163, "resets the line definition of the selected curves"});
    makers.Add<CZqLineCaoTool>(QStringLiteral("CZqLineCaoTool"), {11194});
    // These two come on top of the plain CZqLabelTool line above; their names and details are set
    // in CZqLabelTool, so changes to them belong there.
    makers.AddEntry(CZqLabelTool::FreeTextEntry());
    makers.AddEntry(CZqLabelTool::ObjectLabelEntry());
}

} // namespace LineTools
