/*
 * Supplies the distance, bounds, clipping, mirror and arc arithmetic that drawing elements share.
 * A missing extent is a rectangle of kNoPoint coordinates, which HasExtent recognises and Unite
 * treats as empty, so bounds can be gathered starting from NoExtent. Box tests put the corners in
 * order first, and near-zero lengths are caught before they become divisors.
 */
#include "ZqGeometry.h"

#include "CZqBase.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

double Distance(const CZqPoint &p, const CZqPoint &q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

ZQRECT GetArrayExternalRect(const QList<CZqBase *> &elements)
{
    ZQRECT acc = ZqGeom::NoExtent();
    for (CZqBase *e : elements) {
        if (e)
            ZqGeom::Unite(acc, e->GetExternalRect());
    }
    return acc;
}

namespace ZqGeom {

ZQRECT NoExtent()
{
    const double n = ZqConst::kNoPoint;
    return ZQRECT{ZQPOINT{n, n, n}, ZQPOINT{n, n, n}};
}

bool HasExtent(const ZQRECT &rc)
{
    const double n = ZqConst::kNoPoint;
    // One coordinate of kNoPoint size or more, or one that is not a number, is enough to make the
    // whole rectangle count as having no extent. z is not looked at.
    return std::fabs(rc.pt1.x) < n && std::fabs(rc.pt1.y) < n && std::fabs(rc.pt2.x) < n &&
           std::fabs(rc.pt2.y) < n;
}

void Unite(ZQRECT &acc, const ZQRECT &r)
{
    if (!HasExtent(r))
        return;
    // The first real rectangle replaces acc whole: taking the maximum against the 1e20
    // placeholders would leave pt2 at 1e20 for good.
    if (!HasExtent(acc)) {
        acc = r;
        acc.pt1.z = acc.pt2.z = 0.0;
        return;
    }
    acc.pt1.x = std::min(acc.pt1.x, r.pt1.x);
    acc.pt1.y = std::min(acc.pt1.y, r.pt1.y);
    acc.pt2.x = std::max(acc.pt2.x, r.pt2.x);
    acc.pt2.y = std::max(acc.pt2.y, r.pt2.y);
}

namespace {

template <typename Points, typename X, typename Y> ZQRECT BoundsOfPoints(const Points &points, X x, Y y)
{
    if (points.isEmpty())
        return NoExtent();
    // Starting from the first point rather than from NoExtent keeps the placeholder values out of
    // the minimum and maximum.
    ZQRECT rc{ZQPOINT{x(points[0]), y(points[0]), 0.0}, ZQPOINT{x(points[0]), y(points[0]), 0.0}};
    for (const auto &p : points) {
        rc.pt1.x = std::min(rc.pt1.x, x(p));
        rc.pt1.y = std::min(rc.pt1.y, y(p));
        rc.pt2.x = std::max(rc.pt2.x, x(p));
        rc.pt2.y = std::max(rc.pt2.y, y(p));
    }
    return rc;
}

} // namespace

ZQRECT BoundsOf(const QPolygonF &poly)
{
    return BoundsOfPoints(
        poly, [](const QPointF &p) { return p.x(); }, [](const QPointF &p) { return p.y(); });
}

ZQRECT BoundsOf(const ZqList<CZqPoint> &points)
{
    return BoundsOfPoints(
        points, [](const CZqPoint &p) { return p.x; }, [](const CZqPoint &p) { return p.y; });
}

double PointSegmentDistance(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double len2 = dx * dx + dy * dy;
    double t = 0.0;
    // t is the foot's place along ab, held to 0..1 so that a foot beyond an end becomes that end.
    // For p (3,4), a (0,0), b (10,0), t is 30/100 = 0.3 and the distance 4. A segment of almost no
    // length keeps t at 0 and is measured as the point a.
    if (len2 > ZqConst::kZero)
        t = std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / len2, 0.0, 1.0);
    return std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
}

double PointPolylineDistance(const QPointF &p, const QPolygonF &poly, bool closed)
{
    // An empty polyline is reported as kNoPoint away, so it loses every comparison with a real
    // distance.
    if (poly.isEmpty())
        return ZqConst::kNoPoint;
    if (poly.size() == 1)
        return std::hypot(p.x() - poly[0].x(), p.y() - poly[0].y());
    double best = ZqConst::kNoPoint;
    for (int i = 1; i < poly.size(); ++i)
        best = std::min(best, PointSegmentDistance(p, poly[i - 1], poly[i]));
    if (closed)
        best = std::min(best, PointSegmentDistance(p, poly.last(), poly.first()));
    return best;
}

double PolylineLength(const QPolygonF &poly, bool closed)
{
    double len = 0.0;
    for (int i = 1; i < poly.size(); ++i)
        len += std::hypot(poly[i].x() - poly[i - 1].x(), poly[i].y() - poly[i - 1].y());
    // With two points the closing segment would be the only segment counted a second time.
    if (closed && poly.size() > 2)
        len += std::hypot(poly.first().x() - poly.last().x(), poly.first().y() - poly.last().y());
    return len;
}

double PolygonArea(const QPolygonF &poly)
{
    double twice = 0.0;
    for (int i = 0; i < poly.size(); ++i) {
        const QPointF &a = poly[i];
        const QPointF &b = poly[(i + 1) % poly.size()];
        // Shoelace sum, with the modulo closing the ring. The corners (0,0), (2,0), (2,3), (0,3)
        // give 0 + 6 + 6 + 0 = 12, so the area is 6; the sign tells only the turning direction and
        // is dropped at the end.
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::fabs(twice) / 2.0;
}

namespace {

bool Inside(const QPointF &p, const ZQRECT &box)
{
    return p.x() >= box.pt1.x && p.x() <= box.pt2.x && p.y() >= box.pt1.y && p.y() <= box.pt2.y;
}

// Liang-Barsky clip of the segment against the box.
bool Clip(double p, double q, double &t0, double &t1)
{
    // The segment runs parallel to this side and cannot cross it, so it only has to lie on the
    // inner side already.
    if (std::fabs(p) < ZqConst::kZero)
        return q >= 0.0;
    const double r = q / p;
    // A negative p means the segment is entering through this side, which raises t0; a positive
    // one means it is leaving, which lowers t1. Once the two would pass each other nothing is left
    // inside the box.
    if (p < 0.0) {
        if (r > t1)
            return false;
        t0 = std::max(t0, r);
    } else {
        if (r < t0)
            return false;
        t1 = std::min(t1, r);
    }
    return true;
}

ZQRECT Normalised(const ZQRECT &box)
{
    ZQRECT rc = box;
    rc.pt1.x = std::min(box.pt1.x, box.pt2.x);
    rc.pt2.x = std::max(box.pt1.x, box.pt2.x);
    rc.pt1.y = std::min(box.pt1.y, box.pt2.y);
    rc.pt2.y = std::max(box.pt1.y, box.pt2.y);
    return rc;
}

} // namespace

bool SegmentMeetsBox(const QPointF &a, const QPointF &b, const ZQRECT &boxIn)
{
    const ZQRECT box = Normalised(boxIn);
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0.0, t1 = 1.0;
    // The four calls narrow one shared t0..t1 range, and the first failure ends the test. From
    // (0,0) to (10,0) with a box of x 4..6 and y -1..1, the x sides give 0.4..0.6 and the y sides
    // pass as parallel, so the segment meets the box.
    return Clip(-dx, a.x() - box.pt1.x, t0, t1) && Clip(dx, box.pt2.x - a.x(), t0, t1) &&
           Clip(-dy, a.y() - box.pt1.y, t0, t1) && Clip(dy, box.pt2.y - a.y(), t0, t1);
}

bool PolylineOnBox(const QPolygonF &poly, bool closed, const ZQRECT &boxIn, int mode)
{
    if (poly.isEmpty())
        return false;
    const ZQRECT box = Normalised(boxIn);
    // Testing the points is enough here: a box is convex, so a segment between two inside points
    // stays inside.
    if (mode == 1)
        return std::all_of(poly.begin(), poly.end(), [&](const QPointF &p) { return Inside(p, box); });
    if (poly.size() == 1)
        return Inside(poly[0], box);
    for (int i = 1; i < poly.size(); ++i) {
        if (SegmentMeetsBox(poly[i - 1], poly[i], box))
            return true;
    }
    // When this segment misses too, no edge enters the box, so the box lies wholly inside or
    // outside the outline and one corner settles which.
    if (closed && SegmentMeetsBox(poly.last(), poly.first(), box))
        return true;
    // A closed outline that holds the whole box touches it too.
    return closed && QPolygonF(poly).containsPoint(QPointF(box.pt1.x, box.pt1.y), Qt::OddEvenFill);
}

QTransform Reflection(const QPointF &a, const QPointF &b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double len = std::hypot(dx, dy);
    if (len < ZqConst::kZero)
        return QTransform();
    const double ux = dx / len, uy = dy / len;
    // The matrix is symmetric, hence m12 passed twice below. For the horizontal axis y = 5 it is
    // 1, 0, -1 with a y shift of 10, so (3,7) goes to (3,3).
    const double m11 = 2 * ux * ux - 1, m12 = 2 * ux * uy, m22 = 2 * uy * uy - 1;
    // p' = a + R (p - a)
    return QTransform(m11, m12, m12, m22, a.x() - (m11 * a.x() + m12 * a.y()),
                      a.y() - (m12 * a.x() + m22 * a.y()));
}

void MapPoint(const QTransform &t, CZqPoint &p)
{
    if (p.IsInfPt())
        return;
    const QPointF q = t.map(QPointF(p.x, p.y));
    p.x = q.x();
    p.y = q.y();
}

void MirrorPoint(const CZqPoint &a, const CZqPoint &b, CZqPoint &p)
{
    if (p.IsInfPt())
        return;
    const QTransform reflection = Reflection(a.C2S(), b.C2S());
    // A point within kOnMirrorAxis of the axis (in x and in y) is on it and keeps its place.
    const QPointF image = reflection.map(p.C2S());
    // The midpoint between a point and its image is its foot on the axis. When a and b coincide
    // the image is the point itself, both differences are 0 and nothing moves.
    const double footX = (p.x + image.x()) / 2, footY = (p.y + image.y()) / 2;
    if (std::abs(p.x - footX) <= kOnMirrorAxis && std::abs(p.y - footY) <= kOnMirrorAxis)
        return;
    p.x = image.x();
    p.y = image.y();
}

double ScaleOf(const QTransform &t)
{
    // A similarity by k has determinant k squared; the absolute value allows for mirrors, whose
    // determinant is negative.
    return std::sqrt(std::fabs(t.m11() * t.m22() - t.m12() * t.m21()));
}

QPolygonF ArcPolygon(const QPointF &centre, double rx, double ry, double rotation, double start, double sweep)
{
    // At most one full turn's resolution; a sweep that is not finite gets the fewest steps.
    const double quarters = std::min(std::fabs(sweep), 360.0) / 90.0;
    const int steps =
        quarters > 0.0 ? std::max(2, int(std::ceil(quarters * ZqConst::kArcPointsPerQuarter))) : 2;
    const double rot = rotation * ZqConst::kPi / 180.0;
    const double cr = std::cos(rot), sr = std::sin(rot);
    QPolygonF poly;
    poly.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        // Each angle is worked out from i rather than added up, so rounding does not build up and
        // the last point falls at start + sweep.
        const double a = (start + sweep * i / steps) * ZqConst::kPi / 180.0;
        // The angle is the ellipse's parameter, not the direction seen from the centre. With rx 4,
        // ry 2 and 45 degrees the unturned offset is about (2.83, 1.41), which lies at some 26.6
        // degrees.
        const double ex = rx * std::cos(a), ey = ry * std::sin(a);
        poly.append(QPointF(centre.x() + ex * cr - ey * sr, centre.y() + ex * sr + ey * cr));
    }
    return poly;
}

double MapAngle(const QTransform &t, double angle)
{
    const double a = angle * ZqConst::kPi / 180.0;
    // Subtracting the mapped origin takes the transform's translation out, leaving the direction
    // alone. The angle returned lies between -180 and 180.
    const QPointF d = t.map(QPointF(std::cos(a), std::sin(a))) - t.map(QPointF(0, 0));
    return std::atan2(d.y(), d.x()) * 180.0 / ZqConst::kPi;
}

} // namespace ZqGeom
