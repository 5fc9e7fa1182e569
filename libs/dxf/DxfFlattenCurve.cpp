#include "DxfFlattenCurve.h"

#include "CZqCurve.h"
#include "ZqGeometry.h"

#include <cmath>

namespace {

constexpr double kMaxSteps = 1000000.0;

// Direction of the segment at t in degrees, in (-90, 90]: opposite directions look alike.
double Direction(const ZqCubicSegment &s, double t)
{
    const double dx = s.bx + 2.0 * s.cx * t + 3.0 * s.dx * t * t;
    const double dy = s.by + 2.0 * s.cy * t + 3.0 * s.dy * t * t;
    const double slope = std::fabs(dx) < 1e-16 ? 1e20 : dy / dx;
    return std::atan(slope) * 57.295780490442965;
}

CZqPoint At(const ZqCubicSegment &s, double t)
{
    return CZqPoint(s.ax + s.bx * t + s.cx * t * t + s.dx * t * t * t,
                    s.ay + s.by * t + s.cy * t * t + s.dy * t * t * t, 0.0);
}

void FlattenSegment(const ZqCubicSegment &s, QList<CZqPoint> &out, double tol)
{
    const double steps = std::trunc(s.T);
    if (!(steps <= kMaxSteps))
        return;
    out.append(At(s, 0.0));
    double direction = Direction(s, 0.0);
    for (int t = 0; t < static_cast<int>(steps); ++t) {
        const double here = Direction(s, t);
        if (std::fabs(here - direction) > tol) {
            out.append(At(s, t));
            direction = here;
        }
    }
    out.append(At(s, s.T));
}

} // namespace

int FlattenCurve(const CZqCurve *curve, QList<CZqPoint> &out, double tol)
{
    const int size = curve->GetPtSize();
    if (size <= 2 || curve->GetCurStyle() == CZqCurve::StylePolyline) {
        for (const CZqPoint &pt : curve->m_ptArray)
            out.append(CZqPoint(pt.x, pt.y, 0.0));
        return 1;
    }
    int n = size;
    if (Distance(curve->m_ptArray.at(n - 1), curve->m_ptArray.at(n - 2)) < 1.0)
        --n;
    QList<ZqCubicSegment> segments;
    curve->CubicParaCurve(segments, n);
    for (const ZqCubicSegment &segment : segments)
        FlattenSegment(segment, out, tol);
    return 1;
}
