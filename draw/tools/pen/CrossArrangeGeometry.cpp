/*
 * Grows a point set between two curves breadth-first: the new points of one pass are the circle
 * centres of the next, and the target curve alternates between b and a. The walk ends when a pass
 * adds nothing or kMostPoints is reached. StepFromPoint measures a distance that can serve as the
 * radius, and TakenPoints samples a curve into an ordered list; neither depends on the walk, and
 * no state is kept between calls.
 */
#include "CrossArrangeGeometry.h"

#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqGeometry.h"

#include <algorithm>
#include <cmath>

namespace CrossArrange {

QList<CZqPoint> ArrangeZigzag(const CZqCurve &a, const CZqCurve &b, const CZqPoint &base, double step)
{
    QList<CZqPoint> points{CZqPoint(base.x, base.y, 0.0)};
    // Written as a negation so that NaN is refused along with zero and negative steps; isfinite
    // refuses infinity.
    if (!(step > 0.0) || !std::isfinite(step))
        return points;
    QList<CZqPoint> previous = points;
    for (int pass = 1; !previous.isEmpty() && points.size() < kMostPoints; ++pass) {
        const CZqCurve &target = pass % 2 == 1 ? b : a;
        QList<CZqPoint> added;
        for (const CZqPoint &centre : previous) {
            QList<CZqPoint> crossings;
            target.GetPtsPt2Cur(step, centre, crossings);
            for (const CZqPoint &x : crossings) {
                // A near point blocks x only if it also lies on the target curve, so neighbours on
                // the other curve do not count. With step 10, a point 4 away blocks and one
                // exactly 5 away does not. Points added earlier in this pass count too, so two
                // centres reaching the same crossing yield one point.
                const bool taken = std::any_of(points.begin(), points.end(), [&](const CZqPoint &p) {
                    return Distance(p, x) < step / 2.0 && IsPtOnCurve(p, &target, kOnCurveTolerance);
                });
                if (taken)
                    continue;
                points.append(x);
                added.append(x);
                if (points.size() >= kMostPoints)
                    return points;
            }
        }
        previous = added;
    }
    return points;
}

double StepFromPoint(const CZqCurve &b, const CZqPoint &point)
{
    if (b.GetPtSize() >= 3)
        return b.PtToCurveDistance(point);
    if (b.GetPtSize() < 2)
        return 0.0;
    const CZqPoint &p = b.GetPoint(0), &q = b.GetPoint(1);
    const double length = Distance(p, q);
    if (length == 0.0)
        return Distance(p, point);
    // The cross product over the length gives the height above the unbounded line: p (0,0), q
    // (10,0) and point (3,4) give 40 / 10 = 4.
    return std::fabs((q.x - p.x) * (p.y - point.y) - (p.x - point.x) * (q.y - p.y)) / length;
}

QList<CZqPoint> TakenPoints(const CZqCurve &picked, const CZqPoint &release)
{
    CZqCurve copy(picked);
    if (copy.GetPtSize() == 2)
        copy.LineInsertPt(20.0);
    else
        copy.NewInsertPt(35, 3, 30.0, 1);
    QList<CZqPoint> points;
    for (const CZqPoint &p : copy.m_ptArray)
        points.append(CZqPoint(p.x, p.y, 0.0));
    // On a tie the list is reversed too, so the curve's last point then comes first.
    if (points.size() >= 2 && Distance(release, points.last()) <= Distance(release, points.first()))
        std::reverse(points.begin(), points.end());
    return points;
}

} // namespace CrossArrange
