// Turns fill regions with the elements they rest on.
#pragma once

#include "kernel/CZqPoint.h"

#include <QList>

class CZqLayer;

// Every listed region that exists turns about centre by degrees: its boundary copies by their
// own rotation, its texture angle by the angle, its texture anchor and, for an effect fill, its
// two gradient points about the centre (integers, truncated toward zero). The layer's edit
// marker is cleared and the regions are marked changed.
void RotateFillRegions(CZqLayer *layer, const QList<int> &indexes, const CZqPoint &centre, double degrees);
