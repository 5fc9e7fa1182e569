/*
 * Fills a ToolMakers table with the free pen's engines, so that code holding only a class name as
 * a string can have the engine made. Each Add ties a type to that string and to a braced record of
 * a number and, for some rows, a text. The closing step adds an entry that CZqFreePenView supplies
 * itself. The rows do not depend on each other here; all they share is the table passed in, which
 * the caller may also fill from elsewhere.
 */
#include "PenTools.h"

#include "CZqCrossPtPaiLieTool.h"
#include "CZqFreePenView.h"
#include "CZqPenAdjustTool.h"
#include "CZqPenAngleTransferTool.h"
#include "CZqPenChamferTool.h"
#include "CZqPenConstructTool.h"
#include "CZqPenCornerRoundTool.h"
#include "CZqPenCurveJoinTool.h"
#include "CZqPenEllipseTool.h"
#include "CZqPenFrameTool.h"
#include "CZqPenLineTool.h"
#include "CZqPenPreviewTool.h"
#include "CZqPenSegmentSplitTool.h"
#include "CZqPenStraightenTool.h"
#include "CZqPenStretchTool.h"

namespace PenTools {

void RegisterTools(ToolMakers &makers)
{
    // The string repeats the type by hand and nothing compares the two, so renaming a class means
    // changing both.
    makers.Add<CZqPenLineTool>(QStringLiteral("CZqPenLineTool"), {11092});
    makers.Add<CZqPenFrameTool>(QStringLiteral("CZqPenFrameTool"), {11209});
    makers.Add<CZqPenCornerRoundTool>(QStringLiteral("CZqPenCornerRoundTool"), {11091});
    makers.Add<CZqPenEllipseTool>(QStringLiteral("CZqPenEllipseTool"), {11094});
    makers.Add<CZqPenAngleTransferTool>(QStringLiteral("CZqPenAngleTransferTool"),
                                        {11125, "turns outline curves"});
    makers.Add<CZqPenConstructTool>(QStringLiteral("CZqPenConstructTool"), {11095});
    makers.Add<CZqPenChamferTool>(QStringLiteral("CZqPenChamferTool"),
                                  {11098, "cuts back a corner within its two curves"});
    makers.Add<CZqCrossPtPaiLieTool>(QStringLiteral("CZqCrossPtPaiLieTool"), {11191});
    makers.Add<CZqPenCurveJoinTool>(QStringLiteral("CZqPenCurveJoinTool"),
                                    {11111, "joins curves that are there into one"});
    // This row and the next both carry -1, so the record's number cannot serve as a unique key;
    // the class name tells the rows apart.
    makers.Add<CZqPenPreviewTool>(QStringLiteral("CZqPenPreviewTool"),
                                  {-1, "is held by the free pen and given no message"});
    makers.Add<CZqPenStretchTool>(QStringLiteral("CZqPenStretchTool"),
                                  {-1, "lengthens or shortens a curve that is there"});
    makers.Add<CZqPenStraightenTool>(QStringLiteral("CZqPenStraightenTool"),
                                     {11143, "is held by the free pen and given no message"});
    makers.Add<CZqPenSegmentSplitTool>(QStringLiteral("CZqPenSegmentSplitTool"),
                                       {11144, "is held by the free pen and given no message"});
    makers.Add<CZqPenAdjustTool>(QStringLiteral("CZqPenAdjustTool"),
                                 {11097, "moves, adds and deletes the nodes of a curve that is there"});
    makers.AddEntry(CZqFreePenView::PressEntry());
}

} // namespace PenTools
