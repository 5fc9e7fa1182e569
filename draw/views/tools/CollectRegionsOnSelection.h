// Which fill regions lie wholly on a set of elements (the fills that follow copied outlines).
#pragma once

#include "kernel/ZqList.h"
#include "kernel/ZqRecords.h"

#include <QList>

class CZqLayer;

// indexes (emptied first) receives, in the layer's fill order, every region whose boundary
// entries all name one of the elements, or, for a region without boundary entries, whose first
// element id does; ids are compared alone. The layer is not changed.
void CollectRegionsOnSelection(CZqLayer *layer, QList<int> &indexes, const ZqList<QOELEMENTINFO> &elements);
