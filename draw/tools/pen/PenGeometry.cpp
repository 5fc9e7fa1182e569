/*
 * Computes circle crossings, perpendicular feet, curves of a typed length and the cutting of
 * curves at a repeat frame. The compass uses the circle-line crossings for two-point targets and
 * the kernel's search for longer ones. For a repeat, OrderedFrame sorts the corners,
 * RepeatFrameSides derives sides and shifts from them, CutAtSide splits a curve at one side, and
 * WrapsPartFromCut compares the two parts. That comparison relies on sorted corners and on a cut
 * that was found.
 */
#include "PenGeometry.h"

#include "CZqToolObject.h"
#include "SewingGeometry.h"

#include "kernel/ZqCurveFit.h"
#include "kernel/ZqCurveGeometry.h"
#include "kernel/ZqPointGeometry.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace PenGeometry {

namespace {

// The slope magnitude that is handled as a vertical line, for which y = kx + l cannot be used.
constexpr double kNoSlope = 1e20;

CZqPoint NoPoint()
{
    return CZqPoint();
}

CZqPoint At(double x, double y)
{
    return CZqPoint(x, y, 0.0);
}

CZqCurve EmptyCurve()
{
    return CZqCurve(2, 0, 1.0, 0);
}

} // namespace

CircleCrossings CircleLineCrossings(const CZqPoint &t0, const CZqPoint &t1, const CZqPoint &centre, double r)
{
    CircleCrossings out{NoPoint(), NoPoint()};
    if (PointToLineDistance(centre, t0, t1) > r)
        return out;
    const double k = GetK(t0, t1);
    if (std::fabs(k) == kNoSlope) {
        // Clamped at 0 because rounding can make the difference slightly negative when the line
        // just touches the circle; both crossings then coincide.
        const double h = std::sqrt(std::max(0.0, r * r - (t0.x - centre.x) * (t0.x - centre.x)));
        out.first = At(t0.x, centre.y + h);
        out.second = At(t0.x, centre.y - h);
        return out;
    }
    const double l = t0.y - k * t0.x;
    // Putting y = kx + l into the circle gives (k² + 1)x² - bx + c = 0. With the centre at the
    // origin, r 5 and the line y = 3, b is 0, c is -16 and d is 8, so x is 4 and -4.
    const double b = 2.0 * centre.x - 2.0 * k * (l - centre.y);
    const double c = centre.x * centre.x + (l - centre.y) * (l - centre.y) - r * r;
    const double d = std::sqrt(std::max(0.0, b * b - 4.0 * (k * k + 1.0) * c));
    const auto crossing = [&](double x) {
        const double y = l + k * x;
        const double miss = (x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y) - r * r;
        // Checks the root against the circle again, since rounding with a steep k can move y far
        // off; such a root is dropped rather than returned.
        return std::fabs(miss) < 1.0 ? At(x, y) : NoPoint();
    };
    out.first = crossing((b + d) / (2.0 * (k * k + 1.0)));
    out.second = crossing((b - d) / (2.0 * (k * k + 1.0)));
    return out;
}

CompassPoint CompassOnCurve(const CZqCurve &target, const CZqPoint &centre, const CZqPoint &reference,
                            double r)
{
    CompassPoint out;
    // Refuses NaN as well as zero and negative radii.
    if (!(r > 0.0))
        return out;
    if (target.GetPtSize() == 2) {
        const CZqPoint t0 = target.GetPoint(0), t1 = target.GetPoint(1);
        const CircleCrossings both = CircleLineCrossings(t0, t1, centre, r);
        // The crossings belong to the unbounded line, so each must also lie on the segment to
        // count.
        const bool firstCounts = !both.first.IsInfPt() && IsPointOnSegmentLine(both.first, t0, t1);
        const bool secondCounts = !both.second.IsInfPt() && IsPointOnSegmentLine(both.second, t0, t1);
        if (firstCounts && secondCounts) {
            const bool nearerFirst = CZqToolObject::PointDistance(both.first, reference) <
                                     CZqToolObject::PointDistance(both.second, reference);
            out.point = nearerFirst ? both.first : both.second;
        } else if (firstCounts || secondCounts) {
            out.point = firstCounts ? both.first : both.second;
        } else {
            return out;
        }
        out.found = true;
        return out;
    }
    QList<CZqPoint> points;
    if (target.GetPtsPt2Cur(r, centre, points) == 0)
        return out;
    out.point = points.first();
    // The strict comparison keeps the earlier point when two are equally near the reference.
    for (const CZqPoint &p : points)
        if (CZqToolObject::PointDistance(p, reference) < CZqToolObject::PointDistance(out.point, reference))
            out.point = p;
    out.found = true;
    return out;
}

CZqPoint PerpendicularFoot(const CZqPoint &p, const CZqCurve &target)
{
    const ZQLINE line = Cur2Line(&target);
    CZqPoint foot = GetCrossPoint(p, CZqPoint(line.pt1), CZqPoint(line.pt2));
    foot.z = 0.0;
    return foot;
}

