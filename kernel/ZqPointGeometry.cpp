#include "ZqPointGeometry.h"

#include "ZqConstants.h"
#include "ZqGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative size below which two directions count as parallel.
constexpr double kParallel = 1e-12;

double Degrees(double radians)
{
    return radians * 180.0 / ZqConst::kPi;
}

} // namespace

double GetDistanceP2P(const CZqPoint &p, const CZqPoint &q)
{
    return Distance(p, q);
}

int Is2PtEqual(const CZqPoint &p, const CZqPoint &q, double tol)
{
    const double t = ZqConst::ToleranceOr(tol, ZqConst::kPointEqual);
    return std::abs(p.x - q.x) <= t && std::abs(p.y - q.y) <= t ? 1 : 0;
}

double GetK(const CZqPoint &p, const CZqPoint &q)
{
    const double dx = q.x - p.x;
    if (std::abs(dx) <= ZqConst::kZero)
        return ZqConst::kNoPoint;
    return (q.y - p.y) / dx;
}

double GetNormK(double k)
{
    if (std::abs(k) >= ZqConst::kNoPoint)
        return 0.0;
    if (std::abs(k) <= ZqConst::kZero)
        return ZqConst::kNoPoint;
    return -1.0 / k;
}

double isLeft(const CZqPoint &a, const CZqPoint &b, const CZqPoint &p)
{
    return (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
}

double GetAngle(const CZqPoint &a, const CZqPoint &b, double &second)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (std::hypot(dx, dy) <= ZqConst::kZero) {
        second = 0.0;
        return 0.0;
    }
    second = Degrees(std::atan2(std::abs(dx), dy));
    return Degrees(std::atan2(std::abs(dy), dx));
}

double GetHorAngle(const CZqPoint &p, const CZqPoint &q, int mode)
{
    Q_UNUSED(mode);
    const double dx = q.x - p.x, dy = q.y - p.y;
    if (std::hypot(dx, dy) <= ZqConst::kZero)
        return 0.0;
    double a = Degrees(std::atan2(dy, dx));
    if (a < 0.0)
        a += 360.0;
    return a >= 360.0 ? 0.0 : a;
}

double AfxGetAngleByVector(const CZqPoint &c, const CZqPoint &q, const CZqPoint &l)
{
    const double ux = q.x - c.x, uy = q.y - c.y, vx = l.x - c.x, vy = l.y - c.y;
    if (std::hypot(ux, uy) <= ZqConst::kZero || std::hypot(vx, vy) <= ZqConst::kZero)
        return 0.0;
    return std::abs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy));
}

CZqPoint GetCrossPoint(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    if (len2 <= ZqConst::kZero)
        return CZqPoint(a.x, a.y, 0.0);
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
    return CZqPoint(a.x + t * dx, a.y + t * dy, 0.0);
}

CZqPoint GetCrossPt(const ZQLINE &l1, const ZQLINE &l2)
{
    const double d1x = l1.pt2.x - l1.pt1.x, d1y = l1.pt2.y - l1.pt1.y;
    const double d2x = l2.pt2.x - l2.pt1.x, d2y = l2.pt2.y - l2.pt1.y;
    const double n1 = std::hypot(d1x, d1y), n2 = std::hypot(d2x, d2y);
    if (n1 <= ZqConst::kZero || n2 <= ZqConst::kZero)
        return CZqPoint();
    const double den = d1x * d2y - d1y * d2x;
    if (std::abs(den) <= kParallel * n1 * n2)
        return CZqPoint();
    const double t = ((l2.pt1.x - l1.pt1.x) * d2y - (l2.pt1.y - l1.pt1.y) * d2x) / den;
    return CZqPoint(l1.pt1.x + t * d1x, l1.pt1.y + t * d1y, 0.0);
}

CZqPoint GetLine2LineCroByPtAndK(const CZqPoint &p1, double k1, const CZqPoint &p2, double k2)
{
    auto second = [](const CZqPoint &p, double k) {
        return std::abs(k) >= ZqConst::kNoPoint ? ZQPOINT{p.x, p.y + 1.0, 0.0}
                                                : ZQPOINT{p.x + 1.0, p.y + k, 0.0};
    };
    return GetCrossPt(ZQLINE{ZQPOINT{p1.x, p1.y, 0.0}, second(p1, k1)},
                      ZQLINE{ZQPOINT{p2.x, p2.y, 0.0}, second(p2, k2)});
}

double GetDistanceP2L(const CZqPoint &p, const ZQLINE &line)
{
    const double dx = line.pt2.x - line.pt1.x, dy = line.pt2.y - line.pt1.y;
    const double n = std::hypot(dx, dy);
    if (n <= ZqConst::kZero)
        return std::hypot(p.x - line.pt1.x, p.y - line.pt1.y);
    return std::abs(dx * (p.y - line.pt1.y) - dy * (p.x - line.pt1.x)) / n;
}

int PtIsOnLine(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b, double tol)
{
    const double t = ZqConst::ToleranceOr(tol, ZqConst::kDefaultPickTolerance);
    return ZqGeom::PointSegmentDistance(QPointF(p.x, p.y), QPointF(a.x, a.y), QPointF(b.x, b.y)) <= t ? 1 : 0;
}

CZqPoint GetMinCoorVal(const CZqPoint &p, const CZqPoint &q)
{
    return CZqPoint(std::min(p.x, q.x), std::min(p.y, q.y), std::min(p.z, q.z));
}

CZqPoint GetMaxCoorVal(const CZqPoint &p, const CZqPoint &q)
{
    return CZqPoint(std::max(p.x, q.x), std::max(p.y, q.y), std::max(p.z, q.z));
}

int PtInRect(const CZqPoint &pt, const CZqPoint &corner2, const CZqPoint &corner1)
{
    return pt.x >= std::min(corner1.x, corner2.x) && pt.x <= std::max(corner1.x, corner2.x) &&
                   pt.y >= std::min(corner1.y, corner2.y) && pt.y <= std::max(corner1.y, corner2.y)
               ? 1
               : 0;
}
