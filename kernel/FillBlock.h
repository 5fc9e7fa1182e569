// A fill block: curves of the layer whose boxes touch one another, directly or through other
// curves of the block, with the box around them all. The fill tools take the block under a
// click as their selection when nothing is selected. Blocks are recomputed on request and not
// stored.
#pragma once

#include "CZqCurve.h"
#include "ZqArray.h"
#include "ZqList.h"
#include "ZqTypes.h"

struct FillBlock
{
    ZQPOINT box[2];
    // Element ids of the block's curves, in layer order.
    ZqList<int> ids;
    // As long as the number of curves a selection takes from ids.
    ZqList<int> takenIds;
};

// The blocks of the curves, each with both id lists alike, in the order of their first curve.
ZqList<FillBlock> MakeFillBlocks(const ZqArray<CZqCurve> &curves);
// (P.x - x2)(P.x - x1) <= 0 and (P.y - y2)(P.y - y1) <= 0: edges included, either corner order.
bool FillBlockHolds(const FillBlock &block, double x, double y);
