// The end points of a curve's vertex list.
#pragma once

#include "CZqPoint.h"

class CZqCurve;

// The first vertex; no point for a missing or empty curve.
CZqPoint GetCurBeginPt(const CZqCurve *curve);
// The last vertex; no point for a missing or empty curve.
CZqPoint GetCurEndPt(const CZqCurve *curve);
