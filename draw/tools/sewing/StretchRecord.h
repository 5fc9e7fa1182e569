// One moving point of a local stretch: the curve and the point's index in it (never the point
// itself, which a delete, an undo or a growing point array would leave dangling), its shares of
// a press, the anchor data of a whole-mode curve's end, and the point as it was at collection.
#pragma once

#include "LocalStretchGeometry.h"

#include "kernel/ZqRecords.h"

struct StretchRecord
{
    QOELEMENTINFO element;
    int pointIndex = -1;
    double factorX = 1.0;
    double factorY = 1.0;
    // 1 for the anchor end of a whole-mode curve with only that end in the window.
    int anchor = 0;
    StretchAnchor anchorData;
    // The point at collection (z 0); Cancel puts it back.
    CZqPoint saved;
};
