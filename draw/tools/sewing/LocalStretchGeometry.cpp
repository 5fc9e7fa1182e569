/*
 * Moves curve ends for a stretch, one press at a time. MoveStretchAnchor first moves the tracking
 * point, then solves a triangle with AngleFromSides and crosses two turned lines to find the new
 * end; where that fails it shifts the end along the press axis. The StretchAnchor carries the
 * state from one press to the next, so the same one must be passed for the same curve end.
 */
#include "LocalStretchGeometry.h"

#include "CZqToolObject.h"

#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <cmath>

namespace {

constexpr double StretchDegreesPerRadian = 57.295780490442965;
constexpr double StretchRadiansPerDegree = 0.017453292222222222;
// Below this turn (degrees) at the fixed end the anchor is shifted instead of turned.
constexpr double StretchSmallestTurn = 0.6;

bool WithinTenth(const CZqPoint &a, const CZqPoint &b)
{
    return std::fabs(a.x - b.x) < 0.1 && std::fabs(a.y - b.y) < 0.1 && std::fabs(a.z - b.z) < 0.1;
}

// The turns of the line from the fixed end (K) and of the line from the anchor (L): the sign of
// K's turn; L turns the other way.
int FixedEndTurnSign(const StretchAnchor &anchor, double amount, bool horizontal)
{
    const CZqPoint &f = anchor.fixedEnd;
    const CZqPoint &t = anchor.tracking;
    // The tracking point has already moved here, but along the axis that this test does not read,
    // so the press itself cannot change the side found.
    if (horizontal) {
        if (f.y < t.y)
            return amount > 0.0 ? -1 : 1;
        return amount > 0.0 ? 1 : -1;
    }
    if (f.x < t.x)
        return amount > 0.0 ? 1 : -1;
    return amount > 0.0 ? -1 : 1;
}

} // namespace

bool IsInStretchWindow(const CZqPoint &p, const CZqPoint &corner1, const CZqPoint &corner2)
{
    return PtInRect(p, corner2, corner1) != 0;
}

double StretchShare(double offset, double span)
{
    if (offset == 0.0 || span == 0.0)
        return 1.0;
    // An offset of 3 over a span of 12 gives 0.25, and so does -3 over -12, so it does not matter
    // on which side the fixed end lies.
    return offset / span;
}

bool AngleFromSides(double a, double b, double c, double &degrees)
{
    if (a == 0.0 || b == 0.0 || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
        return false;
    // This is the law of cosines: sides 3, 4 and 5 give a cosine of 0 and so 90 degrees.
    const double cosine = (a * a + b * b - c * c) / (2.0 * a * b);
    // Written as a negated range so that a NaN cosine, as from overflowing squares, is refused
    // too.
    if (!(cosine >= -1.0 && cosine <= 1.0))
        return false;
    degrees = std::acos(cosine) * StretchDegreesPerRadian;
    return true;
}

void MoveStretchAnchor(StretchAnchor &anchor, CZqPoint &end, double amount, bool horizontal)
{
    if (horizontal)
        anchor.tracking.x += amount;
    else
        anchor.tracking.y += amount;
    const CZqPoint &f = anchor.fixedEnd;
    const CZqPoint &t = anchor.tracking;
    if (WithinTenth(t, end)) {
        end = t;
    } else {
        const double d0 = anchor.startDistance;
        const double step = std::fabs(amount);
        const double toTracking = CZqToolObject::PointDistance(f, t);
        double atAnchor = 0.0, atFixedEnd = 0.0;
        // With a starting distance of 3, a press of 4 and 5 to the tracking point, the angle at
        // the anchor is 90 degrees and the one at the fixed end about 53.1.
        const bool triangle = AngleFromSides(d0, step, toTracking, atAnchor) &&
                              AngleFromSides(d0, toTracking, step, atFixedEnd) &&
                              atFixedEnd >= StretchSmallestTurn;
        CZqPoint cross;
        if (triangle) {
            // Both lines are built from the end as it was before this press, so end must not be
            // changed until the crossing is known.
            CZqCurve fromFixed = TwoPtGetCurve(f, end);
            CZqCurve fromAnchor = TwoPtGetCurve(end, f);
            const int sign = FixedEndTurnSign(anchor, amount, horizontal);
            CZqToolObject::RotateCurve(f, fromFixed, sign * atFixedEnd * StretchRadiansPerDegree);
            CZqToolObject::RotateCurve(end, fromAnchor, -sign * atAnchor * StretchRadiansPerDegree);
            cross = GetCrossPt(Cur2Line(&fromFixed), Cur2Line(&fromAnchor));
        }
        if (triangle && std::isfinite(cross.x) && std::isfinite(cross.y) && !cross.IsInfPt()) {
            end.x = cross.x;
            end.y = cross.y;
        } else {
            // Lines that do not cross count as a turn too small to compute.
            const double share = d0 == 0.0 ? step : step * CZqToolObject::PointDistance(f, end) / d0;
            // The share scales the step by the end's present distance over the starting one: a
            // press of 2 with the end 50 away and a start of 100 moves it by 1. A starting
            // distance of 0 takes the whole step and avoids the division.
            const double shift = share > amount ? amount : (amount > 0.0 ? share : -share);
            if (horizontal)
                end.x += shift;
            else
                end.y += shift;
        }
        end.z = 0.0;
    }
    anchor.currentDistance = CZqToolObject::PointDistance(f, end);
}
