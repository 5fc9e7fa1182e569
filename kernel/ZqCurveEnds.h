// The end points of a curve's vertex list.
#pragma once

#include "CZqPoint.h"
#include "ZqTypes.h"

class CZqCurve;

// The first vertex; no point for a missing or empty curve.
CZqPoint GetCurBeginPt(const CZqCurve *curve);
// The last vertex; no point for a missing or empty curve.
CZqPoint GetCurEndPt(const CZqCurve *curve);
// The line through an end point (atStart 1: the first, 0: the last) and the nearest vertex
// that does not coincide with it: pt1 the end, pt2 that vertex. Both are the end point when
// every vertex coincides with it, and no point for a missing or empty curve.
ZQLINE GetExtLine(const CZqCurve *curve, int atStart);
