// The geometry of the cut-piece extraction: the corners where curves selected in order around
// a piece meet, and the stretch of each curve between its two corners. Free functions that the
// extraction tool, its preview and the tests share.
#pragma once

#include "kernel/CZqCurve.h"

#include <QList>

// Gives a curve of more than two points the points of its drawn shape (NewInsertPt with
// minimum 3) and marks it, unless it is marked already.
void InsertShapePointsOnce(CZqCurve &curve, double maxGap, int maxPerSegment, int asPolyline);

// Whether two curves meet: an end of a equals an end of b within 1.0, or they cross.
bool OutlineCurvesMeet(const CZqCurve &a, const CZqCurve &b);

// Corner i joins curve i and its successor (the last curve's is the first): their first
// crossing, else their shared end, else the crossing of their prolongations nearest click,
// else the end of curve i nearer click. The curves are prepared as the search needs (longer
// curves get the points of their drawn shape). False when a pair meets without a crossing or
// a shared end, or a corner stays no point.
bool FindOutlineCorners(QList<CZqCurve> &curves, const CZqPoint &click, QList<CZqPoint> &corners);

// The stretch of one curve between its corners, in the curve's own direction.
struct OutlineEdge
{
    CZqCurve edge{2, 0, 1, 0};
    // Along-curve length from the source's start to the edge's start; negative when the edge
    // starts on the prolongation before the source's start.
    double startOnSource = 0.0;
};

// The stretch of source between corners s and e. A corner on the curve (within 1.0) becomes a
// vertex of it; a corner on a prolongation takes the index of the curve's end nearer it and
// the edge runs on from that end to the corner. False when neither corner lies on the curve.
bool BuildOutlineEdge(const CZqCurve &source, const CZqPoint &s, const CZqPoint &e, OutlineEdge &out);
