/*
 * Turns a hole type and its parameter array into preview curves. BuildHoleShape checks the
 * parameters, then hands the ones the type uses to a builder; apart from the round hole, the
 * builders lay the shape out unturned about the centre and let Finish colour and turn it. Refused
 * input yields a shape without curves, which IsEmpty reports. Arcs become polylines through
 * ArcThrough.
 */
#include "PunchHoleGeometry.h"

#include "CZqToolObject.h"

#include "kernel/ZqConstants.h"

#include <QList>

#include <cmath>
#include <utility>

namespace {

CZqPoint HolePoint(double x, double y)
{
    CZqPoint p(x, y, 0.0);
    p.drawType = 2;
    p.color = 255;
    p.drawSize = 2.0;
    return p;
}

void Append(CZqCurve &curve, double x, double y)
{
    curve.m_ptArray.append(HolePoint(x, y));
}

double Snapped(double v)
{
    // At 90 degrees the truncated pi leaves a tiny cosine; making it 0 keeps horizontal and
    // vertical edges exact. A turn of 0.5 degrees has a sine of 0.0087, which also becomes 0.
    return std::fabs(v) < 0.01 ? 0.0 : v;
}

// Turns every point by -angle degrees about the centre; sines and cosines under 0.01 count 0.
void RotateByAngle(CZqCurve &curve, const CZqPoint &centre, double angle)
{
    const double a = -angle * ZqConst::kTruncatedPi / 180.0;
    const double c = Snapped(std::cos(a)), s = Snapped(std::sin(a));
    for (CZqPoint &p : curve.m_ptArray) {
        // Both offsets are taken before p.x is overwritten, since the new y needs the old x.
        const double dx = p.x - centre.x, dy = p.y - centre.y;
        p.x = centre.x + dx * c - dy * s;
        p.y = centre.y + dx * s + dy * c;
    }
    curve.MarkChanged();
}

void Finish(CZqCurve &curve, const CZqPoint &centre, double angle, int style = -1)
{
    // A negative style leaves the one the curve was made with.
    if (style >= 0)
        curve.SetCurveStyle(style);
    curve.SetIsDrawStaEndpt(0);
    curve.SetColor(StruPunchHoleShape::kPreviewColour);
    RotateByAngle(curve, centre, angle);
}

// The arc about centre from start to end that passes through via, as a polyline.
CZqCurve ArcThrough(const CZqPoint &centre, const CZqPoint &start, const CZqPoint &end, const CZqPoint &via)
{
    constexpr int kSegments = 36;
    const double radius = std::hypot(start.x - centre.x, start.y - centre.y);
    const double a0 = std::atan2(start.y - centre.y, start.x - centre.x);
    const auto sweepTo = [a0, &centre](const CZqPoint &p) {
        double a = std::atan2(p.y - centre.y, p.x - centre.x) - a0;
        // The difference of two atan2 results can be negative; adding a turn makes it the
        // counter-clockwise way from the start.
        while (a < 0.0)
            a += 2.0 * ZqConst::kPi;
        return a;
    };
    double sweep = sweepTo(end);
    // Counter-clockwise (in layer axes) unless the way through via runs the other way round.
    if (sweepTo(via) > sweep)
        sweep -= 2.0 * ZqConst::kPi;
    CZqCurve arc(1, 0, 1.0, 0);
    Append(arc, start.x, start.y);
    // Only the inner points are computed; the ends are added as given, so that they meet the
    // neighbouring lines exactly.
    for (int i = 1; i < kSegments; ++i) {
        const double a = a0 + sweep * i / kSegments;
        Append(arc, centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    Append(arc, end.x, end.y);
    return arc;
}

StruPunchHoleShape RoundHole(const CZqPoint &centre, double radius, double fallback)
{
    StruPunchHoleShape shape;
    shape.round.SetCenterpt(centre);
    // A radius of exactly 0 takes the fallback. No angle is needed, as turning a circle about its
    // centre changes nothing.
    shape.round.SetRadius(radius == 0.0 ? fallback : radius);
    shape.round.SetColor(StruPunchHoleShape::kPreviewColour);
    shape.hasRound = true;
    return shape;
}

StruPunchHoleShape FlatHole(double length, double width, const CZqPoint &c, double support, double angle)
{
    StruPunchHoleShape shape;
    // This is half the straight part: length 30 and width 10 give 10, and end arcs of radius 5
    // about cx - 10 and cx + 10 reach the full half length of 15.
    const double h = std::fabs(length - width) / 2.0;
    const double cx = c.x, cy = c.y, w2 = width / 2.0, l2 = length / 2.0;
    if (support == 0.0) {
        Append(shape.flatBottom, cx - h, cy - w2);
        Append(shape.flatBottom, cx + h, cy - w2);
        Append(shape.flatTop, cx - h, cy + w2);
        Append(shape.flatTop, cx + h, cy + w2);
        if (length > width) {
            shape.flatLeft = ArcThrough(HolePoint(cx - h, cy), HolePoint(cx - h, cy - w2),
                                        HolePoint(cx - h, cy + w2), HolePoint(cx - l2, cy));
            shape.flatRight = ArcThrough(HolePoint(cx + h, cy), HolePoint(cx + h, cy + w2),
                                         HolePoint(cx + h, cy - w2), HolePoint(cx + l2, cy));
        } else {
            // When the length does not exceed the width, an end is given by three points, its
            // middle one at half the length, instead of a computed arc.
            for (const auto &[x, y] : {std::pair{cx - h, cy - w2}, {cx - l2, cy}, {cx - h, cy + w2}})
                Append(shape.flatLeft, x, y);
            for (const auto &[x, y] : {std::pair{cx + h, cy + w2}, {cx + l2, cy}, {cx + h, cy - w2}})
                Append(shape.flatRight, x, y);
        }
    } else {
        // The support is how far the middle of the long sides bulges beyond their ends: width 10
        // and support 2 put the ends 3 and the middle 5 from the centre line.
        const double k = std::fabs(w2 - support);
        for (const auto &[x, y] : {std::pair{cx - h, cy - k}, {cx, cy - w2}, {cx + h, cy - k}})
            Append(shape.flatBottom, x, y);
        for (const auto &[x, y] : {std::pair{cx + h, cy + k}, {cx, cy + w2}, {cx - h, cy + k}})
            Append(shape.flatTop, x, y);
        for (const auto &[x, y] : {std::pair{cx - h, cy - k}, {cx - l2, cy}, {cx - h, cy + k}})
            Append(shape.flatLeft, x, y);
        for (const auto &[x, y] : {std::pair{cx + h, cy + k}, {cx + l2, cy}, {cx + h, cy - k}})
            Append(shape.flatRight, x, y);
    }
    // The four curves turn about the same centre, which keeps their shared ends together.
    for (CZqCurve *curve : {&shape.flatBottom, &shape.flatTop, &shape.flatLeft, &shape.flatRight})
        Finish(*curve, c, angle);
    return shape;
}

void TurnAbout(const CZqPoint &centre, CZqPoint &p, double radians)
{
    const double c = std::cos(radians), s = std::sin(radians);
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    // Unlike RotateByAngle, this takes radians, does not reverse the sign and does not round small
    // sines or cosines to 0.
    p = HolePoint(centre.x + dx * c - dy * s, centre.y + dx * s + dy * c);
}

StruPunchHoleShape TriangleHole(double side, const CZqPoint &c, double angle)
{
    StruPunchHoleShape shape;
    if (!(side > 0.0) || c.IsInfPt())
        return shape;
    // The distance from centre to corner is side / (2 cos 30°), about 5.77 for a side of 10.
    const CZqPoint v0 = HolePoint(c.x + side / (2.0 * std::cos(ZqConst::kTruncatedPi / 6.0)), c.y);
    shape.polygon.m_ptArray.append(v0);
    // The third turn comes back to the first corner, up to rounding, and so closes the polygon
    // with a fourth point.
    for (int i = 1; i <= 3; ++i) {
        CZqPoint v = v0;
        TurnAbout(c, v, i * 2.0 * ZqConst::kTruncatedPi / 3.0);
        shape.polygon.m_ptArray.append(v);
    }
    Finish(shape.polygon, c, angle, 1);
    return shape;
}

StruPunchHoleShape SquareHole(const CZqPoint &c, double length, double width, double angle)
{
    StruPunchHoleShape shape;
    const double a = length / 2.0, b = width / 2.0;
    // The fifth point repeats the first to close the outline.
    for (const auto &[x, y] : {std::pair{c.x - a, c.y - b},
                               {c.x + a, c.y - b},
                               {c.x + a, c.y + b},
                               {c.x - a, c.y + b},
                               {c.x - a, c.y - b}})
        Append(shape.polygon, x, y);
    Finish(shape.polygon, c, angle, 1);
    return shape;
}

StruPunchHoleShape HalfHole(const CZqPoint &c, double radius, double support, double angle)
{
    StruPunchHoleShape shape;
    // Half the chord: radius 5 and support 2 give sqrt(25 - 9) = 4. The root stays real because
    // AreParamsBuildable keeps the support between 0 and twice the radius.
    const double w = std::sqrt(radius * radius - (radius - support) * (radius - support));
    // The chord passes through c and the support is the arc's height above it, toward smaller y.
    // The via point selects that side even when the support exceeds the radius and the arc is
    // longer than a half circle.
    shape.halfArc = ArcThrough(HolePoint(c.x, c.y + radius - support), HolePoint(c.x + w, c.y),
                               HolePoint(c.x - w, c.y), HolePoint(c.x, c.y - support));
    Append(shape.halfChord, c.x + w, c.y);
    Append(shape.halfChord, c.x - w, c.y);
    Finish(shape.halfArc, c, angle);
    Finish(shape.halfChord, c, angle, 1);
    return shape;
}

StruPunchHoleShape StarHole(const CZqPoint &c, double side, double count, double angle)
{
    StruPunchHoleShape shape;
    if (count < 5.0 || !(side > 0.0) || c.IsInfPt())
        return shape;
    // AreParamsBuildable has made sure that count is whole, so n steps of a full turn over count
    // go round exactly once.
    const int n = static_cast<int>(count);
    const double alpha = 180.0 / count * ZqConst::kTruncatedPi / 180.0;
    // The side is the edge from a tip to the next notch, and the law of sines gives both radii.
    // For 5 tips alpha is 36 degrees, so a side of 10 puts the tips about 13.76 and the notches
    // about 5.26 from the centre.
    const double outer = side * std::sin(ZqConst::kTruncatedPi - alpha - alpha / 2.0) / std::sin(alpha);
    const double inner = outer * std::sin(alpha / 2.0) / std::sin(3.0 * alpha / 2.0);
    QList<CZqPoint> outers{HolePoint(c.x + outer, c.y)}, inners;
    CZqPoint q0 = HolePoint(c.x + inner, c.y);
    // Half of the step between tips, so that the first notch lies midway between the first two
    // tips.
    TurnAbout(c, q0, alpha);
    inners << q0;
    for (int i = 1; i <= n; ++i) {
        CZqPoint p = outers.first(), q = q0;
        TurnAbout(c, p, i * 2.0 * ZqConst::kTruncatedPi / count);
        TurnAbout(c, q, i * 2.0 * ZqConst::kTruncatedPi / count);
        outers << p;
        inners << q;
    }
    // Tips and notches must alternate to form the outline; with the first tip repeated at the end,
    // 5 tips make 11 points.
    for (int i = 0; i < n; ++i) {
        shape.polygon.m_ptArray.append(outers.at(i));
        shape.polygon.m_ptArray.append(inners.at(i));
    }
    shape.polygon.m_ptArray.append(outers.first());
    Finish(shape.polygon, c, angle, 1);
    return shape;
}

} // namespace

bool StruPunchHoleShape::IsEmpty() const
{
    // The round hole has no point list to count, so its flag stands for it.
    return !hasRound && polygon.GetPtSize() == 0 && halfArc.GetPtSize() == 0 && halfChord.GetPtSize() == 0 &&
           flatBottom.GetPtSize() == 0 && flatTop.GetPtSize() == 0 && flatLeft.GetPtSize() == 0 &&
           flatRight.GetPtSize() == 0;
}

namespace PunchHoleGeometry {

bool AreParamsBuildable(int type, const PunchHoleParams &d)
{
    // A non-finite value refuses the hole even in a parameter that the type does not use.
    for (double v : d)
        if (!std::isfinite(v))
            return false;
    if (type == PunchStar && (d[5] != std::floor(d[5]) || d[5] < 5.0 || d[5] > 100.0))
        return false;
    // Beyond these bounds the root in HalfHole would be taken of a negative number.
    if (type == PunchHalf && (!(d[0] > 0.0) || d[1] > 2.0 * d[0] || d[1] < 0.0))
        return false;
    return true;
}

StruPunchHoleShape BuildHoleShape(int type, const CZqPoint &centre, const PunchHoleParams &d,
                                  double roundFallback)
{
    if (!AreParamsBuildable(type, d))
        return StruPunchHoleShape();
    // The array holds radius, support, length, width, side, count and angle, in that order; the
    // builders take them in differing orders, so a changed index or argument can still compile.
    switch (type) {
    case PunchRound:
        return RoundHole(centre, d[0], roundFallback);
    case PunchFlat:
        return FlatHole(d[2], d[3], centre, d[1], d[6]);
    case PunchTriangle:
        return TriangleHole(d[4], centre, d[6]);
    case PunchSquare:
        return SquareHole(centre, d[2], d[3], d[6]);
    case PunchHalf:
        return HalfHole(centre, d[0], d[1], d[6]);
    case PunchStar:
        return StarHole(centre, d[4], d[5], d[6]);
    default:
        return StruPunchHoleShape();
    }
}

} // namespace PunchHoleGeometry
