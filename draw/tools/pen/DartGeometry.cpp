/*
 * Solves the constructions of a dart from plain points and curves. The two apex functions follow
 * one pattern: step a given distance both ways along a normal, then choose one of the two
 * candidates by its distance to reference points. The fold point comes from a curve crossing, with
 * a straight substitute line as the second attempt, and a default-constructed point stands for no
 * result. Returned points have z set to 0.
 */
#include "DartGeometry.h"

#include "CZqToolObject.h"

#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <cmath>

namespace {

constexpr double kFoldReach = 500.0;

CZqPoint Middle(const CZqPoint &a, const CZqPoint &b)
{
    return CZqPoint((a.x + b.x) * 0.5, (a.y + b.y) * 0.5, 0.0);
}

CZqPoint FirstCrossing(const CZqCurve &a, const CZqCurve &b)
{
    QList<PT_ON_CURVE_INFO> onA, onB;
    if (Get2CurveCrossPt(&a, &b, onA, onB, 1.0) == 0)
        return CZqPoint();
    CZqPoint p = onA.first().pt;
    p.z = 0.0;
    return p;
}

} // namespace

bool DartTurnAngle(double width, double d, double &angle)
{
    const double half = width * 0.5;
    // The negated tests also refuse NaN. A refusal here leaves angle as the caller had it.
    if (!(d > 0.0) || !(half < d) || !(half >= 0.0))
        return false;
    // Half the chord and d form a right triangle holding half the angle: width 6 and d 5 give 2
    // asin(0.6), about 1.287 radians.
    angle = 2.0 * std::asin(half / d);
    return std::isfinite(angle);
}

CZqPoint DartFirstApex(const CZqPoint &p, double k, double length, const CZqPoint &seamStart,
                       const CZqPoint &seamEnd)
{
    CZqPoint n1, n2;
    // A slope has no direction, so the call yields a candidate on either side of p; the distance
    // sums to the seam's ends decide between them.
    CZqToolObject::GetPointsOnSlope(length, CZqToolObject::GetNormalSlope(k), p, n1, n2);
    const double sum1 =
        CZqToolObject::PointDistance(n1, seamStart) + CZqToolObject::PointDistance(n1, seamEnd);
    const double sum2 =
        CZqToolObject::PointDistance(n2, seamStart) + CZqToolObject::PointDistance(n2, seamEnd);
    CZqPoint apex = sum2 > sum1 ? n1 : n2;
    apex.z = 0.0;
    return apex;
}

CZqPoint DartFinalApex(const CZqPoint &a, const CZqPoint &b, double distance, const CZqPoint &near)
{
    const CZqPoint m = Middle(a, b);
    CZqPoint q1, q2;
    CZqToolObject::GetPointsOnSlope(distance, CZqToolObject::GetNormalSlope(GetK(a, b)), m, q1, q2);
    CZqPoint apex = CZqToolObject::PointDistance(q1, near) < CZqToolObject::PointDistance(q2, near) ? q1 : q2;
    apex.z = 0.0;
    return apex;
}

CZqPoint DartFoldPoint(const CZqCurve &folded, bool atStart, const CZqCurve &ray)
{
    if (folded.GetPtSize() < 2)
        return CZqPoint();
    CZqPoint g = FirstCrossing(folded, ray);
    // The real crossing has priority; the substitute line is built only when the folded part
    // itself misses the ray.
    if (!g.IsInfPt())
        return g;
    const CZqPoint end = atStart ? folded.GetPoint(0) : folded.GetPoint(folded.GetPtSize() - 1);
    CZqPoint s1, s2;
    // The line passes through the dart-side end at right angles to the curve there, which lets a
    // ray passing just beyond the end still find a point.
    CZqToolObject::GetPointsOnSlope(kFoldReach, CZqToolObject::GetNormalSlope(folded.GetOnCurvePtK(end)), end,
                                    s1, s2);
    return FirstCrossing(TwoPtGetCurve(s1, s2), ray);
}

DartReadouts MeasureDart(const CZqCurve &leg1, const CZqCurve &leg2)
{
    DartReadouts readouts;
    // The apex is read from leg1's second point, so leg1 needs two points while leg2 needs only
    // its first. Otherwise the read-outs stay 0.
    if (leg1.GetPtSize() < 2 || leg2.GetPtSize() < 1)
        return readouts;
    const CZqPoint a = leg1.GetPoint(0), c = leg1.GetPoint(1), b = leg2.GetPoint(0);
    readouts.base = CZqToolObject::PointDistance(a, b);
    readouts.side = CZqToolObject::PointDistance(a, c);
    // For A (0,0), B (6,0) and C (3,4) the read-outs are base 6, side 5 and height 4.
    readouts.height = CZqToolObject::PointDistance(c, Middle(a, b));
    return readouts;
}
