/*
 * Builds the pocket's half outline from its sizes, and the box edges for a drag.
 * HalfTrapezoidOutline checks the sizes, sets the sharp corners and their angles, and from these
 * derives the arc centres, the tangent points and last the side, which depends on them. Points are
 * made with z = 0, and angles are in radians in layer axes, where y grows downward.
 */
#include "PocketGeometry.h"

#include "kernel/CZqArcCircle.h"
#include "kernel/ZqConstants.h"
#include "kernel/ZqPointGeometry.h"

#include <cmath>

namespace {

constexpr double PocketPi = ZqConst::kTruncatedPi;
constexpr double PocketRightAngle = ZqConst::kTruncatedPi / 2.0;

CZqPoint PocketPoint(double x, double y)
{
    return CZqPoint(x, y, 0.0);
}

void SetTwoPoints(CZqCurve &curve, const CZqPoint &from, const CZqPoint &to)
{
    curve.Clear();
    curve.Add(from, 1);
    curve.Add(to, 1);
}

double Slope(const CZqPoint &from, const CZqPoint &to)
{
    return (to.y - from.y) / (to.x - from.x);
}

// The tangent point on the side of the arc about centre that starts at edgeEnd: edgeEnd
// mirrored in the line from the corner through the centre.
CZqPoint SideTangentPoint(const CZqPoint &corner, const CZqPoint &centre, const CZqPoint &edgeEnd)
{
    const double k = Slope(corner, centre);
    // The foot of the perpendicular is halfway to the mirror image: corner (0, 0), centre (2, 2)
    // and edge end (2, 0) give k = 1, foot (1, 1) and tangent point (0, 2).
    const CZqPoint foot = GetLine2LineCroByPtAndK(edgeEnd, -1.0 / k, centre, k);
    return PocketPoint(2.0 * foot.x - edgeEnd.x, 2.0 * foot.y - edgeEnd.y);
}

// The rounding of a corner: the arc about centre from one tangent point to the other, the short
// way round (the kernel's arcs run toward growing angles unless told otherwise, and the layer's
// y grows downward).
CZqCurve CornerArc(const CZqPoint &centre, const CZqPoint &from, const CZqPoint &to)
{
    CZqArcCircle arc;
    arc.SetArcCircle(centre, from, to, 0);
    if (arc.GetSweep() > 180.0)
        arc.SetArcCircle(centre, from, to, 1);
    arc.AddArcPts();
    CZqCurve curve(2, 0, 1.0, 0);
    for (const CZqPoint &p : arc.m_ptArray)
        curve.m_ptArray.append(PocketPoint(p.x, p.y));
    curve.SetIsArcCir(1);
    return curve;
}

} // namespace

HalfTrapezoid HalfTrapezoidOutline(const CZqPoint &anchor, double t, double b, double h, double ru, double rl)
{
    HalfTrapezoid o;
    const double s = std::sqrt(h * h + (b - t) * (b - t));
    // A tangent point lies as far from the corner along the side as along the horizontal edge, so
    // both radii together must fit into the side's length. The negated comparisons also refuse NaN
    // sizes.
    if (!(t > 0.0) || !(h > 0.0) || !(b > 0.0) || !(2.0 * ru <= t) || !(2.0 * rl <= b) || !(ru + rl <= s))
        return o;
    if (!std::isfinite(anchor.x) || !std::isfinite(anchor.y) || anchor.IsInfPt())
        return o;
    o.valid = true;
    o.sideLength = s;
    const double ax = anchor.x, ay = anchor.y;
    o.a = PocketPoint(ax, ay);
    o.d = PocketPoint(ax, ay + h);
    o.ct = PocketPoint(ax - t, ay);
    o.cb = PocketPoint(ax - b, ay + h);
    const double k = Slope(o.ct, o.cb);
    // These are the inner angles at Ct and Cb, which add up to half a turn. With t = 10, b = 20
    // and h = 10 the slope is -1, giving 135 degrees at the top and 45 at the bottom.
    if (b >= t) {
        o.topAngle = std::atan(k) + PocketPi;
        o.bottomAngle = -std::atan(k);
    } else {
        o.topAngle = std::atan(k);
        o.bottomAngle = PocketPi - std::atan(k);
    }
    // Equal edges make the side vertical and the slope a division by zero, from which the branch
    // above would get a top angle half a turn too large.
    if (t == b) {
        o.topAngle = PocketRightAngle;
        o.bottomAngle = PocketRightAngle;
    }
    o.t = PocketPoint(ax - (t - ru), ay);
    o.b = PocketPoint(ax - b + rl, ay + h);
    SetTwoPoints(o.topEdge, o.a, o.t);
    SetTwoPoints(o.bottomEdge, o.d, o.b);
    o.upperArc = ru != 0.0;
    o.lowerArc = rl != 0.0;
    if (o.upperArc) {
        // The setback times the tangent of half the corner angle is the arc's true radius: a
        // setback of 2 gives radius 2 at a right angle, but about 4.83 at 135 degrees.
        o.ou = PocketPoint(ax - t + ru, ay + std::tan(o.topAngle / 2.0) * ru);
        o.su = SideTangentPoint(o.ct, o.ou, o.t);
        o.upperArcCurve = CornerArc(o.ou, o.t, o.su);
    }
    if (o.lowerArc) {
        o.ol = PocketPoint(ax - b + rl, ay + h - std::tan(o.bottomAngle / 2.0) * rl);
        o.sl = SideTangentPoint(o.cb, o.ol, o.b);
        o.lowerArcCurve = CornerArc(o.ol, o.sl, o.b);
    }
    // Without rounding, T and B coincide with the sharp corners Ct and Cb, so the side then joins
    // those.
    SetTwoPoints(o.side, o.upperArc ? o.su : o.t, o.lowerArc ? o.sl : o.b);
    SetTwoPoints(o.axisEdge, o.a, o.d);
    return o;
}

void PocketBoxEdges(const CZqPoint &down, const CZqPoint &current, CZqCurve edges[4])
{
    // The corners are not sorted: edge 0 stays at the height of down even when the drag goes
    // toward smaller y.
    const double x0 = down.x, y0 = down.y, x1 = current.x, y1 = current.y;
    SetTwoPoints(edges[0], PocketPoint(x0, y0), PocketPoint(x1, y0));
    SetTwoPoints(edges[1], PocketPoint(x0, y1), PocketPoint(x1, y1));
    SetTwoPoints(edges[2], PocketPoint(x0, y0), PocketPoint(x0, y1));
    SetTwoPoints(edges[3], PocketPoint(x1, y0), PocketPoint(x1, y1));
}