CZqCurve FitTypedLength(const CZqCurve &drawn, double length)
{
    // A fresh curve of the drawn points, in the pen's colour (its other pen attributes stay
    // behind).
    CZqCurve fitted = EmptyCurve();
    fitted.SetColor(drawn.GetColor());
    const int n = drawn.GetPtSize();
    if (n < 2)
        return fitted;
    if (n == 2) {
        const CZqPoint p0 = drawn.GetPoint(0), p1 = drawn.GetPoint(1);
        CZqPoint first, second;
        // The slope gives a point on either side of p0, and the one nearer p1 keeps the drawn
        // direction. From (0,0) towards (10,0) with length 25, the candidates (25,0) and (-25,0)
        // lie 15 and 35 from p1, so (25,0) is used.
        CZqToolObject::GetPointsOnSlope(length, GetK(p0, p1), p0, first, second);
        const bool nearerFirst =
            CZqToolObject::PointDistance(first, p1) < CZqToolObject::PointDistance(second, p1);
        fitted.Add(p0, 1);
        fitted.Add(nearerFirst ? first : second, 1);
        return fitted;
    }
    for (int i = 0; i < n; ++i)
        fitted.Add(drawn.GetPoint(i), 1);
    // Measured on the fitted curve, because that is the one being changed. If it is 100 long and
    // 80 is typed, d is -20 and 20 is cut off.
    const double d = length - GetCurveLength(&fitted);
    if (d >= 0.0)
        fitted.StrecthCurve(d, 1, length);
    else
        fitted.CutCurve(-d, 1, length);
    return fitted;
}

FrameSides RepeatFrameSides(const CZqPoint &a, const CZqPoint &b)
{
    // The sizes are absolute, so the signs of the shifts are fixed while the sides follow a and b
    // as given. Corners in another order would pair a side with the wrong shift.
    const double w = std::fabs(a.x - b.x), h = std::fabs(a.y - b.y);
    FrameSides sides;
    sides.from[0] = At(a.x, a.y);
    sides.to[0] = At(b.x, a.y);
    sides.from[1] = At(b.x, a.y);
    sides.to[1] = At(b.x, b.y);
    sides.from[2] = At(b.x, b.y);
    sides.to[2] = At(a.x, b.y);
    sides.from[3] = At(a.x, a.y);
    sides.to[3] = At(a.x, b.y);
    sides.shift[0] = At(0.0, -h);
    sides.shift[1] = At(w, 0.0);
    sides.shift[2] = At(0.0, h);
    sides.shift[3] = At(-w, 0.0);
    return sides;
}

ZQRECT OrderedFrame(const CZqPoint &p1, const CZqPoint &p2)
{
    ZQRECT rect{};
    // Each coordinate is sorted on its own, so (80,10) and (20,50) become (20,10) and (80,50),
    // corners that were not dragged themselves.
    rect.pt1 = ZQPOINT{std::min(p1.x, p2.x), std::min(p1.y, p2.y), 0.0};
    rect.pt2 = ZQPOINT{std::max(p1.x, p2.x), std::max(p1.y, p2.y), 0.0};
    return rect;
}

SideCut CutAtSide(const CZqCurve &curve, const CZqPoint &sideFrom, const CZqPoint &sideTo)
{
    SideCut cut;
    if (curve.GetPtSize() < 2)
        return cut;
    CZqCurve side = EmptyCurve();
    side.Add(sideFrom, 1);
    side.Add(sideTo, 1);
    CZqCurve c = curve;
    QList<PT_ON_CURVE_INFO> onSide, onCurve;
    // Exactly one crossing is required: a curve that misses the side or crosses it twice is
    // reported as not cut.
    if (Get2CurveCrossPt(&side, &c, onSide, onCurve, 1.0) != 1)
        return cut;
    CZqPoint x = onSide.first().pt;
    // A crossing at an end would leave one part with practically no length.
    if (Is2PtEqual(x, c.GetCurBeginPt(), 1.0) || Is2PtEqual(x, c.GetCurEndPt(), 1.0))
        return cut;
    c.AddPoint(c.GetCenterPt(1), 3.0);
    // Densified before the cut index is looked up, so that index counts the samples copied into
    // the parts below.
    c.NewInsertPt(2.0, 3, 30, 0);
    PT_ON_CURVE_INFO at;
    // Finds x again on the densified curve by its length from the start; the record's seg then
    // tells which samples lie before the cut.
    GetCurvePartPoint(&c, GetCurvePartLength(&c, c.GetCurBeginPt(), x, -1.0), at);
    const int n = std::max(0, std::min(at.seg, c.GetPtSize() - 1));
    // Puts x exactly on the side's line. The equality test is exact because RepeatFrameSides
    // copies one y into both ends of a horizontal side; any other side is taken as vertical.
    if (sideFrom.y == sideTo.y)
        x.y = sideFrom.y;
    else
        x.x = sideFrom.x;
    x.z = 0.0;
    cut.x = x;
    cut.partFromCut = curve;
    // Copying and then clearing keeps the curve's attributes without its points. partToCut must be
    // copied before x is added.
    cut.partFromCut.Clear();
    cut.partToCut = cut.partFromCut;
    cut.partFromCut.Add(x, 1);
    // With 10 samples and n = 3, this part gets x and samples 4 to 9, the other samples 0 to 3 and
    // x. Both contain x, so they meet without a gap.
    for (int i = n + 1; i < c.GetPtSize(); ++i)
        cut.partFromCut.Add(c.GetPoint(i), 1);
    for (int i = 0; i <= n; ++i)
        cut.partToCut.Add(c.GetPoint(i), 1);
    cut.partToCut.Add(x, 1);
    cut.found = true;
    return cut;
}

bool WrapsPartFromCut(const SideCut &cut, const FrameSides &sides, int j)
{
    // Sides 0 and 3 hold the smaller corner, 1 and 2 the larger.
    const auto beyond = [&sides, j](const CZqPoint &p) {
        switch (j) {
        case 0:
            return sides.from[0].y - p.y;
        case 1:
            return p.x - sides.from[1].x;
        case 2:
            return p.y - sides.from[2].y;
        default:
            return sides.from[3].x - p.x;
        }
    };
    // The distances are signed, positive outside the frame. For side 1 at x = 100, centres at x
    // 110 and 70 give 10 and -30, so the part from the cut is chosen.
    return beyond(cut.partFromCut.GetCenterPt(1)) > beyond(cut.partToCut.GetCenterPt(1));
}

} // namespace PenGeometry
