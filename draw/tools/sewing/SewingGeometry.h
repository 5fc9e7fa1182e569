// Point tests, midpoints and side points that the sewing detail tools share.
#pragma once

#include "kernel/CZqPoint.h"

#include <QList>

// 1 when p lies on the segment a-b within 1 unit, equals a or b, or when the slopes of a-b and
// p-b (1e20 for vertical) differ by less than 0.01; else 0.
int IsPointOnSegmentLine(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b);

class CZqCurve;

// p moved by (dx, dy), a fresh point (z 0).
CZqPoint Shifted(const CZqPoint &p, double dx, double dy);
// A work curve (smooth, solid, width 1, colour 0) through the points.
CZqCurve WorkCurveThrough(const QList<CZqPoint> &points);
// The point half way between a and b, a fresh point (z 0).
CZqPoint MidPoint(const CZqPoint &a, const CZqPoint &b);
// The normal slope of the segment of slope k: 0 for an upright one (1e20), 1e20 for a level one.
double SegmentNormalSlope(double k);
// Two points at distance d beside every vertex of the curve, along the normal there (the vertex
// normals of a curve of three or more vertices, else the one segment's): the one left of the
// segment that runs on from (or, at the end, into) the vertex goes to left, the other to right.
// Both lists are emptied first and then hold one point per vertex; a curve of fewer than two
// vertices gives none.
void CurveSidePoints(const CZqCurve &curve, double d, QList<CZqPoint> &left, QList<CZqPoint> &right);

// The stitch-line zigzag over a curve: a curve of two points gets its midpoint as a second
// vertex, is divided every spacing, and the zigzag runs from the division's first point
// through the points at distance height on the right and the left side in turn (one per
// division point) to its last point (polyline). Empty for a spacing that is not positive or a
// division of fewer than two points.
CZqCurve ZigzagFromCurve(const CZqCurve &curve, double spacing, double height);
