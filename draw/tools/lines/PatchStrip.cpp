/*
 * Builds two side lines and two end lines around a stretch of a curve, then picks what to return
 * by where R lies. A two-point curve is offset with one common slope, while a longer one is walked
 * point by point with a side check at each step. The sides and end lines are filled together in
 * either branch, and the choice at the end works on both results alike.
 */
#include "PatchStrip.h"

#include "CZqToolObject.h"

#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <utility>

namespace {

constexpr double kClickOnCurve = 3.0;
constexpr double kIndexTolerance = 10.0;
constexpr double kCrossTolerance = 1.0;

CZqCurve WorkCurve()
{
    return CZqCurve(2, 0, 1.0, 0);
}

bool SegmentCrosses(const CZqPoint &from, const CZqPoint &to, const CZqCurve &curve)
{
    CZqCurve segment = WorkCurve();
    segment.Add(from, 1);
    segment.Add(to, 1);
    QList<PT_ON_CURVE_INFO> onSegment, onCurve;
    return Get2CurveCrossPt(&segment, &curve, onSegment, onCurve, kCrossTolerance) > 0;
}

// The two points at distance r across the curve's direction at pt.
std::pair<CZqPoint, CZqPoint> NormalPair(const CZqCurve &curve, const CZqPoint &pt, double r)
{
    std::pair<CZqPoint, CZqPoint> points;
    CZqToolObject::GetPointsOnSlope(r, CZqToolObject::GetNormalSlope(curve.GetOnCurvePtK(pt)), pt,
                                    points.first, points.second);
    return points;
}

CZqPoint WithoutHeight(const CZqPoint &pt)
{
    CZqPoint flat = pt;
    flat.z = 0.0;
    return flat;
}

} // namespace

double PatchStripDistance(const CZqCurve &curve, const CZqPoint &r)
{
    // For a two-point curve the line runs on past its ends: with (0,0) to (10,0), the point (20,3)
    // is at distance 3.
    if (curve.GetPtSize() > 2)
        return curve.PtToCurveDistance(r);
    return GetDistanceP2L(r, Cur2Line(&curve));
}

PatchStripResult PatchStrip(CZqCurve curve, CZqPoint q, CZqPoint p, double r, const CZqPoint &R)
{
    PatchStripResult result;
    // The negated test also refuses a distance that is not a number; the outcome is still the
    // default Refused here.
    if (curve.GetPtSize() < 2 || q.IsInfPt() || p.IsInfPt() || !(r > 0.0))
        return result;
    CZqCurve sideA = WorkCurve(), sideB = WorkCurve(), endQ = WorkCurve(), endP = WorkCurve();
    if (curve.GetPtSize() == 2) {
        // One slope serves both ends, which keeps the sides parallel: on (0,0) to (100,0) with q
        // at x 20, p at x 80 and r 5, they run from 20 to 80 at y 5 and y -5.
        const double normal = CZqToolObject::GetNormalSlope(GetK(curve.GetCurBeginPt(), curve.GetCurEndPt()));
        CZqPoint a1, b1, a2, b2;
        CZqToolObject::GetPointsOnSlope(r, normal, q, a1, b1);
        CZqToolObject::GetPointsOnSlope(r, normal, p, a2, b2);
        endQ.Add(a1, 1);
        endQ.Add(b1, 1);
        sideA.Add(a1, 1);
        sideA.Add(a2, 1);
        sideB.Add(b1, 1);
        sideB.Add(b2, 1);
        endP.Add(a2, 1);
        endP.Add(b2, 1);
    } else {
        // Both indices and the walk below refer to the curve as this call leaves it, so it has to
        // come before the lookups.
        curve.NewInsertPt(8, 2, 30, 1);
        int i = curve.GetPtInCurveIndex(q, kIndexTolerance);
        int j = curve.GetPtInCurveIndex(p, kIndexTolerance);
        if (i == -1 || j == -1) {
            result.outcome = PatchStripResult::Unplaced;
            return result;
        }
        // The walk goes by rising index, so q must be the earlier point. After the swap endQ
        // stands at the point the caller passed as p.
        if (j < i) {
            std::swap(q, p);
            std::swap(i, j);
            q = WithoutHeight(q);
            p = WithoutHeight(p);
        }
        auto [a, b] = NormalPair(curve, q, r);
        sideA.Add(a, 1);
        sideB.Add(b, 1);
        endQ.Add(a, 1);
        endQ.Add(b, 1);
        // Holds the latest point of side A, against which the next pair is tested.
        CZqPoint previous = a;
        // Keeps each side on its own side of the curve: a pair whose first point lies across
        // the curve from the previous side point is taken the other way round.
        const auto addSidePoints = [&](const CZqPoint &first, const CZqPoint &second) {
            if (SegmentCrosses(previous, first, curve)) {
                sideA.Add(second, 1);
                sideB.Add(first, 1);
                previous = second;
            } else {
                sideA.Add(first, 1);
                sideB.Add(second, 1);
                previous = first;
            }
        };
        // The curve points next to q and p are left out: i 3 and j 8 use 5, 6 and 7. With j up to
        // i + 2 the sides go straight from the first pair to the last.
        for (int t = i + 2; t <= j - 1; ++t) {
            const auto [ta, tb] = NormalPair(curve, curve.m_ptArray[t], r);
            addSidePoints(ta, tb);
        }
        const auto [pa, pb] = NormalPair(curve, p, r);
        endP.Add(pa, 1);
        endP.Add(pb, 1);
        addSidePoints(pa, pb);
    }
    // Has to happen before the lines are appended, because the result list stores copies.
    for (CZqCurve *line : {&sideA, &sideB, &endQ, &endP})
        line->SetAllCutState(1);
    if (IsPtOnCurve(R, &curve, kClickOnCurve)) {
        result.curves << sideA << sideB;
    } else {
        int crossings = 0;
        // A single crossing on the way from R to the points of side A is enough to choose side B.
        for (const CZqPoint &pt : sideA.m_ptArray)
            crossings += SegmentCrosses(R, pt, curve) ? 1 : 0;
        result.curves << (crossings > 0 ? sideB : sideA);
        // The half of each end line on R's side.
        for (const auto &[end, at] : {std::pair{&endQ, q}, std::pair{&endP, p}}) {
            // The end line is tested itself, because endP keeps its pair in the original order
            // even where addSidePoints swapped it. The point across the curve from R is replaced
            // by the curve point: for q (20,0), ends (20,5) and (20,-5) and R (50,30), the second
            // end becomes (20,0).
            const int replaced = SegmentCrosses(R, end->m_ptArray[0], curve) ? 0 : 1;
            end->m_ptArray[replaced] = WithoutHeight(at);
            // The point was written straight into the array, past the curve's own methods, so the
            // curve has to be told.
            end->MarkChanged();
        }
    }
    result.curves << endQ << endP;
    result.outcome = PatchStripResult::Built;
    return result;
}
