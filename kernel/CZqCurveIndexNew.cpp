// Finding where a point lies on a curve's vertex list.
#include "CZqCurve.h"
#include "ZqConstants.h"
#include "ZqGeometry.h"

int CZqCurve::GetIndexNew(const CZqPoint &pt, double tol) const
{
    const int vertex = GetPtInCurveIndex(pt, tol);
    // A vertex hit wins over a segment hit that comes earlier: a point on vertex 2 gives 2,
    // although segment 1 ends there and the loop below would return 1.
    if (vertex >= 0)
        return vertex;
    const double t = ZqConst::ToleranceOr(tol, ZqConst::kDefaultPickTolerance);
    for (int i = 0; i + 1 < m_ptArray.GetSize(); ++i) {
        if (ZqGeom::PointSegmentDistance(pt.C2S(), m_ptArray.at(i).C2S(), m_ptArray.at(i + 1).C2S()) <= t)
            return i;
    }
    return -1;
}

int CZqCurve::PtIsIndex(const CZqPoint &pt) const
{
    int nearest = -1;
    double best = ZqConst::kDefaultPickTolerance;
    for (int i = 0; i + 1 < m_ptArray.GetSize(); ++i) {
        const double d =
            ZqGeom::PointSegmentDistance(pt.C2S(), m_ptArray.at(i).C2S(), m_ptArray.at(i + 1).C2S());
        // The first hit may lie at the tolerance itself; later ones must be strictly nearer, so a
        // point on vertex 2 gives segment 1.
        if (d <= best && (nearest < 0 || d < best)) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}
