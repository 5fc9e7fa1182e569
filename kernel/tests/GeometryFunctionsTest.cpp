// Free geometry functions against hand-computed values, with parallel, touching and extension
// crossings, zero-length segments and degenerate curves.
#include "CZqCmdFuncSet.h"
#include "CZqCmdOpCp.h"
#include "CZqLayer.h"
#include "ZqCurveGeometry.h"
#include "ZqPointGeometry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Shortens the tables below, where the third coordinate plays no part and is left at zero.
CZqPoint P(double x, double y)
{
    return CZqPoint(x, y, 0.0);
}

// Adds the points in the given order. An empty list gives a curve without points, which the
// degenerate cases rely on.
CZqCurve Poly(std::initializer_list<CZqPoint> pts)
{
    CZqCurve c(CZqCurve::StylePolyline, 0, 1.0, 0);
    for (const CZqPoint &p : pts)
        c.Add(p, 1);
    return c;
}

// Allows 1e-9 per coordinate, so that rounding in the last digits does not fail a crossing or a
// foot.
void ExpectPoint(const CZqPoint &p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

// Catches NaN and infinity, the usual result of dividing by the length of a zero-length segment.
void ExpectFinite(const QList<PT_ON_CURVE_INFO> &list)
{
    for (const PT_ON_CURVE_INFO &r : list) {
        EXPECT_TRUE(std::isfinite(r.pt.x) && std::isfinite(r.pt.y));
        EXPECT_TRUE(std::isfinite(r.pos) && std::isfinite(r.angle));
    }
}

} // namespace

TEST(PointFunctions, EqualitySlopesSides)
{
    struct EqualCase
    {
        CZqPoint p, q;
        double tol;
        int equal;
    };
    // Each coordinate is compared on its own: (1,1) equals (0,0) at tolerance 1 although it is
    // about 1.41 away. The tolerance itself still counts as equal. A negative tolerance selects a
    // default, under which 0.1 passes and 0.11 does not.
    const EqualCase equal[] = {
        {P(0, 0), P(1, 1), 1.0, 1},     {P(0, 0), P(1.0001, 0), 1.0, 0}, {P(0, 0), P(0.1, 0), -1.0, 1},
        {P(0, 0), P(0.11, 0), -1.0, 0}, {P(0, 0), P(0, -1), 1.0, 1},
    };
    for (const EqualCase &c : equal)
        EXPECT_EQ(Is2PtEqual(c.p, c.q, c.tol), c.equal) << c.q.x << "," << c.q.y << " tol " << c.tol;

    EXPECT_DOUBLE_EQ(GetK(P(0, 0), P(2, 4)), 2.0);
    // The value 1e20 stands for a vertical slope, and two coinciding points give it as well.
    // GetNormK understands it in both directions: vertical becomes 0 and 0 becomes 1e20.
    EXPECT_DOUBLE_EQ(GetK(P(3, 0), P(3, 4)), 1e20);
    EXPECT_DOUBLE_EQ(GetK(P(3, 3), P(3, 3)), 1e20);
    EXPECT_DOUBLE_EQ(GetNormK(2.0), -0.5);
    EXPECT_DOUBLE_EQ(GetNormK(1e20), 0.0);
    EXPECT_DOUBLE_EQ(GetNormK(0.0), 1e20);
    // The value is the cross product of the line and the vector to the point, here 10 * 5 = 50.
    // Its sign gives the side. It is 0 anywhere on the endless line, even at x = 25 beyond the
    // segment.
    EXPECT_DOUBLE_EQ(isLeft(P(0, 0), P(10, 0), P(5, 5)), 50.0);
    EXPECT_DOUBLE_EQ(isLeft(P(0, 0), P(10, 0), P(5, -5)), -50.0);
    EXPECT_DOUBLE_EQ(isLeft(P(0, 0), P(10, 0), P(25, 0)), 0.0);
    EXPECT_DOUBLE_EQ(GetDistanceP2P(P(0, 0), P(3, 4)), 5.0);
}

