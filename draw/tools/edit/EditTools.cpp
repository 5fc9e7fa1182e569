/*
 * Registers the geometry editing tools with a ToolMakers, each as a class paired with its name as
 * a string. The braces after the name hold a number and, for some tools, a short phrase on what
 * the tool does to the drawing.
 */
#include "EditTools.h"

#include "CZqCPTiquTool.h"
#include "CZqCaiKaiTool.h"
#include "CZqCrossPointTool.h"
#include "CZqCurveBreakTool.h"
#include "CZqDigRegionTool.h"
#include "CZqEntityMirrorTool.h"
#include "CZqEntityMoveTool.h"
#include "CZqEntityRotateTool.h"
#include "CZqEntitySymmetryTool.h"
#include "CZqFreeDrawTool.h"
#include "CZqHVAlignTool.h"
#include "CZqPingJieTool.h"
#include "CZqPtMoveTool.h"
#include "CZqScaleTool.h"
#include "CZqSymModifyTool.h"
#include "CZqSystemDelTool.h"

namespace EditTools {

// The name string is written out by hand and not derived from the template argument, so renaming a
// class means deciding on both.
void RegisterTools(ToolMakers &makers)
{
    // This number is given again for CZqDigRegionTool below, so the number does not identify a
    // tool; the name does.
    makers.Add<CZqCPTiquTool>(QStringLiteral("CZqCPTiquTool"), {11127});
    makers.Add<CZqCaiKaiTool>(QStringLiteral("CZqCaiKaiTool"), {11128});
    makers.Add<CZqCrossPointTool>(QStringLiteral("CZqCrossPointTool"),
                                  {11126, "trims or extends curves to a crossing"});
    makers.Add<CZqCurveBreakTool>(QStringLiteral("CZqCurveBreakTool"),
                                  {11116, "splits a curve where it lies"});
    makers.Add<CZqDigRegionTool>(QStringLiteral("CZqDigRegionTool"), {11127});
    makers.Add<CZqEntityMirrorTool>(QStringLiteral("CZqEntityMirrorTool"), {11123});
    makers.Add<CZqEntityMoveTool>(QStringLiteral("CZqEntityMoveTool"), {11121, "moves what is there"});
    makers.Add<CZqEntityRotateTool>(QStringLiteral("CZqEntityRotateTool"), {11131, "turns what is there"});
    makers.Add<CZqEntitySymmetryTool>(QStringLiteral("CZqEntitySymmetryTool"), {11122});
    makers.Add<CZqFreeDrawTool>(QStringLiteral("CZqFreeDrawTool"), {-1});
    makers.Add<CZqHVAlignTool>(QStringLiteral("CZqHVAlignTool"), {11149, "turns what is there"});
    makers.Add<CZqPingJieTool>(QStringLiteral("CZqPingJieTool"), {11117, "moves and scales what is there"});
    makers.Add<CZqPtMoveTool>(QStringLiteral("CZqPtMoveTool"), {11190, "moves curve ends"});
    makers.Add<CZqScaleTool>(QStringLiteral("CZqScaleTool"), {11201, "stretches what is there"});
    makers.Add<CZqSymModifyTool>(QStringLiteral("CZqSymModifyTool"), {11188});
    // The one tool added through AddTraced and not Add; keep that difference when entries are
    // moved or copied.
    makers.AddTraced<CZqSystemDelTool>(QStringLiteral("CZqSystemDelTool"), {11164, "deletes"});
}

} // namespace EditTools
