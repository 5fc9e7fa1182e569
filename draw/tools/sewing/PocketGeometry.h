// The half trapezoid of the pocket tool: the axis edge runs down from the anchor, the top and
// bottom edges run from it toward smaller x, and the slanted side joins their far ends, whose
// corners may be rounded. A radius is the setback of the arc's tangent points from the sharp
// corner along the horizontal edge.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"

struct HalfTrapezoid
{
    // False when the sizes fail the checks; nothing else is then set.
    bool valid = false;
    double sideLength = 0.0;
    // Radians.
    double topAngle = 0.0;
    double bottomAngle = 0.0;
    // A and D: ends of the axis edge; Ct, Cb: far corners; T, B: far ends of the top and
    // bottom edges; Ou, Su and Ol, Sl: centres of the corner arcs and their tangent points on
    // the side.
    CZqPoint a, d, ct, cb, t, b, ou, su, ol, sl;
    bool upperArc = false;
    bool lowerArc = false;
    CZqCurve topEdge{2, 0, 1.0, 0};
    CZqCurve bottomEdge{2, 0, 1.0, 0};
    CZqCurve side{2, 0, 1.0, 0};
    CZqCurve axisEdge{2, 0, 1.0, 0};
    // The arcs as drawn and added (arc curves about Ou from T to Su and about Ol from Sl to B,
    // each the short way round).
    CZqCurve upperArcCurve;
    CZqCurve lowerArcCurve;
};

// The outline for the anchor and the sizes top, bottom, height and the upper and lower radii
// (layer units). Valid when top, height and bottom are above 0, each radius at most half its
// edge and the two radii together at most the side's length.
HalfTrapezoid HalfTrapezoidOutline(const CZqPoint &anchor, double top, double bottom, double height,
                                   double upperRadius, double lowerRadius);
// The four edges of the box between two corners, in the order top, bottom, left, right: the
// rubber box of the pocket tool's drag.
void PocketBoxEdges(const CZqPoint &down, const CZqPoint &current, CZqCurve edges[4]);
