#include "SewingGeometry.h"

#include "kernel/ZqPointGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

double DistanceToSegment(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    const double t =
        squared > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

} // namespace

int IsPointOnSegmentLine(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b)
{
    if (DistanceToSegment(p, a, b) <= 1.0 || Is2PtEqual(p, a, 0.1) || Is2PtEqual(p, b, 0.1))
        return 1;
    return std::fabs(GetK(a, b) - GetK(p, b)) < 0.01 ? 1 : 0;
}
