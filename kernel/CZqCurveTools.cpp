// The curve services the tool views call: near tests for snapping, the half-length point,
// writable ends and densifying along the drawn shape.
#include "CZqCurve.h"
#include "ZqConstants.h"
#include "ZqCurveGeometry.h"
#include "ZqPointGeometry.h"

#include <algorithm>
#include <cmath>

int CZqCurve::IsNearPt(CZqPoint &pt, double r, int, int) const
{
    return IsNearCurvePt(this, pt, r);
}

int CZqCurve::IsNearNodePt(CZqPoint &pt, double r, double, int, int) const
{
    // The negated comparison also turns away a NaN radius, which r < 0.0 would let through.
    if (pt.IsInfPt() || !(r >= 0.0))
        return 0;
    int best = -1;
    double bestDistance = r;
    for (int i = 0; i < m_ptArray.GetSize(); ++i) {
        const double d = std::hypot(m_ptArray[i].x - pt.x, m_ptArray[i].y - pt.y);
        // A vertex at distance r counts, and among equally near vertices the last one wins. pt
        // stays as it was until the search is over, since each distance is measured from it.
        if (d <= bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    if (best < 0)
        return 0;
    pt.SetXYZ(m_ptArray[best].x, m_ptArray[best].y, 0.0);
    return 1;
}

CZqPoint CZqCurve::GetCenterPt(int) const
{
    return GetCurveCenterPoint(this);
}

double CZqCurve::GetOnCurvePtK(const CZqPoint &pt) const
{
    const int n = m_ptArray.GetSize();
    int segment = -1;
    double fraction = 0.0;
    double bestDistance = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        const CZqPoint &a = m_ptArray.at(i), &b = m_ptArray.at(i + 1);
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        // Coincident neighbours give no direction and would divide by zero in the projection
        // below.
        if (length2 <= ZqConst::kZero)
            continue;
        const double t = std::clamp(((pt.x - a.x) * dx + (pt.y - a.y) * dy) / length2, 0.0, 1.0);
        const double d = std::hypot(pt.x - (a.x + t * dx), pt.y - (a.y + t * dy));
        // Ties keep the earlier segment, so a point nearest to an inner vertex first comes out as
        // the end of the segment before it, with fraction 1.
        if (segment < 0 || d < bestDistance) {
            segment = i;
            fraction = t;
            bestDistance = d;
        }
    }
    if (segment < 0)
        return 0.0;
    // At an inner vertex the segment after it holds the point.
    if (fraction >= 1.0) {
        // Moves on to the next segment that has length, stepping over coincident vertices. For a
        // polyline (0,0), (10,0), (10,10) and a point at (10,0), segment 0 wins with fraction 1
        // and is exchanged for segment 1, which is vertical. At the end of the curve no such
        // segment follows, and the last one keeps fraction 1.
        for (int next = segment + 1; next + 1 < n; ++next) {
            if (GetDistanceP2P(m_ptArray.at(next), m_ptArray.at(next + 1)) > ZqConst::kZero) {
                segment = next;
                fraction = 0.0;
                break;
            }
        }
    }
    const CZqPoint origin(0.0, 0.0, 0.0);
    if (m_nCurveStyle == StyleSmooth && n >= 3) {
        QList<ZqCubicSegment> cubic;
        CubicParaCurve(cubic);
        const ZqCubicSegment &s = cubic.at(segment);
        // The share of the straight chord is carried over to the cubic's parameter range, and the
        // derivative is taken there. This relies on cubic segment i running from vertex i to i +
        // 1.
        const double tau = fraction * s.T;
        const CZqPoint tangent(s.bx + 2.0 * s.cx * tau + 3.0 * s.dx * tau * tau,
                               s.by + 2.0 * s.cy * tau + 3.0 * s.dy * tau * tau, 0.0);
        return GetK(origin, tangent);
    }
    return GetK(m_ptArray.at(segment), m_ptArray.at(segment + 1));
}

CZqPoint &CZqCurve::GetCurBeginPt()
{
    if (m_ptArray.GetSize() == 0) {
        // Reset on each call, so that a value written through an earlier reference does not come
        // back as an end. GetCurEndPt hands out the same scratch point.
        m_scratchEnd = CZqPoint();
        return m_scratchEnd;
    }
    return m_ptArray[0];
}

CZqPoint &CZqCurve::GetCurEndPt()
{
    if (m_ptArray.GetSize() == 0) {
        m_scratchEnd = CZqPoint();
        return m_scratchEnd;
    }
    return m_ptArray[m_ptArray.GetSize() - 1];
}

int CZqCurve::NewInsertPt(double maxGap, int minPoints, int maxPerSegment, int asPolyline)
{
    const int n = m_ptArray.GetSize();
    if (n < 2 || n < minPoints || !(maxGap > 0.0) || maxPerSegment < 1 || m_nCurveStyle != StyleSmooth)
        return 0;
    QList<ZqCubicSegment> segments;
    CubicParaCurve(segments);
    ZqList<CZqPoint> dense;
    int added = 0;
    for (int i = 0; i < n; ++i) {
        dense.append(m_ptArray[i]);
        if (i + 1 >= n || i >= segments.size())
            continue;
        const ZqCubicSegment &s = segments[i];
        // With T = 10 and maxGap = 3 the ceiling is 4, giving 3 points at 2.5, 5 and 7.5; T = 9
        // gives 2 points, at 3 and 6. A T up to maxGap gives none.
        const int inserts = std::min(maxPerSegment, static_cast<int>(std::ceil(s.T / maxGap)) - 1);
        for (int k = 1; k <= inserts; ++k) {
            const double t = s.T * k / (inserts + 1);
            // Starting from a copy of vertex i lets the new point take over what that vertex holds
            // besides its coordinates.
            CZqPoint p = m_ptArray[i];
            p.SetXYZ(s.ax + t * (s.bx + t * (s.cx + t * s.dx)), s.ay + t * (s.by + t * (s.cy + t * s.dy)),
                     0.0);
            dense.append(p);
            ++added;
        }
    }
    // With nothing to add the curve stays smooth even when asPolyline is set, as straight lines
    // between the old vertices would change its shape.
    if (added == 0)
        return 0;
    m_ptArray = dense;
    if (asPolyline)
        m_nCurveStyle = StylePolyline;
    Touch(true);
    return added;
}
