/*
 * Computes arcs, circles, compass sides, perpendiculars, angle rays and bridges from two fixed
 * points and the mouse, without touching a layer or keeping state. Most builders first ask on
 * which side of the base line the mouse lies and then place their result there. Input that gives
 * no figure comes back as an empty optional, an empty list or an unset flag. Angle rays take two
 * calls, directions first and then an end for each direction; curved bridges likewise go from a
 * centre and ends to the kernel arc.
 */
#include "ConstructGeometry.h"

#include "CZqToolObject.h"
#include "PenShared.h"

#include "kernel/CZqCircle.h"
#include "kernel/ZqConstants.h"
#include "kernel/ZqGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <algorithm>
#include <cmath>

namespace ConstructGeometry {

namespace {

// One constant serves both ways of the conversion, so an angle measured by AngleAbout leads back
// to the same direction in OnCircle.
constexpr double kDegree = ZqConst::kTruncatedPi / 180.0;

CZqPoint PlainPoint(double x, double y)
{
    return CZqPoint(x, y, 0.0);
}

// a - trunc(a / period) * period.
double ReduceTurns(double a, double period)
{
    // The result keeps the sign of a: with a period of 360, 450 gives 90, -450 gives -90 and 720
    // gives 0.
    return a - std::trunc(a / period) * period;
}

CZqPoint OnCircle(const CZqPoint &c, double r, double degrees)
{
    return PlainPoint(c.x + r * std::cos(degrees * kDegree), c.y + r * std::sin(degrees * kDegree));
}

// The kernel arc about c from start to end with increasing angle, as a curve.
CZqCurve ArcCurve(const CZqPoint &c, const CZqPoint &start, const CZqPoint &end)
{
    return CZqToolObject::MakeArcCurve(c, start, end, 0);
}

CZqCurve Reversed(CZqCurve curve)
{
    std::reverse(curve.m_ptArray.begin(), curve.m_ptArray.end());
    return curve;
}

// The angle of p about c, from +x towards +y.
double AngleAbout(const CZqPoint &c, const CZqPoint &p)
{
    return std::atan2(p.y - c.y, p.x - c.x) / kDegree;
}

} // namespace

double SegmentAngle(const CZqPoint &a, const CZqPoint &b)
{
    double second = 0.0;
    const double first = GetAngle(a, b, second);
    return second > 90.0 ? -first : first;
}

double AngleBetween(const CZqPoint &a1, const CZqPoint &b1, const CZqPoint &a2, const CZqPoint &b2)
{
    // The order of the lines matters: directions 20 and -170 give 190, while -170 and 20 give
    // -190, returned as 170.
    const double d = SegmentAngle(a1, b1) - SegmentAngle(a2, b2);
    return d < 0.0 ? d + 360.0 : d;
}

QString PadAngleText(const QString &text)
{
    const int dot = text.indexOf(QLatin1Char('.'));
    // "30" becomes "30.000000" and, further down, "12.5" becomes "12.500000"; a text with more
    // than six decimals is returned as it is, neither cut nor rounded.
    if (dot < 0)
        return text + QStringLiteral(".000000");
    QString padded = text;
    while (padded.size() - dot - 1 < 6)
        padded += QLatin1Char('0');
    return padded;
}

double PlaneDistance(const CZqPoint &a, const CZqPoint &b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

int SideOf(const CZqPoint &p, const CZqPoint &a, const CZqPoint &b)
{
    // There is no tolerance: a point a hair off the line already has a side.
    const double side = isLeft(a, b, p);
    return side > 0.0 ? 1 : side < 0.0 ? -1 : 0;
}

CZqCurve Segment(const CZqPoint &a, const CZqPoint &b)
{
    CZqCurve curve(2, 0, 1.0, 0);
    curve.m_ptArray.append(PlainPoint(a.x, a.y));
    curve.m_ptArray.append(PlainPoint(b.x, b.y));
    return curve;
}

std::optional<ArcConstruction> BuildArc(const CZqPoint &c, const CZqPoint &s, const CZqPoint &m, double angle,
                                        bool shift)
{
    const double r = Distance(c, s);
    // The negated test refuses a NaN radius as well as zero.
    if (!(r > 0.0))
        return std::nullopt;
    const int side = SideOf(m, c, s);
    ArcConstruction built;
    if (angle != 0.0) {
        // A typed 450 sweeps 90. Its sign is dropped below, because the mouse's side alone decides
        // the direction.
        const double sweep = ReduceTurns(angle, 360.0);
        if (side == 0 || sweep == 0.0)
            return std::nullopt;
        // The sweep turns from s towards the mouse: a positive side is the kernel's increasing
        // angle.
        const double theta = AngleAbout(c, s);
        built.otherEnd = OnCircle(c, r, theta + side * std::fabs(sweep));
        // On the negative side the arc is built from the other end up to s and then reversed, so s
        // is still its first point. With s at 0 degrees, a sweep of 90 and side -1, the other end
        // lies at -90.
        built.arc = side > 0 ? ArcCurve(c, s, built.otherEnd) : Reversed(ArcCurve(c, built.otherEnd, s));
        return built;
    }
    if (m.IsInfPt() || Distance(c, m) == 0.0)
        return std::nullopt;
    // Moves the mouse radially onto the circle: a radius of 10 and a mouse 25 away give a scale of
    // 0.4.
    const double scale = r / Distance(c, m);
    const CZqPoint towardMouse = PlainPoint(c.x + (m.x - c.x) * scale, c.y + (m.y - c.y) * scale);
    built.otherEnd = towardMouse;
    built.arc = shift ? ArcCurve(c, towardMouse, s) : ArcCurve(c, s, towardMouse);
    return built;
}

CZqCurve DiameterCircle(const CZqPoint &c, const CZqPoint &s, double radius)
{
    CZqCircle circle(PlainPoint(c.x, c.y), radius > 0.0 ? radius : Distance(c, s));
    circle.AddAllpt();
    CZqCurve curve(2, 0, 1.0, 0);
    for (const CZqPoint &p : circle.m_ptArray)
        curve.m_ptArray.append(p);
    curve.SetIsCircle(1);
    curve.m_measure.centre = PlainPoint(c.x, c.y);
    return curve;
}

CompassSides BuildCompass(const CZqPoint &a, const CZqPoint &b, const CZqPoint &m, double r1, double r2)
{
    CompassSides sides;
    const double d = Distance(a, b);
    // The comparisons are strict, so circles that only touch, such as radii 3 and 4 over a
    // distance of 7, do not count as a triangle.
    const bool triangle = r1 + r2 > d && std::fabs(r1 - r2) < d && r1 != 0.0 && r2 != 0.0;
    if (triangle) {
        CZqPoint x1, x2;
        CZqToolObject::IntersectCircles(a, r1, b, r2, x1, x2);
        // The two crossings mirror each other about a-b, so at most one is on the mouse's side.
        // With the mouse on the line neither is taken, and the result is returned unbuilt with an
        // empty mismatch text, unlike lengths that cannot close.
        const int side = SideOf(m, a, b);
        CZqPoint corner;
        for (const CZqPoint &x : {x1, x2})
            if (!x.IsInfPt() && side != 0 && SideOf(x, a, b) == side)
                corner = x;
        if (corner.IsInfPt())
            return sides;
        sides.first = Segment(a, corner);
        sides.second = Segment(corner, b);
        sides.built = true;
    } else if (r1 == 0.0 && r2 == 0.0 && d > 0.0) {
        sides.first = Segment(a, m);
        sides.second = Segment(m, b);
        sides.built = true;
    } else {
        // One radius of 0 beside a positive one also ends here, as do lengths such as 3 and 4 over
        // a distance of 10.
        sides.mismatch = QString::asprintf("a:%f b:%f c:%f", d, r1, r2);
    }
    return sides;
}

CZqCurve BuildPerpendicular(const CZqPoint &a, const CZqPoint &b, const CZqPoint &m, double length,
                            bool footAtB)
{
    const CZqPoint foot = footAtB ? PlainPoint(b.x, b.y) : PlainPoint((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
    const double d = Distance(a, b);
    const int side = SideOf(m, a, b);
    // Without a direction there is no normal; returning here also keeps d out of the divisions
    // below.
    if (!(d > 0.0))
        return Segment(foot, foot);
    // A typed length needs a side to go to; with the mouse on the line the segment runs to the
    // mouse instead.
    if (length > 0.0 && side == 0)
        return Segment(foot, m);
    ZQLINE line;
    line.pt1 = a;
    line.pt2 = b;
    const double reach = length > 0.0 ? length : GetDistanceP2L(m, line);
    // The normal that isLeft counts positive: (B - A) turned by +90 degrees.
    const double nx = -(b.y - a.y) / d, ny = (b.x - a.x) / d;
    // For a (0,0), b (10,0) and the mouse at (3,-4) without a typed length, the foot is (5,0), the
    // normal (0,1), the reach 4 and the sign -1, so the line ends at (5,-4).
    const double sign = side < 0 ? -1.0 : 1.0;
    return Segment(foot, PlainPoint(foot.x + sign * reach * nx, foot.y + sign * reach * ny));
}

bool AngleDivisionAddsRays(int parts, double angle)
{
    return parts >= 1 || (parts == 0 && ReduceTurns(angle, 180.0) > 0.0);
}

QList<double> AngleRayDirections(const CZqPoint &a, const CZqPoint &b, const CZqPoint &m, int parts,
                                 double angle)
{
    QList<double> directions;
    const double alphaM = SegmentAngle(a, m), alphaB = SegmentAngle(a, b);
    // A base line pointing exactly along -x has the direction 180 and yields an empty list,
    // whatever the count.
    if (alphaB >= 180.0 || alphaB < -180.0)
        return directions;
    const double typed = ReduceTurns(angle, 180.0);
    const double s = isLeft(a, b, m);
    if (parts == 0) {
        if (!(typed > 0.0))
            return directions;
        double dir = 0.0;
        // The typed angle is added on the positive side and subtracted on the other, then wrapped:
        // 170 plus 30 gives 200, returned as -160. A mouse exactly on the line counts as the
        // positive side here, but as the negative side when alphaB is 0 or less.
        if (alphaB > 0.0) {
            dir = s >= 0.0 ? alphaB + typed : alphaB - typed;
            if (dir > 180.0)
                dir -= 360.0;
        } else {
            dir = s > 0.0 ? alphaB + typed : alphaB - typed;
            if (dir < -180.0)
                dir += 360.0;
        }
        directions << dir;
        return directions;
    }
    if (parts < 0)
        return directions;
    // The loop's cases follow those of AngleDivisionStep, so a change to one has to be matched in
    // the other. Some cases count from a->b and others from a->m, which makes the adding order
    // differ. With alphaB 30, alphaM 90 and two parts the step is 20 and the rays come at 70, then
    // 50.
    const double t = AngleDivisionStep(a, b, m, parts);
    for (int i = 1; i <= parts; ++i) {
        double dir = 0.0;
        if (alphaB > 0.0 && s <= 0.0) {
            dir = alphaB - i * t;
        } else if (alphaB > 0.0 && alphaM >= 0.0) {
            dir = alphaM - i * t;
        } else if (alphaB > 0.0) {
            // The angle crosses the jump at 180 here: alphaB 150, alphaM -150 and one part give a
            // step of 30 and -180, wrapped to 180, midway between the two.
            dir = alphaM - i * t;
            if (dir <= -180.0)
                dir += 360.0;
        } else if (s <= 0.0) {
            dir = alphaM - i * t;
        } else if (alphaM < 0.0) {
            dir = alphaB + i * t;
        } else {
            dir = alphaB - i * t;
            if (dir <= -180.0)
                dir += 360.0;
        }
        directions << dir;
    }
    return directions;
}

double AngleDivisionStep(const CZqPoint &a, const CZqPoint &b, const CZqPoint &m, int parts)
{
    if (parts < 1)
        return 0.0;
    const double alphaM = SegmentAngle(a, m), alphaB = SegmentAngle(a, b);
    const double s = isLeft(a, b, m);
    const double u = parts + 1;
    if (alphaB > 0.0 && s <= 0.0)
        return (alphaB - alphaM) / u;
    if (alphaB > 0.0 && alphaM >= 0.0)
        return (alphaM - alphaB) / u;
    // Adding 360 undoes the jump from 180 to -180: from 150 to -150 is 60 degrees, not -300.
    if (alphaB > 0.0)
        return (alphaM - alphaB + 360.0) / u;
    // The step can be negative: alphaB -30, alphaM -90 and one part give -30, and subtracting it
    // from alphaM puts the ray at -60.
    if (s <= 0.0 || alphaM < 0.0)
        return (alphaM - alphaB) / u;
    return std::fabs(alphaB - alphaM + 360.0) / u;
}

CZqPoint RayEnd(const CZqPoint &a, double direction, double length)
{
    return OnCircle(a, length, direction);
}

QList<CZqCurve> StraightBridges(const CZqPoint &a, const CZqPoint &m, int count, double extra)
{
    QList<CZqCurve> bridges;
    if (count < 2 || Distance(a, m) == 0.0)
        return bridges;
    QList<CZqPoint> points;
    for (int i = 0; i <= count; ++i)
        points << PlainPoint(a.x + i * (m.x - a.x) / count, a.y + i * (m.y - a.y) / count);
    const double offset = Distance(points[0], points[1]) * 0.5 + extra;
    const double normal = GetNormK(GetK(points[0], points[1]));
    // Odd points become the bulges and even points stay on the line as bridge ends. The side test
    // uses the next point, which is never moved, so the bulges all go to the side isLeft does not
    // count positive. For a (0,0), m (40,0), count 4 and no extra, the points at 10 and 30 move 5
    // to y -5.
    for (int j = 1; j < count; j += 2) {
        CZqPoint first, second;
        CZqToolObject::GetPointsOnSlope(offset, normal, points[j], first, second);
        points[j] = isLeft(points[j], points[j + 1], first) > 0.0 ? second : first;
    }
    // Neighbouring bridges share an end: a count of 4 gives points 0-1-2 and 2-3-4.
    for (int j = 0; j + 2 <= count; j += 2) {
        CZqCurve bridge(2, 0, 1.0, 0);
        for (int k = j; k <= j + 2; ++k)
            bridge.m_ptArray.append(points[k]);
        bridges << bridge;
    }
    return bridges;
}

std::optional<BridgeArc> CurveBridge(const CZqPoint &from, const CZqPoint &to, double heightShare)
{
    const double c = Distance(from, to);
    if (!(c > 0.0) || !(heightShare > 0.0))
        return std::nullopt;
    const double h = c * heightShare;
    // The radius of a circle from its chord and the arc's height: a chord of 8 with height 2 gives
    // (16 + 4) / 4 = 5, so the centre lies 3 from the chord's middle.
    const double r = ((c / 2.0) * (c / 2.0) + h * h) / (2.0 * h);
    const CZqPoint middle = PlainPoint((from.x + to.x) / 2.0, (from.y + to.y) / 2.0);
    CZqPoint first, second;
    CZqToolObject::GetPointsOnSlope(r - h, GetNormK(GetK(from, to)), middle, first, second);
    BridgeArc bridge;
    bridge.centre = isLeft(from, to, second) > 0.0 ? second : first;
    bridge.start = PlainPoint(to.x, to.y);
    bridge.end = PlainPoint(from.x, from.y);
    return bridge;
}

CZqArcCircle MakeBridgeArc(const BridgeArc &bridge)
{
    CZqArcCircle arc;
    arc.SetArcCircle(bridge.centre, bridge.start, bridge.end, 0);
    // A sweep above half a turn means the arc went the long way round, so it is built again in the
    // other direction between the same ends.
    if (arc.GetSweep() > 180.0)
        arc.SetArcCircle(bridge.centre, bridge.start, bridge.end, 1);
    return arc;
}

} // namespace ConstructGeometry
