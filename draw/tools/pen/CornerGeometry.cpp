/*
 * Rounds the corner between two curves: it picks the corner, places an apex and one arm point on
 * each curve, builds the transition between the arms and cuts the curves back to them. The two
 * rounding functions only compute and leave their curves untouched; TrimAtArm alone changes a
 * curve it is given. The proportional form keeps the apex on a line through the corner and can
 * scale to a typed size, while the free form takes the mouse itself as apex.
 */
#include "CornerGeometry.h"

#include "CZqToolObject.h"

#include "kernel/ZqConstants.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <algorithm>
#include <cmath>

namespace PenGeometry {

namespace {

// Arms are the mouse's nearest points on the curves, however far it lies from them.
constexpr double kAnyDistance = ZqConst::kNoPoint;
// A scaled arm counts as on its curve within the kernel's pick tolerance.
constexpr double kOnCurve = ZqConst::kDefaultPickTolerance;
// Below this |A1 - P| the typed size cannot scale the arms (the mouse lies on a curve).
constexpr double kNoScale = 1e-9;
constexpr double kTurnStep = 0.05;

CZqPoint Flat(const CZqPoint &p)
{
    return CZqPoint(p.x, p.y, 0.0);
}

// The point goes in as the place to project and comes out as the point on the curve.
bool ProjectOnto(const CZqCurve &curve, CZqPoint &pt, double tolerance)
{
    return IsNearCurvePt(&curve, pt, tolerance) != 0;
}

CZqPoint ScaledAbout(const CZqPoint &centre, const CZqPoint &pt, double s)
{
    return CZqPoint(centre.x + s * (pt.x - centre.x), centre.y + s * (pt.y - centre.y), 0.0);
}

// The point at distance d from the apex on the line of slope k through it, on the side of
// near (the second candidate on a tie), turned about the apex.
CZqPoint RunPoint(const CZqPoint &apex, double d, double k, const CZqPoint &near, double turn)
{
    CZqPoint first, second;
    CZqToolObject::GetPointsOnSlope(d, k, apex, first, second);
    CZqPoint chosen = GetDistanceP2P(first, near) < GetDistanceP2P(second, near) ? first : second;
    CZqToolObject::RotatePoint(apex, chosen, turn);
    return Flat(chosen);
}

} // namespace

CZqPoint ChooseCorner(const QList<PT_ON_CURVE_INFO> &crossings, const CZqPoint &mouse)
{
    if (crossings.isEmpty())
        return CZqPoint();
    const CZqPoint &first = crossings.first().pt;
    const CZqPoint &last = crossings.last().pt;
    return GetDistanceP2P(first, mouse) < GetDistanceP2P(last, mouse) ? first : last;
}

double NearerEndDistance(const CZqCurve &curve, const CZqPoint &corner)
{
    if (curve.GetPtSize() == 0)
        return 0.0;
    return std::min(GetDistanceP2P(corner, curve.m_ptArray.first()),
                    GetDistanceP2P(corner, curve.m_ptArray.last()));
}

// The first match wins, and placements that meet no test give 0. With the corner at (0,0) and the
// apex at (5,5), arms (8,2) and (2,8) give 0; the same arms swapped give 1.
int CornerSide(const CZqPoint &p, const CZqPoint &x, const CZqPoint &a1, const CZqPoint &a2)
{
    if ((p.x > x.x && a1.y < a2.y) || (p.x < x.x && a1.y > a2.y) || (p.y > x.y && a1.x > a2.x))
        return 0;
    if (p.y >= x.y || a1.x >= a2.x) {
        if ((p.x > x.x && a1.y > a2.y) || (p.x < x.x && a1.y < a2.y) || (p.y > x.y && a1.x < a2.x) ||
            (p.y < x.y && a1.x > a2.x))
            return 1;
    }
    return 0;
}

CZqCurve FreeTransition(const CZqPoint &start, const CZqPoint &corner, const CZqPoint &end)
{
    CZqCurve curve(2, 0, 1.0, 0);
    for (int i = 0; i < 10; ++i) {
        const double t = i / 10.0;
        const CZqPoint pt = start + (end - corner * 2.0 + start) * (t * t) + (corner - start) * (2.0 * t);
        curve.Add(Flat(pt), 1);
    }
    // The loop stops at t = 0.9, short of the end, so its last point is moved there to make the
    // transition meet the arm exactly.
    curve.m_ptArray.last() = Flat(end);
    return curve;
}

CZqCurve ArcTransition(const CZqPoint &r, const CZqPoint &t, const CZqPoint &apex)
{
    CZqCurve curve(2, 0, 1.0, 0);
    const double r0 = GetDistanceP2P(r, apex);
    const double step = GetDistanceP2P(t, r) / 1500.0;
    const double kR = GetK(r, apex), kT = GetK(t, apex);
    // The factor 20 is one over kTurnStep, so each run turns through about half the angle and the
    // two meet in the middle; the two values must change together. An angle of 1.57 gives 15
    // points, the last turned by 0.70.
    const int n = static_cast<int>(AfxGetAngleByVector(apex, r, t) * 0.5 * 20.0);
    for (int i = 0; i < n; ++i)
        curve.Add(RunPoint(apex, r0 + i * step, kR, r, i * kTurnStep), 1);
    for (int i = 0; i < n; ++i)
        curve.m_ptArray.InsertAt(n, RunPoint(apex, r0 + i * step, kT, t, -i * kTurnStep));
    curve.MarkChanged();
    curve.DeleteCurvePtNFixLen(ZqConst::kThinMinDistance, ZqConst::kThinKeepEvery, ZqConst::kThinShapeChange);
    return curve;
}

CornerRounding ProportionalRounding(const CZqCurve &c1, const CZqCurve &c2, const CZqPoint &corner,
                                    const CZqPoint &mouse, double typedSize)
{
    CornerRounding result;
    const CZqPoint m = Flat(mouse);
    CZqPoint a1 = m, a2 = m;
    if (!ProjectOnto(c1, a1, kAnyDistance) || !ProjectOnto(c2, a2, kAnyDistance))
        return result;
    const double d1 = GetDistanceP2P(a1, corner), d2 = GetDistanceP2P(a2, corner);
    CZqPoint apex = m;
    // Dividing a1-a2 in the ratio of the arms' distances puts the apex on the bisector of the
    // corner angle. Distances of 30 and 10 place it three quarters of the way to a2.
    if (d1 > 0.0)
        apex = a1 + (a2 - a1) * (d1 / (d1 + d2));
    // An apex on the corner has no direction to scale along, and its distance of 0 would be
    // divided by.
    if (apex.x != corner.x || apex.y != corner.y) {
        const double along = GetDistanceP2P(apex, corner);
        apex = ScaledAbout(corner, apex, GetDistanceP2P(m, corner) / along);
    }
    // The first arms only served to find the direction; the final ones are projected afresh from
    // the apex.
    a1 = apex;
    a2 = apex;
    if (!ProjectOnto(c1, a1, kAnyDistance) || !ProjectOnto(c2, a2, kAnyDistance))
        return result;
    const double reach = GetDistanceP2P(a1, apex);
    if (typedSize > 0.0 && reach > kNoScale) {
        // A reach of 20 and a typed 5 give 0.25, so an arm 80 from the corner moves to 20. Scaling
        // keeps an arm on a straight curve through the corner but can take it off a bent one,
        // hence the second projection with the narrow tolerance.
        const double s = typedSize / reach;
        apex = ScaledAbout(corner, apex, s);
        a1 = ScaledAbout(corner, a1, s);
        a2 = ScaledAbout(corner, a2, s);
        if (!ProjectOnto(c1, a1, kOnCurve) || !ProjectOnto(c2, a2, kOnCurve))
            return result;
    }
    result.found = true;
    result.apex = Flat(apex);
    result.arm1 = a1;
    result.arm2 = a2;
    const bool fromFirst = CornerSide(apex, corner, a1, a2) == 1;
    result.transition = ArcTransition(fromFirst ? a1 : a2, fromFirst ? a2 : a1, result.apex);
    return result;
}

CornerRounding FreeRounding(const CZqCurve &c1, const CZqCurve &c2, const CZqPoint &corner,
                            const CZqPoint &mouse)
{
    CornerRounding result;
    CZqPoint a1 = Flat(mouse), a2 = Flat(mouse);
    if (!ProjectOnto(c1, a1, kAnyDistance) || !ProjectOnto(c2, a2, kAnyDistance))
        return result;
    result.found = true;
    result.apex = Flat(mouse);
    result.arm1 = a1;
    result.arm2 = a2;
    // Here 0 picks the first curve's arm as the start, while in ProportionalRounding 1 does, so a
    // transition's direction cannot be assumed from the order of the curves.
    const bool fromFirst = CornerSide(result.apex, corner, a1, a2) == 0;
    result.transition = FreeTransition(fromFirst ? a1 : a2, Flat(corner), fromFirst ? a2 : a1);
    return result;
}

bool ArmsLeaveCorner(const CZqPoint &arm1, const CZqPoint &arm2, const CZqPoint &corner)
{
    return GetDistanceP2P(arm1, corner) >= 1.0 || GetDistanceP2P(arm2, corner) >= 1.0;
}

void TrimAtArm(CZqCurve &curve, const CZqPoint &arm, const CZqPoint &corner)
{
    const int n = curve.GetPtSize();
    if (n < 2)
        return;
    const bool cornerAtStart =
        GetDistanceP2P(corner, curve.m_ptArray[1]) > GetDistanceP2P(corner, curve.m_ptArray[0]);
    const CZqPoint a = Flat(arm);
    if (n == 2) {
        curve.m_ptArray[cornerAtStart ? 0 : 1] = a;
    } else {
        PT_ON_CURVE_INFO place;
        GetCurvePartPoint(&curve, GetCurvePartLength(&curve, curve.m_ptArray[0], a, -1.0), place);
        // The clamp keeps both removals inside the array. With six points and segment 2, a corner
        // at the start drops points 0 to 2 and puts the arm first; a corner at the end drops 3 to
        // 5 and appends it.
        const int i = std::clamp(place.seg, -1, n - 1);
        if (cornerAtStart) {
            curve.m_ptArray.RemoveAt(0, i + 1);
            curve.m_ptArray.InsertAt(0, a);
        } else {
            curve.m_ptArray.RemoveAt(i + 1, n - i - 1);
            curve.m_ptArray.append(a);
        }
    }
    curve.MarkChanged();
}

} // namespace PenGeometry
