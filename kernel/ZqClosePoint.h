// The point of a curve nearest to a given point.
#pragma once

#include "CZqPoint.h"

class CZqCurve;

// The point nearest pt on the polyline through the curve's vertices (the first of equally near
// ones, z 0); a one-point curve gives its point, an empty one "no point".
CZqPoint GetClosePt(const CZqPoint &pt, const CZqCurve &curve);
