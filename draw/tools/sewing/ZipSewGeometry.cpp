/*
 * Does the arithmetic for walking two chains of edge curves in step and laying one along the
 * other. TrackLength turns a marker on one chain into a walked length, MovingEntryAt and
 * PointAtChainPosition turn such a length into a point on a chain, and SeamPointAt adds the
 * tangent that AlignTangent compares. MoveMarker shifts the marker along its chain. Places are
 * measured either from a curve's first point or along the walk, and dir converts between the two.
 */
#include "ZipSewGeometry.h"

#include "kernel/ZqConstants.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.295780490442965;

// A NaN coordinate fails too, because its comparison is false.
bool IsFinitePoint(const CZqPoint &p)
{
    return !p.IsInfPt() && std::fabs(p.x) < ZqConst::kNoPoint && std::fabs(p.y) < ZqConst::kNoPoint;
}

} // namespace

bool StruSeamPoint::IsComplete() const
{
    return IsFinitePoint(pt) && IsFinitePoint(pt1) && IsFinitePoint(pt2);
}

namespace ZipSewGeometry {

// An empty curve gives a default point instead of reading the array. Any dir other than 1 counts
// as walking from the last point.
CZqPoint WalkStart(const CZqCurve &curve, int dir)
{
    if (curve.GetPtSize() == 0)
        return CZqPoint();
    return dir == 1 ? curve.m_ptArray.first() : curve.m_ptArray.last();
}

CZqPoint WalkEnd(const CZqCurve &curve, int dir)
{
    return WalkStart(curve, dir == 1 ? 0 : 1);
}

// An index past the end gives the length of the whole chain.
double ChainLengthBefore(const QList<StruZipChainEntry> &chain, int i)
{
    double sum = 0.0;
    for (int k = 0; k < i && k < chain.size(); ++k)
        sum += chain.at(k).length;
    return sum;
}

double TrackLength(const CZqCurve &curve, const StruZipChainEntry &entry, double before,
                   const CZqPoint &marker, double *position)
{
    // On a two-point curve both values are straight distances from an end to the marker, with no
    // search along the curve.
    if (curve.GetPtSize() == 2) {
        if (position)
            *position = GetDistanceP2P(curve.m_ptArray.first(), marker);
        return before + GetDistanceP2P(WalkStart(curve, entry.dir), marker);
    }
    const double p = GetCurvePartLength(&curve, WalkStart(curve, entry.dir), marker, -1.0);
    if (p >= ZqConst::kNoPoint)
        return ZqConst::kNoPoint;
    // The position is always taken from the first point: with dir 0 on a curve of 100, a walk of
    // 30 gives position 70, and with 50 before it the result is 80.
    if (position)
        *position = entry.dir == 1 ? p : GetCurveLength(&curve) - p;
    return before + p;
}

int MovingEntryAt(const QList<StruZipChainEntry> &chain, double length, double *position)
{
    double sum = 0.0;
    for (int i = 0; i < chain.size(); ++i) {
        sum += chain.at(i).length;
        if (sum >= length) {
            // The position is measured along the walk, as PointAtChainPosition expects, not from
            // the first point as in TrackLength. For lengths 40 and 60, a length of 70 gives index
            // 1 and position 30; exactly 40 still falls in entry 0, at its end.
            if (position)
                *position = chain.at(i).length - (sum - length);
            return i;
        }
    }
    return -1;
}

CZqPoint PointAtChainPosition(const CZqCurve &curve, double length, double position, int dir)
{
    PT_ON_CURVE_INFO rec;
    return GetCurvePartPoint(&curve, dir == 1 ? position : length - position, rec);
}

StruSeamPoint SeamPointAt(const CZqCurve &curve, const CZqPoint &pt, int dir)
{
    StruSeamPoint seam;
    if (pt.IsInfPt())
        return seam;
    const Stru2Pt tangent = curve.GetOnCurPtVector(pt);
    seam.pt = pt;
    seam.pt1 = tangent.pt1;
    seam.pt2 = tangent.pt2;
    seam.dir = dir;
    return seam;
}

// The arctangent of the slope difference formula, so the result lies between -90 and 90 and cannot
// tell a line's two directions apart; AlignTangent settles that. Slopes 1 and 0 give 45.
double PlacementAngle(double k1, double k2)
{
    return std::atan((k1 - k2) / (k1 * k2 + 1.0)) * kDegreesPerRadian;
}

double AlignTangent(double angle, const StruSeamPoint &fixed, const StruSeamPoint &moving)
{
    const CZqPoint u(fixed.pt1.x - fixed.pt2.x, fixed.pt1.y - fixed.pt2.y, 0.0);
    CZqPoint w(moving.pt1.x - moving.pt2.x, moving.pt1.y - moving.pt2.y, 0.0);
    // The moving tangent is turned first, so that its direction is compared as it will lie after
    // placement.
    w.Rotate(CZqPoint(0.0, 0.0, 0.0), angle);
    const bool opposite = u.x * w.x < 0.0 || u.y * w.y < 0.0;
    const bool sameWalk = fixed.dir == moving.dir;
    // Tangents (1,1) and (-1,-1) with equal dir are opposite on a like walk, so 180 is added; with
    // different dir the angle stays.
    if (opposite == sameWalk)
        angle += 180.0;
    return angle;
}

// Expects curves to be as long as the chain. One call crosses at most one joint, and a neighbour
// whose curve is gone counts as the chain's end.
int MoveMarker(const QList<StruZipChainEntry> &chain, const QList<const CZqCurve *> &curves, int &segment,
               CZqPoint &marker, double d)
{
    if (segment < 0 || segment >= chain.size() || segment >= curves.size() || !curves.at(segment))
        return 0;
    const StruZipChainEntry &entry = chain.at(segment);
    const CZqCurve &curve = *curves.at(segment);
    const double len = entry.length;
    double x = GetCurvePartLength(&curve, curve.m_ptArray.first(), marker, -1.0);
    if (x >= ZqConst::kNoPoint)
        return 0;
    // The length was measured from the first point; for a reversed entry it is turned into the
    // walked length before d is added.
    if (entry.dir == 0)
        x = len - x;
    x += d;
    CZqPoint moved;
    int next = segment;
    if (x > len) {
        if (segment + 1 >= chain.size() || !curves.at(segment + 1)) {
            moved = WalkEnd(curve, entry.dir);
        } else {
            next = segment + 1;
            // The excess carries over: at 45 on an entry of 50, a step of 10 lands 5 into the next
            // one.
            moved =
                PointAtChainPosition(*curves.at(next), chain.at(next).length, x - len, chain.at(next).dir);
        }
    } else if (x >= 0.0) {
        moved = PointAtChainPosition(curve, len, x, entry.dir);
    } else if (segment == 0 || !curves.at(segment - 1)) {
        moved = WalkStart(curve, entry.dir);
    } else {
        next = segment - 1;
        const StruZipChainEntry &previous = chain.at(next);
        // Flipping dir measures back from the previous entry's walk end: x of -5 on a length of 80
        // lands at 75 along its walk.
        moved =
            PointAtChainPosition(*curves.at(next), previous.length, std::fabs(x), previous.dir == 1 ? 0 : 1);
    }
    // When no point was found, marker and segment both stay, so they keep matching; the result is
    // still 1.
    if (!moved.IsInfPt()) {
        marker = CZqPoint(moved.x, moved.y, 0.0);
        segment = next;
    }
    return 1;
}

// From 1.0 the steps go to 0.1 and then 0.05. The step near 0.1 is halved rather than divided by
// ten, and is matched with a tolerance because the value comes from multiplication.
double StepDown(double step)
{
    if (step <= 0.05)
        return step;
    if (step > 0.1)
        return step * 0.1;
    if (std::fabs(step - 0.1) < 0.01)
        return step * 0.5;
    return step;
}

// The way back up: 0.05 doubles to 0.1, which then goes to 1.0.
double StepUp(double step)
{
    if (step >= 1.0)
        return step;
    if (std::fabs(step - 0.05) < 0.01)
        return step * 2.0;
    return step * 10.0;
}

} // namespace ZipSewGeometry
