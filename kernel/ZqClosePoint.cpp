/*
 * Projects the point onto each segment of the vertex polyline and keeps the nearest foot, in x and
 * y alone. Squared distances are enough for the comparison, so no root is taken.
 */
#include "ZqClosePoint.h"

#include "CZqCurve.h"

#include <algorithm>

namespace {

CZqPoint NearestOnSegment(const CZqPoint &pt, const CZqPoint &a, const CZqPoint &b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // The clamp keeps the foot between a and b. Coinciding ends would divide by zero, so t is then
    // 0 and the foot is a.
    const double t =
        length2 > 0.0 ? std::clamp(((pt.x - a.x) * dx + (pt.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return CZqPoint(a.x + t * dx, a.y + t * dy, 0.0);
}

} // namespace

CZqPoint GetClosePt(const CZqPoint &pt, const CZqCurve &curve)
{
    const ZqList<CZqPoint> &points = curve.m_ptArray;
    if (points.isEmpty())
        return CZqPoint();
    CZqPoint best(points.at(0).x, points.at(0).y, 0.0);
    double bestDistance2 = (best.x - pt.x) * (best.x - pt.x) + (best.y - pt.y) * (best.y - pt.y);
    for (int i = 1; i < points.GetSize(); ++i) {
        const CZqPoint foot = NearestOnSegment(pt, points.at(i - 1), points.at(i));
        const double distance2 = (foot.x - pt.x) * (foot.x - pt.x) + (foot.y - pt.y) * (foot.y - pt.y);
        if (distance2 < bestDistance2) {
            best = foot;
            bestDistance2 = distance2;
        }
    }
    return best;
}
