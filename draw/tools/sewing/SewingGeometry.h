// Point tests of the sewing detail tools that other tools share.
#pragma once

#include "kernel/CZqPoint.h"

// 1 when p lies on the segment a-b within 1 unit, equals a or b, or when the slopes of a-b and
// p-b (1e20 for vertical) differ by less than 0.01; else 0.
int IsPointOnSegmentLine(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b);
