/*
 * Enters the framework's tool classes in the caller's tool makers, each under a name and with a
 * number, and most with a short text on what the tool does. It keeps no state of its own;
 * everything goes into the object passed in.
 */
#include "ViewTools.h"

#include "CZqDisplayMatMessageTool.h"
#include "CZqFangDaTool.h"
#include "CZqFullTool.h"
#include "CZqLineColorAdjustTool.h"
#include "CZqMarkKouJuTool.h"
#include "CZqMoveTool.h"
#include "CZqSelectTool.h"
#include "CZqSignPtDelTool.h"
#include "CZqSuoXiaoTool.h"
#include "CZqTuXingPenTool.h"

namespace ViewTools {

void RegisterTools(ToolMakers &makers)
{
    // The template argument picks the class and the string is its name; the compiler does not
    // compare them, so renaming a class means changing both.
    makers.Add<CZqSelectTool>(QStringLiteral("CZqSelectTool"), {11093, "selects"});
    makers.Add<CZqFangDaTool>(QStringLiteral("CZqFangDaTool"), {11158, "zooms the view"});
    makers.Add<CZqSuoXiaoTool>(QStringLiteral("CZqSuoXiaoTool"), {11159, "zooms the view"});
    makers.Add<CZqFullTool>(QStringLiteral("CZqFullTool"), {11160, "fits the view"});
    makers.Add<CZqMoveTool>(QStringLiteral("CZqMoveTool"), {11161, "pans the view"});
    makers.Add<CZqDisplayMatMessageTool>(QStringLiteral("CZqDisplayMatMessageTool"),
                                         {-1, "shows tip windows beside the fills"});
    makers.Add<CZqLineColorAdjustTool>(QStringLiteral("CZqLineColorAdjustTool"),
                                       {-1, "recolours the selected curves"});
    makers.Add<CZqSignPtDelTool>(QStringLiteral("CZqSignPtDelTool"), {11203, "deletes"});
    // No text is given here or for the pen below, so that part keeps its default.
    makers.Add<CZqMarkKouJuTool>(QStringLiteral("CZqMarkKouJuTool"), {-1});
    makers.Add<CZqTuXingPenTool>(QStringLiteral("CZqTuXingPenTool"), {11200});
    // The tool object base itself: the free pen's plain member, which only cancels.
    makers.Add<CZqToolObject>(QStringLiteral("CZqToolObject"),
                              {-1, "cancels a gesture (the free pen's plain member)"});
}

} // namespace ViewTools