TEST(PointFunctions, FeetAndLineCrossings)
{
    ExpectPoint(GetCrossPoint(P(5, 5), P(0, 0), P(10, 0)), 5, 0);
    // The foot is taken on the endless line, so it may lie outside the segment, here at x = -5.
    ExpectPoint(GetCrossPoint(P(-5, 5), P(0, 0), P(10, 0)), -5, 0);
    // A line of zero length has no direction, and its own point is returned as the foot.
    ExpectPoint(GetCrossPoint(P(5, 5), P(2, 2), P(2, 2)), 2, 2);

    struct CrossCase
    {
        const char *name;
        ZQLINE a, b;
        bool found;
        double x, y;
    };
    // Both lines are treated as endless, so the second case meets at (5,0) beyond the first
    // segment. Parallel lines, a shared line and a zero-length line have no single crossing and
    // give the infinite point.
    const CrossCase cases[] = {
        {"diagonals", {{0, 0, 0}, {10, 10, 0}}, {{0, 10, 0}, {10, 0, 0}}, true, 5, 5},
        {"beyond both segments", {{0, 0, 0}, {1, 0, 0}}, {{5, -1, 0}, {5, 1, 0}}, true, 5, 0},
        {"touching ends", {{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {10, 5, 0}}, true, 10, 0},
        {"parallel", {{0, 0, 0}, {10, 0, 0}}, {{0, 1, 0}, {10, 1, 0}}, false, 0, 0},
        {"same line", {{0, 0, 0}, {10, 0, 0}}, {{20, 0, 0}, {30, 0, 0}}, false, 0, 0},
        {"zero length", {{0, 0, 0}, {0, 0, 0}}, {{0, 10, 0}, {10, 0, 0}}, false, 0, 0},
    };
    for (const CrossCase &c : cases) {
        SCOPED_TRACE(c.name);
        const CZqPoint p = GetCrossPt(c.a, c.b);
        EXPECT_EQ(!p.IsInfPt(), c.found);
        if (c.found)
            ExpectPoint(p, c.x, c.y);
    }
    ExpectPoint(GetLine2LineCroByPtAndK(P(0, 0), 1.0, P(0, 10), -1.0), 5, 5);
    // The slope 1e20 has to be handled as vertical: x stays 3, and the level line supplies y = 2.
    ExpectPoint(GetLine2LineCroByPtAndK(P(3, 0), 1e20, P(0, 2), 0.0), 3, 2);
    EXPECT_TRUE(GetLine2LineCroByPtAndK(P(0, 0), 2.0, P(0, 1), 2.0).IsInfPt());
    EXPECT_DOUBLE_EQ(GetDistanceP2L(P(5, 5), ZQLINE{{0, 0, 0}, {10, 0, 0}}), 5.0);
    // Without a direction the distance falls back to that from point to point, which is 5 for
    // (3,4).
    EXPECT_DOUBLE_EQ(GetDistanceP2L(P(3, 4), ZQLINE{{0, 0, 0}, {0, 0, 0}}), 5.0);
    EXPECT_EQ(PtIsOnLine(P(5, 1), P(0, 0), P(10, 0), 1.0), 1);
    // On the endless line but two units past the end of the segment, which is more than the
    // tolerance of 1.
    EXPECT_EQ(PtIsOnLine(P(12, 0), P(0, 0), P(10, 0), 1.0), 0);
    // The corners may be any two opposite ones; here they are the lower right and the upper left.
    EXPECT_EQ(PtInRect(P(5, 5), P(10, 0), P(0, 10)), 1);
    EXPECT_EQ(PtInRect(P(5, 11), P(10, 0), P(0, 10)), 0);
    // Each coordinate is chosen separately, so the result (1,2) is neither of the two input
    // points.
    ExpectPoint(GetMinCoorVal(P(1, 9), P(5, 2)), 1, 2);
    ExpectPoint(GetMaxCoorVal(P(1, 9), P(5, 2)), 5, 9);
}

TEST(PointFunctions, Angles)
{
    double second = 0.0;
    // The last argument is an output. The direction (-1,1) gives 135 degrees, and second receives
    // 45, which is 180 - 135.
    EXPECT_DOUBLE_EQ(GetAngle(P(0, 0), P(-1, 1), second), 135.0);
    EXPECT_DOUBLE_EQ(second, 45.0);
    EXPECT_DOUBLE_EQ(GetAngle(P(0, 0), P(0, 0), second), 0.0);
    struct GeometryFunctionsCase
    {
        CZqPoint q;
        double degrees;
    };
    // Angles run counterclockwise from the positive x axis over a full turn, so straight down is
    // 270 and not -90. Coinciding points give 0.
    const GeometryFunctionsCase hor[] = {
        {P(1, 0), 0.0}, {P(0, 1), 90.0}, {P(-1, 0), 180.0}, {P(0, -1), 270.0}, {P(0, 0), 0.0}};
    for (const GeometryFunctionsCase &c : hor)
        EXPECT_DOUBLE_EQ(GetHorAngle(P(0, 0), c.q, 0), c.degrees) << c.q.x << "," << c.q.y;
    EXPECT_DOUBLE_EQ(AfxGetAngleByVector(P(0, 0), P(1, 0), P(0, 1)), kPi / 2);
    // The first point is the apex. The angle has no sign, so turning up or down by a quarter gives
    // the same value, and the largest result is half a turn.
    EXPECT_DOUBLE_EQ(AfxGetAngleByVector(P(0, 0), P(1, 0), P(0, -1)), kPi / 2);
    EXPECT_DOUBLE_EQ(AfxGetAngleByVector(P(0, 0), P(1, 0), P(-1, 0)), kPi);
    EXPECT_DOUBLE_EQ(AfxGetAngleByVector(P(0, 0), P(0, 0), P(-1, 0)), 0.0);
}

TEST(CurveFunctions, LengthsAndPointsAlong)
{
    const CZqCurve c = Poly({P(0, 0), P(30, 0), P(30, 40)});
    EXPECT_DOUBLE_EQ(GetCurveLength(&c), 70.0);
    EXPECT_DOUBLE_EQ(GetCurveLength(nullptr), 0.0);
    struct GeometryFunctionsCase
    {
        const char *name;
        double len;
        double x, y;
        int seg;
        double pos, angle;
    };
    // The curve has segments of 30 and 40. Length 45 lies 15 into the second, so pos is 15 / 40 =
    // 0.375. A length ending on a joint belongs to the segment before it, with pos 1. Lengths
    // outside the curve stop at its ends, with seg -1 before the start and the last vertex index,
    // 2, beyond the end.
    const GeometryFunctionsCase cases[] = {
        {"inside second segment", 45, 30, 15, 1, 0.375, 90},
        {"on the first vertex joint", 30, 30, 0, 0, 1.0, 0},
        {"start", 0, 0, 0, 0, 0.0, 0},
        {"before the start", -1, 0, 0, -1, 0.0, 0},
        {"beyond the end", 80, 30, 40, 2, 0.0, 90},
    };
    for (const GeometryFunctionsCase &k : cases) {
        SCOPED_TRACE(k.name);
        PT_ON_CURVE_INFO rec;
        ExpectPoint(GetCurvePartPoint(&c, k.len, rec), k.x, k.y);
        EXPECT_EQ(rec.seg, k.seg);
        EXPECT_DOUBLE_EQ(rec.pos, k.pos);
        EXPECT_DOUBLE_EQ(rec.angle, k.angle);
        EXPECT_EQ(rec.curve, &c);
    }
    // The point (10,1) is taken at (10,0), which gives 20 along the first segment and 20 up the
    // second. Swapping the two points must not change the length.
    EXPECT_DOUBLE_EQ(GetCurvePartLength(&c, P(10, 1), P(30, 20), -1.0), 40.0);
    EXPECT_DOUBLE_EQ(GetCurvePartLength(&c, P(30, 20), P(10, 1), -1.0), 40.0);
    // The value 1e20 reports failure. Callers must test for it before using the result as a
    // length.
    EXPECT_DOUBLE_EQ(GetCurvePartLength(&c, P(100, 100), P(10, 1), 2.0), 1e20);
    EXPECT_DOUBLE_EQ(GetCurvePartLength(nullptr, P(0, 0), P(1, 0), 2.0), 1e20);
    // Half of 70 is 35, which lies 5 units up the second segment.
    ExpectPoint(GetCurveCenterPoint(&c), 30, 5);
    EXPECT_TRUE(GetCurveCenterPoint(nullptr).IsInfPt());
    EXPECT_EQ(IsPtOnCurve(P(31, 20), &c, 1.0), 1);
    EXPECT_EQ(IsPtOnCurve(P(32, 20), &c, 1.0), 0);
    // The point is both input and output: a hit moves it onto the curve, and a miss leaves it as
    // it was.
    CZqPoint near(5, 1.5, 0);
    EXPECT_EQ(IsNearCurvePt(&c, near, 2.0), 1);
    ExpectPoint(near, 5, 0);
    CZqPoint far(5, 3, 0);
    EXPECT_EQ(IsNearCurvePt(&c, far, 2.0), 0);
    ExpectPoint(far, 5, 3);

    const CZqCurve two = TwoPtGetCurve(P(1, 2), P(3, 4));
    EXPECT_EQ(two.GetPtSize(), 2);
    EXPECT_EQ(two.GetCurStyle(), CZqCurve::StyleSmooth);
    EXPECT_EQ(two.GetPenStyle(), 0);
    EXPECT_DOUBLE_EQ(two.GetPenWidth(), 1.0);
    EXPECT_EQ(two.GetColor(), 0u);
    const ZQLINE line = Cur2Line(&c);
    // The line joins the first and the last point. The middle vertex has y = 0, so 40 can come
    // just from the end.
    EXPECT_DOUBLE_EQ(line.pt2.y, 40.0);
    // Works on a copy because CurvePtSwap reverses the points in place, and c is needed unchanged
    // for the comparison.
    CZqCurve rev = c;
    CurvePtSwap(&rev);
    ExpectPoint(rev.m_ptArray.first(), 30, 40);
    // Direction does not matter for equality, but moving the middle vertex by one unit does.
    EXPECT_EQ(Is2CurEqual(&c, &rev), 1);
    rev.m_ptArray[1].x += 1.0;
    EXPECT_EQ(Is2CurEqual(&c, &rev), 0);
}

// Division between two points at a spacing: the end only where it falls on a step, either way
// along the curve; nothing for a spacing of zero or a point off the curve.
TEST(CurveFunctions, DividersAtASpacingBetweenTwoPoints)
{
    const CZqCurve c = Poly({P(0, 0), P(100, 0)});
    // From 10 to 90 there are 80 units. Spacing 3 fits 26 times, giving 27 points with the last at
    // 10 + 78 = 88. Spacing 0.8 fits exactly 100 times, so rounding must not lose the end at 90.
    // The spacing 1e-17 counts as zero, as it would otherwise ask for an enormous number of
    // points. Equal ends give one point.
    struct Case
    {
        double spacing;
        CZqPoint from, to;
        int count;
        double lastX;
    } cases[] = {
        {3.0, P(10, 0), P(90, 0), 27, 88}, {0.8, P(10, 0), P(90, 0), 101, 90},
        {20.0, P(90, 0), P(10, 0), 5, 10}, {3.0, P(10, 0.5), P(90, -0.5), 27, 88},
        {1e-17, P(10, 0), P(90, 0), 0, 0}, {3.0, P(10, 0), P(90, 30), 0, 0},
        {3.0, P(50, 0), P(50, 0), 1, 50},
    };
    for (const Case &k : cases) {
        QList<PT_ON_CURVE_INFO> list;
        // A leftover entry shows that the list is emptied first, since its size must then match
        // the returned count.
        list.append(PT_ON_CURVE_INFO());
        EXPECT_EQ(GetCurveDividerPoint(&c, k.spacing, list, k.from, k.to, -1.0), k.count) << k.spacing;
        ASSERT_EQ(list.size(), k.count);
        if (k.count > 0) {
            // Expects y = 0 even where the given point lies at y = 0.5: the division starts from
            // its place on the curve.
            ExpectPoint(list.first().pt, k.from.x, 0);
            ExpectPoint(list.last().pt, k.lastX, 0);
        }
    }
    QList<PT_ON_CURVE_INFO> list;
    GetCurveDividerPoint(&c, 20.0, list, P(90, 0), P(10, 0), -1.0);
    ExpectPoint(list[1].pt, 70, 0);
    // The angle follows the direction of travel from 90 to 10, not the direction in which the
    // curve was drawn.
    EXPECT_DOUBLE_EQ(list[1].angle, 180.0);
    // A wider tolerance takes a point further off the curve.
    EXPECT_EQ(GetCurveDividerPoint(&c, 20.0, list, P(10, 0), P(90, 30), 31.0), 5);
}

TEST(CurveFunctions, DividersAndDegenerateCurves)
{
    const CZqCurve c = Poly({P(0, 0), P(30, 0), P(30, 40)});
    QList<PT_ON_CURVE_INFO> list;
    // The type of the second argument selects the overload: a double is a spacing and an int is a
    // number of parts. With 20.0 the points lie at 0, 20, 40 and 60 of 70, and the end is left out
    // because it falls on no step.
    EXPECT_EQ(GetCurveDividerPoint(&c, 20.0, list), 4);
    ExpectPoint(list[3].pt, 30, 30);
    EXPECT_DOUBLE_EQ(list[3].angle, 90.0);
    EXPECT_EQ(GetCurveDividerPoint(&c, 35.0, list), 3);
    ExpectPoint(list[2].pt, 30, 40);
    const CZqCurve straight = Poly({P(0, 0), P(60, 0)});
    // The int 6 asks for six equal parts, which gives seven points including both ends. Writing
    // 6.0 would mean a spacing of 6 instead.
    EXPECT_EQ(GetCurveDividerPoint(&straight, 6, list), 7);
    ExpectPoint(list[6].pt, 60, 0);
    // Two equal parts of the stretch from (10,0) to (30,20). Its length is 40, so the middle point
    // falls on the corner (30,0).
    EXPECT_EQ(GetCurveDividerPoint(&c, 2, list, P(10, 0), P(30, 20), -1.0), 3);
    ExpectPoint(list[1].pt, 30, 0);
    ExpectPoint(list[2].pt, 30, 20);
    // Zero is tried as a spacing and as a number of parts, because each overload needs its own
    // guard against dividing by zero.
    EXPECT_EQ(GetCurveDividerPoint(&c, 0.0, list), 0);
    EXPECT_EQ(GetCurveDividerPoint(&c, 0, list), 0);

    // Zero-length segments and curves of one point give finite answers.
    const CZqCurve repeated = Poly({P(0, 0), P(0, 0), P(10, 0), P(10, 0)});
    EXPECT_DOUBLE_EQ(GetCurveLength(&repeated), 10.0);
    PT_ON_CURVE_INFO rec;
    ExpectPoint(GetCurvePartPoint(&repeated, 5, rec), 5, 0);
    // The first segment has no length, so a point 5 units along must be found in segment 1.
    EXPECT_EQ(rec.seg, 1);
    EXPECT_EQ(GetCurveDividerPoint(&repeated, 2, list), 3);
    ExpectFinite(list);
    // The curve ends in a segment without direction, yet the last point still has to report the
    // angle 0 of the real segment.
    EXPECT_DOUBLE_EQ(list[2].angle, 0.0);
    const CZqCurve dot = Poly({P(4, 4)});
    EXPECT_DOUBLE_EQ(GetCurveLength(&dot), 0.0);
    ExpectPoint(GetCurvePartPoint(&dot, 3, rec), 4, 4);
    ExpectPoint(GetCurveCenterPoint(&dot), 4, 4);
    // Even a single point is divided into two parts with three points, all required to be finite.
    EXPECT_EQ(GetCurveDividerPoint(&dot, 2, list), 3);
    ExpectFinite(list);
    const CZqCurve empty = Poly({});
    EXPECT_TRUE(GetCurvePartPoint(&empty, 1, rec).IsInfPt());
    QList<PT_ON_CURVE_INFO> a, b;
    // A curve of one point has no segment, so it crosses nothing even though c is a proper curve.
    EXPECT_EQ(Get2CurveCrossPt(&dot, &c, a, b, -1.0), 0);
    EXPECT_EQ(Get2CurveCrossPtE(&dot, &c, a, b, a, b, 1, 1.0), 0);
    // Two equal points form a segment without direction, so there is nothing to extend at either
    // end.
    const CZqCurve flat = Poly({P(3, 3), P(3, 3)});
    EXPECT_EQ(Get2CurveCrossPtE(&flat, &c, a, b, a, b, 1, 1.0), 0);
}

TEST(CurveFunctions, CrossingsDirectTouchingParallel)
{
    struct GeometryFunctionsCase
    {
        const char *name;
        CZqCurve a, b;
        QList<CZqPoint> points;
        QList<int> segA;
    };
    // In the first case b reaches (10,5) before (5,0), so the expected order shows that crossings
    // are sorted along a. A crossing at a shared vertex lies on two segments of a but is reported
    // once, in the segment that ends there. Curves that just touch at their ends count as
    // crossing.
    const GeometryFunctionsCase cases[] = {
        {"two crossings in order along a",
         Poly({P(0, 0), P(10, 0), P(10, 10)}),
         Poly({P(15, 5), P(5, 5), P(5, -5)}),
         {P(5, 0), P(10, 5)},
         {0, 1}},
        {"parallel", Poly({P(0, 0), P(10, 0)}), Poly({P(0, 1), P(10, 1)}), {}, {}},
        {"touching ends", Poly({P(0, 0), P(10, 0)}), Poly({P(10, 0), P(10, 10)}), {P(10, 0)}, {0}},
        {"through a vertex counts once",
         Poly({P(0, 0), P(5, 0), P(10, 0)}),
         Poly({P(5, -5), P(5, 5)}),
         {P(5, 0)},
         {0}},
        {"no crossing without extension", Poly({P(0, 0), P(10, 0)}), Poly({P(20, -5), P(20, 5)}), {}, {}},
    };
    for (const GeometryFunctionsCase &c : cases) {
        SCOPED_TRACE(c.name);
        QList<PT_ON_CURVE_INFO> onA, onB;
        ASSERT_EQ(Get2CurveCrossPt(&c.a, &c.b, onA, onB, -1.0), c.points.size());
        // The two lists run in parallel: entry i of each describes the same crossing, seen from a
        // and from b.
        ASSERT_EQ(onB.size(), onA.size());
        for (int i = 0; i < c.points.size(); ++i) {
            ExpectPoint(onA[i].pt, c.points[i].x, c.points[i].y);
            ExpectPoint(onB[i].pt, c.points[i].x, c.points[i].y);
            EXPECT_EQ(onA[i].seg, c.segA[i]);
            // The records point back to the curves passed in, so they must not be used after those
            // curves are gone.
            EXPECT_EQ(onA[i].curve, &c.a);
            EXPECT_EQ(onB[i].curve, &c.b);
        }
        // Returns the first crossing along a, or the infinite point when there is none.
        const CZqPoint first = GetTwoCur2PtCroPt(&c.a, &c.b);
        if (c.points.isEmpty())
            EXPECT_TRUE(first.IsInfPt());
        else
            ExpectPoint(first, c.points[0].x, c.points[0].y);
    }
}

TEST(CurveFunctions, ExtensionCrossings)
{
    struct GeometryFunctionsCase
    {
        const char *name;
        CZqCurve a, b;
        int direct;
        QList<CZqPoint> ext;
        QList<int> extSegA;
        QList<int> extSegB;
        QList<double> extPosA;
    };
    // On an extension, seg is -1 before the start and the last vertex index beyond the end, so 1
    // for two points and 2 for three. There pos is the distance from that end, as in 20 - 10 = 10.
    // On the curve itself pos is the usual fraction, such as 0.5 halfway along.
    const GeometryFunctionsCase cases[] = {
        {"beyond the end of a",
         Poly({P(0, 0), P(10, 0)}),
         Poly({P(20, -5), P(20, 5)}),
         0,
         {P(20, 0)},
         {1},
         {0},
         {10}},
        {"before the start of a",
         Poly({P(10, 0), P(20, 0)}),
         Poly({P(0, -5), P(0, 5)}),
         0,
         {P(0, 0)},
         {-1},
         {0},
         {10}},
        {"extension of b onto a",
         Poly({P(0, 0), P(10, 0)}),
         Poly({P(5, 10), P(5, 3)}),
         0,
         {P(5, 0)},
         {0},
         {1},
         {0.5}},
        {"both extended",
         Poly({P(0, 0), P(10, 0)}),
         Poly({P(20, 10), P(20, 5)}),
         0,
         {P(20, 0)},
         {1},
         {1},
         {10}},
        {"parallel extensions never meet",
         Poly({P(0, 0), P(10, 0)}),
         Poly({P(0, 1), P(10, 1)}),
         0,
         {},
         {},
         {},
         {}},
        {"zero-length end segment skipped",
         Poly({P(0, 0), P(10, 0), P(10, 0)}),
         Poly({P(20, -5), P(20, 5)}),
         0,
         {P(20, 0)},
         {2},
         {0},
         {10}},
    };
    for (const GeometryFunctionsCase &c : cases) {
        SCOPED_TRACE(c.name);
        QList<PT_ON_CURVE_INFO> onA, onB, extA, extB;
        // Separate lists keep the two sorts of crossing apart: real ones go to onA and onB, and
        // those needing an extension go to extA and extB.
        Get2CurveCrossPtE(&c.a, &c.b, onA, onB, extA, extB, 1, 1.0);
        EXPECT_EQ(onA.size(), c.direct);
        ASSERT_EQ(extA.size(), c.ext.size());
        ASSERT_EQ(extB.size(), c.ext.size());
        for (int i = 0; i < c.ext.size(); ++i) {
            ExpectPoint(extA[i].pt, c.ext[i].x, c.ext[i].y);
            EXPECT_EQ(extA[i].seg, c.extSegA[i]);
            EXPECT_EQ(extB[i].seg, c.extSegB[i]);
            EXPECT_DOUBLE_EQ(extA[i].pos, c.extPosA[i]);
        }
    }
    // The same lists twice: every crossing, in order along a.
    const CZqCurve a = Poly({P(0, 0), P(10, 0)});
    // Crosses a directly at (5,0) with its first segment and meets the extension of a at (20,0)
    // with its third.
    const CZqCurve b = Poly({P(5, -5), P(5, 5), P(20, 5), P(20, -5)});
    QList<PT_ON_CURVE_INFO> onA, onB;
    // Passing the same lists for both results is allowed. It must neither lose nor repeat an
    // entry, and the merged list stays in order along a.
    EXPECT_EQ(Get2CurveCrossPtE(&a, &b, onA, onB, onA, onB, 1, 1.0), 2);
    ASSERT_EQ(onA.size(), 2);
    ExpectPoint(onA[0].pt, 5, 0);
    EXPECT_EQ(onA[0].seg, 0);
    ExpectPoint(onA[1].pt, 20, 0);
    // Segment 1 does not exist in a curve of two points; it marks the crossing as lying beyond the
    // end.
    EXPECT_EQ(onA[1].seg, 1);
    EXPECT_EQ(onB[1].seg, 2);
}

TEST(CurveFunctions, ClosedChainsAndAreas)
{
    // Three sides of a right triangle, given out of order and with two of them drawn backwards.
    // Closing the chain must depend on neither.
    CZqCurve e1 = Poly({P(0, 0), P(10, 0)});
    CZqCurve e3r = Poly({P(0, 0), P(10, 10)});
    CZqCurve e2r = Poly({P(10, 10), P(10, 0)});
    QList<CZqCurve *> curves{&e1, &e3r, &e2r};
    EXPECT_EQ(IsCloseArea(curves), 1);
    // The first flag lets GetArea order the unsorted chain by itself, and the second asks for a
    // signed result. The area is 10 * 10 / 2 = 50.
    EXPECT_DOUBLE_EQ(GetArea(curves, 1, 1), 50.0);
    ExpectPoint(e2r.m_ptArray.first(), 10, 10); // GetArea left the curves alone
    // Sorting changes both the list and the curves: sides that run the wrong way have their points
    // reversed in place, so callers holding these pointers see the change.
    EXPECT_EQ(SortCloseCurves(curves), 1);
    EXPECT_EQ(curves, (QList<CZqCurve *>{&e1, &e2r, &e3r}));
    ExpectPoint(e2r.m_ptArray.first(), 10, 0);
    ExpectPoint(e3r.m_ptArray.first(), 10, 10);
    EXPECT_DOUBLE_EQ(GetArea(curves, 0, 1), 50.0);
    // Reversing the order of the sides and the points of each side walks the triangle clockwise,
    // which makes the signed area -50. Without the sign flag the result is 50 again.
    QList<CZqCurve *> reversed{&e3r, &e2r, &e1};
    for (CZqCurve *c : reversed)
        CurvePtSwap(c);
    EXPECT_DOUBLE_EQ(GetArea(reversed, 0, 1), -50.0);
    EXPECT_DOUBLE_EQ(GetArea(reversed, 0, 0), 50.0);

    QList<CZqCurve *> open{&e1, &e2r};
    EXPECT_EQ(IsCloseArea(open), 0);
    EXPECT_EQ(SortCloseCurves(open), 0);
    CZqCurve far = Poly({P(50, 50), P(60, 60)});
    QList<CZqCurve *> broken{&e1, &far};
    EXPECT_EQ(SortCloseCurves(broken), 0);
    // A failed sort must leave the list in its former order, so that the caller can go on using
    // it.
    EXPECT_EQ(broken, (QList<CZqCurve *>{&e1, &far}));
    QList<CZqCurve *> none;
    EXPECT_EQ(IsCloseArea(none), 0);
    EXPECT_DOUBLE_EQ(GetArea(none, 1, 0), 0.0);
    // One closed curve on its own.
    CZqCurve ring = Poly({P(0, 0), P(4, 0), P(4, 3), P(0, 0)});
    QList<CZqCurve *> single{&ring};
    EXPECT_EQ(IsCloseArea(single), 1);
    // A single ring needs no partner: its first and last points coincide, and the triangle has an
    // area of 4 * 3 / 2 = 6.
    EXPECT_DOUBLE_EQ(GetArea(single, 1, 0), 6.0);
}

TEST(CommandHelpers, ListsAndPieceQueries)
{
    // The first and third entries share id and kind and differ in role alone, which is not enough
    // to make them different for duplicate removal.
    ZqList<QOELEMENTINFO> list{GetInfoBy3Val(1, 1, 0), GetInfoBy3Val(2, 8, 0), GetInfoBy3Val(1, 1, 5),
                               GetInfoBy3Val(3, 12, 0), GetInfoBy3Val(4, 8, 0)};
    ZqList<QOELEMENTINFO> work = list;
    CZqCmdFuncSet::DelEqualInfoElm(work);
    EXPECT_EQ(work.size(), 4);
    EXPECT_EQ(work[1].id, 2);
    work = list;
    CZqCmdFuncSet::DelTypeOfInfoInAry(work, 8);
    EXPECT_EQ(work.size(), 3);
    work = list;
    // The opposite of the call above: it keeps kind 8 and drops the rest. The arguments are also
    // in the other order.
    CZqCmdFuncSet::DelNotSpeTypeInfo(8, work);
    EXPECT_EQ(work.size(), 2);
    ZqList<QOELEMENTINFO> sorted;
    // Entries of the requested kind 8 move to the front, and the input list stays unchanged.
    CZqCmdFuncSet::AssortInfoByType(list, sorted, 8);
    QList<int> kinds;
    for (const QOELEMENTINFO &i : sorted)
        kinds.append(i.kind);
    EXPECT_EQ(kinds, (QList<int>{8, 8, 1, 1, 12}));
    ZqList<StruInfoNColor> colours{{GetInfoBy3Val(3, 1, 0), 0x123456}};
    // The role differs, -1 against 0, and is ignored by the lookup. An element without an entry
    // gets 0xFFFFFF.
    EXPECT_EQ(CZqCmdFuncSet::GetColorByInfo(GetInfoBy3Val(3, 1, -1), colours), 0x123456u);
    EXPECT_EQ(CZqCmdFuncSet::GetColorByInfo(GetInfoBy3Val(4, 1, 0), colours), 0xFFFFFFu);
    ZqList<StruCaiPian> cps(3);
    cps[2].nSameCpMark = 7;
    EXPECT_EQ(CZqCmdFuncSet::GetStruCpIndex(7, cps), 2);
    EXPECT_EQ(CZqCmdFuncSet::GetStruCpIndex(8, cps), -1);
    EXPECT_EQ(CZqCmdFuncSet::ComposeCurve({P(0, 0), P(1, 1), P(2, 0)}).GetPtSize(), 3);

    CZqLayer layer;
    // A closed square whose last point repeats the first. The node list built later must hold that
    // corner once.
    CZqCurve jb = Poly({P(0, 0), P(10, 0), P(10, 10), P(0, 10), P(0, 0)});
    jb.SetLineMode(ZQ_LM_JB, 1);
    const int jbId = layer.AddCurve(jb);
    const int plainId = layer.AddCurve(Poly({P(20, 20), P(30, 30)}));
    CQoGroup group;
    group.SetSameCpMark(5);
    group.AddObject(GetInfoBy3Val(jbId, ZQ_KIND_CURVE, 0));
    group.GetSameCpInfo().GetJbInfo().Add(GetInfoBy3Val(jbId, ZQ_KIND_CURVE, 0));
    // Refers to a curve that does not exist, so collecting the outline further down must return
    // one curve and not a null entry.
    group.GetSameCpInfo().GetJbInfo().Add(GetInfoBy3Val(999, ZQ_KIND_CURVE, 0));
    layer.AddGroup(group);
    StruFbJbWid link;
    link.jb = GetInfoBy3Val(jbId, ZQ_KIND_CURVE, 0);
    link.fb = GetInfoBy3Val(plainId, ZQ_KIND_CURVE, 0);
    link.width.width = 1.2;
    layer.GetStFJWApt().Add(link);

    CZqCmdOpCp op;
    // Before Init there is no layer to search, and the call must return null instead of failing.
    EXPECT_EQ(op.GetCpGrp(5), nullptr);
    op.Init(&layer);
    CQoGroup *g = op.GetCpGrp(5);
    ASSERT_NE(g, nullptr);
    // The lookup ignores the role: the group lists the curve with 0 and is still found with 3.
    EXPECT_EQ(op.GetGroupByElmInfo(GetInfoBy3Val(jbId, ZQ_KIND_CURVE, 3)), g);
    EXPECT_EQ(op.GetGroupByElmInfo(GetInfoBy3Val(plainId, ZQ_KIND_CURVE, 0)), nullptr);
    const QList<CZqCurve *> outline = op.GetAllExtElm(g, 0);
    ASSERT_EQ(outline.size(), 1);
    ZqList<CZqPoint> nodes;
    CZqCmdOpCp::GetCloseNodePt(outline, nodes);
    EXPECT_EQ(nodes.size(), 4);
    EXPECT_EQ(CZqCmdOpCp::IsOutsidePt(nodes, P(5, 5)), 0);
    // A point on the boundary counts as not outside, the same as an inner point.
    EXPECT_EQ(CZqCmdOpCp::IsOutsidePt(nodes, P(10, 5)), 0);
    EXPECT_EQ(CZqCmdOpCp::IsOutsidePt(nodes, P(15, 5)), 1);
    EXPECT_EQ(op.GetFBInfoByJBInfo(GetInfoBy3Val(jbId, 1, 0)).id, plainId);
    EXPECT_EQ(op.GetJBInfoByFBInfo(GetInfoBy3Val(plainId, 1, 0)).id, jbId);
    // The link has a direction. Asking from the wrong side finds nothing, and that is reported as
    // id -1.
    EXPECT_EQ(op.GetFBInfoByJBInfo(GetInfoBy3Val(plainId, 1, 0)).id, -1);
    EXPECT_DOUBLE_EQ(op.GetFbWidthByJbInfo(GetInfoBy3Val(jbId, 1, 0)).width, 1.2);
    const ZqList<QOELEMENTINFO> both{GetInfoBy3Val(jbId, 1, 0), GetInfoBy3Val(plainId, 1, 0)};
    EXPECT_EQ(op.IsLineModeInAry(ZQ_LM_JB, both), 1);
    // Records the matching curve in the layer's adjust list and returns how many were added. The
    // second call finds it already there, returns 0 and leaves the list at one entry.
    EXPECT_EQ(op.GetSpecModeLine(both, ZQ_LM_JB), 1);
    EXPECT_EQ(op.GetSpecModeLine(both, ZQ_LM_JB), 0);
    EXPECT_EQ(layer.GetAdjustJBInfoApt().size(), 1);
    const ZQRECT rc = op.GetExternalRect(both);
    EXPECT_DOUBLE_EQ(rc.pt2.x, 30.0);
    ZqList<QOELEMENTINFO> byIndex;
    // Index 1 is the second curve of the layer. Indexes 5 and -1 are outside the array and are
    // skipped without an error.
    op.GetInfoAryByIndexAry(byIndex, {1, 5, -1});
    ASSERT_EQ(byIndex.size(), 1);
    EXPECT_EQ(byIndex[0].id, plainId);
    EXPECT_EQ(op.GetCurAryByInfoAry(both).size(), 2);
}

TEST(GeometryFunctions, TangentPointsBesideAPointAndTheNearerEnd)
{
    // Both segments are 100 long, so the middle of the curve is the corner. The tangent points lie
    // one unit of curve length to each side: from (100,0.5) that leads back round the corner to
    // (99.5,0) and on to (100,1.5). That point is 100.5 along, just past the middle, so the end is
    // nearer and nearFirst is 0.
    const CZqCurve c = Poly({P(0, 0), P(100, 0), P(100, 100)});
    const struct
    {
        CZqPoint at, before, after;
        int nearFirst;
    } cases[] = {
        {P(30, 0), P(29, 0), P(31, 0), 1},
        // Off the curve: taken at its nearest point.
        {P(30, 4), P(29, 0), P(31, 0), 1},
        // Across the corner the points follow the polyline.
        {P(100, 0.5), P(99.5, 0), P(100, 1.5), 0},
        {P(100, 40), P(100, 39), P(100, 41), 0},
        // At an end the end stands in for the missing side.
        {P(0, 0), P(0, 0), P(1, 0), 1},
        {P(100, 100), P(100, 99), P(100, 100), 0},
    };
    for (const auto &t : cases) {
        const Stru2Pt tangent = c.GetOnCurPtVector(t.at);
        EXPECT_NEAR(tangent.pt1.x, t.before.x, 1e-9) << t.at.x << "," << t.at.y;
        EXPECT_NEAR(tangent.pt1.y, t.before.y, 1e-9) << t.at.x << "," << t.at.y;
        EXPECT_NEAR(tangent.pt2.x, t.after.x, 1e-9) << t.at.x << "," << t.at.y;
        EXPECT_NEAR(tangent.pt2.y, t.after.y, 1e-9) << t.at.x << "," << t.at.y;
        EXPECT_EQ(IsClosePt(t.at, &c), t.nearFirst) << t.at.x << "," << t.at.y;
    }
    // A curve without any length has no tangent, so the infinite point is returned. Callers have
    // to check for it before using the direction.
    EXPECT_TRUE(Poly({P(4, 4)}).GetOnCurPtVector(P(4, 4)).pt1.IsInfPt());
    EXPECT_TRUE(Poly({P(3, 3), P(3, 3)}).GetOnCurPtVector(P(3, 3)).pt2.IsInfPt());
    EXPECT_EQ(IsClosePt(P(1, 1), nullptr), 0);
}
