// Vertex normals of a curve and the removal of its self-crossing loops.
#include "CZqCurve.h"
#include "ZqConstants.h"
#include "ZqPointGeometry.h"

#include <cmath>

namespace {

// The slope of a direction vector, 1e20 when upright (or of no length).
double SlopeOfDirection(double dx, double dy)
{
    if (std::abs(dx) <= ZqConst::kZero * std::max(1.0, std::abs(dy)))
        return ZqConst::kNoPoint;
    return dy / dx;
}

// The crossing of segments ab and cd; no point when they do not meet or only touch at a shared
// end (the closing vertex of a closed outline).
CZqPoint InnerSegmentCrossing(const CZqPoint &a, const CZqPoint &b, const CZqPoint &c, const CZqPoint &d)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double den = rx * sy - ry * sx;
    const double scale = std::hypot(rx, ry) * std::hypot(sx, sy);
    if (scale <= ZqConst::kZero || std::abs(den) <= 1e-12 * scale)
        return CZqPoint();
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
    const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / den;
    constexpr double eps = 1e-9;
    if (t < -eps || t > 1.0 + eps || u < -eps || u > 1.0 + eps)
        return CZqPoint();
    const bool atEndOfFirst = t < eps || t > 1.0 - eps;
    const bool atEndOfSecond = u < eps || u > 1.0 - eps;
    if (atEndOfFirst && atEndOfSecond)
        return CZqPoint();
    return CZqPoint(a.x + t * rx, a.y + t * ry, 0.0);
}

} // namespace

int CZqCurve::GetPtNormValAry(QList<double> &normals) const
{
    normals.clear();
    const int n = m_ptArray.GetSize();
    for (int i = 0; i < n; ++i)
        normals.append(GetNodePtNormVal(i));
    return n;
}

double CZqCurve::GetNodePtNormVal(int i) const
{
    const int n = m_ptArray.GetSize();
    if (i < 0 || i >= n || n < 2)
        return 0.0;
    if (m_nCurveStyle == StyleSmooth && n >= 3) {
        QList<ZqCubicSegment> segments;
        CubicParaCurve(segments);
        if (i < n - 1)
            return GetNormK(SlopeOfDirection(segments[i].bx, segments[i].by));
        const ZqCubicSegment &s = segments.last();
        const double T = s.T;
        return GetNormK(SlopeOfDirection(s.bx + T * (2.0 * s.cx + 3.0 * T * s.dx),
                                         s.by + T * (2.0 * s.cy + 3.0 * T * s.dy)));
    }
    const int from = std::max(0, i - 1), to = std::min(n - 1, i + 1);
    return GetNormK(GetK(m_ptArray.at(from), m_ptArray.at(to)));
}

int CZqCurve::RemoveSelfCrossPt()
{
    int removed = 0;
    for (int i = 0; i + 3 < m_ptArray.GetSize(); ++i) {
        for (int j = i + 2; j + 1 < m_ptArray.GetSize(); ++j) {
            const CZqPoint cross = InnerSegmentCrossing(m_ptArray.at(i), m_ptArray.at(i + 1), m_ptArray.at(j),
                                                        m_ptArray.at(j + 1));
            if (cross.IsInfPt())
                continue;
            CZqPoint kept = m_ptArray.at(i + 1);
            kept.SetXYZ(cross.x, cross.y, 0.0);
            m_ptArray.erase(m_ptArray.begin() + i + 1, m_ptArray.begin() + j + 1);
            m_ptArray.insert(i + 1, kept);
            removed += j - i - 1;
            // The shortened segment from vertex i may cross a later one too.
            j = i + 1;
        }
    }
    if (removed > 0)
        MarkChanged();
    return removed;
}
