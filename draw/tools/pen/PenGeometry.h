// The pen tools' geometry as pure functions: the rubber-band preview and the commit call the
// same ones, none shows a message or touches a layer. Points and lengths are layer units.
#pragma once

#include "kernel/CZqCurve.h"
#include "kernel/CZqPoint.h"
#include "kernel/ZqTypes.h"

namespace PenGeometry {

// The crossings of the circle (centre, r) with the line t0-t1, both "no point" when the line
// passes farther than r from the centre. A crossing that misses the circle by 1 or more in
// the squared distance stays "no point".
struct CircleCrossings
{
    CZqPoint first;
    CZqPoint second;
};
CircleCrossings CircleLineCrossings(const CZqPoint &t0, const CZqPoint &t1, const CZqPoint &centre, double r);

// The single-compass point on a target curve at distance r from the centre, nearest to the
// reference point: a two-point target is taken as a segment (IsPointOnSegmentLine), a longer
// one through its points at distance r. Found false when there is none.
struct CompassPoint
{
    bool found = false;
    CZqPoint point;
};
CompassPoint CompassOnCurve(const CZqCurve &target, const CZqPoint &centre, const CZqPoint &reference,
                            double r);

// The foot of the perpendicular from p on the line through the target's first and last points.
CZqPoint PerpendicularFoot(const CZqPoint &p, const CZqCurve &target);

// The curve through the points of the drawn one made exactly length long (vertices as fixed
// points, in the drawn pen's colour but none of its other attributes): two points keep the start and the
// direction towards the second point (of the two candidates the nearer to it, the second on a tie); more
// points are stretched or cut at their last end. Fewer than two points: an empty curve.
CZqCurve FitTypedLength(const CZqCurve &drawn, double length);

// The repeat frame of corners a and b: its four sides as two-point curves (0 at y of a from a
// to (xb, ya), 1 at x of b, 2 at y of b, 3 at x of a) and the four shifts, in order (0, -H),
// (W, 0), (0, H), (-W, 0).
struct FrameSides
{
    CZqPoint from[4];
    CZqPoint to[4];
    CZqPoint shift[4];
};
FrameSides RepeatFrameSides(const CZqPoint &a, const CZqPoint &b);

// The frame of two dragged corners with its smaller corner first, so the shifts of
// RepeatFrameSides wrap a cut part inwards whatever way it was dragged.
ZQRECT OrderedFrame(const CZqPoint &p1, const CZqPoint &p2);

// A curve cut at a frame side: the one crossing x of the side with the curve, not at the
// curve's own ends (within 1.0). Found false otherwise. partFromCut runs from x to the end,
// partToCut from the start to x; x lies exactly on the side's line. Both keep the curve's pen.
struct SideCut
{
    bool found = false;
    CZqPoint x;
    CZqCurve partFromCut{2, 0, 1.0, 0};
    CZqCurve partToCut{2, 0, 1.0, 0};
};
SideCut CutAtSide(const CZqCurve &curve, const CZqPoint &sideFrom, const CZqPoint &sideTo);

// Whether the part from the cut (not the part to it) is the one to wrap over side j: the part
// whose centre lies farther beyond the side's line, away from the tile (the part to the cut on
// a tie). Measured beyond the side, not from the frame's centre: near a corner the inner part
// can lie farther from the centre than the outer one.
bool WrapsPartFromCut(const SideCut &cut, const FrameSides &sides, int j);

} // namespace PenGeometry
