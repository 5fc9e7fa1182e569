#pragma once
// A fill in use over a 40 x 40 square outline whose top-left corner is (left, top).
#include "FillColorRegion.h"

inline FillColorRegion SquareFill(double left, double top, COLORREF colour,
                                  int kind = FillColorRegion::KindColour)
{
    CZqCurve outline(2, 0, 1.0, 0);
    for (const auto &[x, y] :
         {std::pair{left, top}, {left + 40, top}, {left + 40, top + 40}, {left, top + 40}})
        outline.Add(CZqPoint(x, y, 0), 1);
    FillColorRegion region;
    CurveRecord record;
    record.curve = outline;
    region.outlineRecords.Add(record);
    region.fillColor = colour;
    region.fillKind = kind;
    region.stateWord = 1;
    return region;
}
