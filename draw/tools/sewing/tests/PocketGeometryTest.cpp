// The half trapezoid of the pocket tool: its checks, edges, corner angles and rounded corners.
#include "PocketGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Checks the half trapezoid builder and the drag box helper on plain coordinates, without a view
// or dialog. A test passes an anchor, top, bottom, height and two corner radii, and reads the
// edges, angles and arcs from the returned struct once its valid flag is confirmed. The anchor is
// the upper end of the axis edge; the outline extends from it towards smaller x and larger y.
// Segments are compared end by end, so a reversed edge fails too.
void ExpectSegment(const CZqCurve &curve, double x1, double y1, double x2, double y2, const char *name)
{
    ASSERT_EQ(curve.GetPtSize(), 2) << name;
    EXPECT_NEAR(curve.GetPoint(0).x, x1, 1e-5) << name;
    EXPECT_NEAR(curve.GetPoint(0).y, y1, 1e-5) << name;
    EXPECT_NEAR(curve.GetPoint(1).x, x2, 1e-5) << name;
    EXPECT_NEAR(curve.GetPoint(1).y, y2, 1e-5) << name;
}

void ExpectPoint(const CZqPoint &p, double x, double y, const char *name)
{
    EXPECT_NEAR(p.x, x, 1e-5) << name;
    EXPECT_NEAR(p.y, y, 1e-5) << name;
}

} // namespace

TEST(PocketGeometry, TheChecksDecideWhetherThereIsAnOutline)
{
    // The same anchor serves the whole table; the columns are top, bottom, height, upper radius
    // and lower radius.
    const CZqPoint a(100, 50, 0);
    const struct
    {
        double t, b, h, ru, rl;
        // The limits themselves are allowed. A radius may reach half of its own edge: 20 passes on
        // an edge of 40 and 20.1 fails. Together the radii may reach the side's length: 15 + 15
        // fits a side of 30, while 15 + 15.1 does not.
        bool valid;
    } cases[] = {
        {40, 40, 30, 0, 0, true},     {40, 60, 30, 0, 0, true},     {0, 40, 30, 0, 0, false},
        {40, 0, 30, 0, 0, false},     {40, 40, 0, 0, 0, false},     {40, 40, -3, 0, 0, false},
        {40, 40, 30, 20, 0, true},    {40, 40, 30, 20.1, 0, false}, {40, 40, 30, 0, 20, true},
        {40, 40, 30, 0, 20.1, false}, {40, 40, 30, 15, 15, true},   {40, 40, 30, 15, 15.1, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HalfTrapezoidOutline(a, c.t, c.b, c.h, c.ru, c.rl).valid, c.valid)
            << c.t << " " << c.b << " " << c.h << " " << c.ru << " " << c.rl;
    // A default-constructed point counts as no anchor, although the sizes passed with it are
    // accepted above.
    EXPECT_FALSE(HalfTrapezoidOutline(CZqPoint(), 40, 40, 30, 0, 0).valid) << "no anchor, no outline";
}

TEST(PocketGeometry, ARectangleWhenTopAndBottomAreEqual)
{
    const HalfTrapezoid o = HalfTrapezoidOutline(CZqPoint(100, 20, 0), 80, 80, 40, 0, 0);
    ASSERT_TRUE(o.valid);
    ExpectSegment(o.topEdge, 100, 20, 20, 20, "top");
    ExpectSegment(o.bottomEdge, 100, 60, 20, 60, "bottom");
    ExpectSegment(o.side, 20, 20, 20, 60, "side");
    ExpectSegment(o.axisEdge, 100, 20, 100, 60, "axis");
    // Pins the constant with seven decimals. A right angle at full double precision differs by
    // about 3e-8, which is too much for this comparison, so changing the constant in the geometry
    // code breaks this line.
    EXPECT_DOUBLE_EQ(o.topAngle, 1.5707963);
    EXPECT_DOUBLE_EQ(o.bottomAngle, 1.5707963);
    EXPECT_FALSE(o.upperArc);
    EXPECT_FALSE(o.lowerArc);
}

TEST(PocketGeometry, TheSideLeansWithTheLongerEdge)
{
    // The bottom is 20 longer than the top over a height of 30, so the side goes 20 across and 30
    // down. Its length is sqrt(400 + 900) = 36.0555, the bottom angle is atan(30 / 20) = 0.9828,
    // and the top angle is pi less that, 2.1588.
    const HalfTrapezoid wider = HalfTrapezoidOutline(CZqPoint(100, 50, 0), 40, 60, 30, 0, 0);
    ASSERT_TRUE(wider.valid);
    ExpectSegment(wider.topEdge, 100, 50, 60, 50, "top");
    ExpectSegment(wider.bottomEdge, 100, 80, 40, 80, "bottom");
    ExpectSegment(wider.side, 60, 50, 40, 80, "side");
    ExpectSegment(wider.axisEdge, 100, 50, 100, 80, "axis");
    EXPECT_NEAR(wider.topAngle, 2.1587989, 1e-7);
    EXPECT_NEAR(wider.bottomAngle, 0.9827937, 1e-7);
    EXPECT_NEAR(wider.sideLength, 36.0555128, 1e-6);

    const HalfTrapezoid narrower = HalfTrapezoidOutline(CZqPoint(100, 50, 0), 60, 40, 30, 0, 0);
    ASSERT_TRUE(narrower.valid);
    // With the longer edge on top the two angles swap roles: the top corner becomes acute and the
    // bottom one obtuse.
    EXPECT_LT(narrower.topAngle, 1.5707963);
    EXPECT_GT(narrower.bottomAngle, 1.5707963);
    ExpectSegment(narrower.side, 40, 50, 60, 80, "inward side");
}

// Right corners with radius 10: arcs of radius 10 whose tangent points lie 10 from the corner.
TEST(PocketGeometry, RoundedCornersOfARectangle)
{
    const HalfTrapezoid o = HalfTrapezoidOutline(CZqPoint(100, 50, 0), 40, 40, 30, 10, 10);
    ASSERT_TRUE(o.valid);
    // Each edge stops at its tangent point: the top would reach x = 60 with a sharp corner and
    // ends at 70, and the side loses 10 at both ends.
    ExpectSegment(o.topEdge, 100, 50, 70, 50, "top");
    ExpectSegment(o.bottomEdge, 100, 80, 70, 80, "bottom");
    ExpectSegment(o.side, 60, 60, 60, 70, "side");
    ExpectPoint(o.ou, 70, 60, "upper centre");
    ExpectPoint(o.su, 60, 60, "upper tangent");
    ExpectPoint(o.ol, 70, 70, "lower centre");
    ExpectPoint(o.sl, 60, 70, "lower tangent");
    // The curves below are read by index, so the test stops here if an arc is absent.
    ASSERT_TRUE(o.upperArc && o.lowerArc);
    ASSERT_GE(o.upperArcCurve.GetPtSize(), 2);
    // The arcs run in one direction around the outline: the upper one from the top edge to the
    // side, the lower one from the side to the bottom edge.
    ExpectPoint(o.upperArcCurve.GetPoint(0), 70, 50, "upper arc start");
    ExpectPoint(o.upperArcCurve.GetPoint(o.upperArcCurve.GetPtSize() - 1), 60, 60, "upper arc end");
    ExpectPoint(o.lowerArcCurve.GetPoint(0), 60, 70, "lower arc start");
    ExpectPoint(o.lowerArcCurve.GetPoint(o.lowerArcCurve.GetPtSize() - 1), 70, 80, "lower arc end");
    // The short way round: each arc stays inside its corner's square.
    for (const CZqPoint &p : o.upperArcCurve.m_ptArray) {
        EXPECT_NEAR(std::hypot(p.x - 70, p.y - 60), 10.0, 1e-3);
        EXPECT_TRUE(p.x <= 70 + 1e-6 && p.y <= 60 + 1e-6) << p.x << "," << p.y;
    }
    for (const CZqPoint &p : o.lowerArcCurve.m_ptArray)
        EXPECT_TRUE(p.x <= 70 + 1e-6 && p.y >= 70 - 1e-6) << p.x << "," << p.y;
}

// An obtuse top corner and an acute bottom one: each arc turns by the corner's outer angle
// (pi less the corner angle), the short way round, at radius setback * tan(angle / 2).
TEST(PocketGeometry, RoundedCornersOfASlantedSide)
{
    // The side goes from (300, 100) to (260, 130), 40 across and 30 down. The top angle is about
    // 2.498, giving radius 30 and a turn of 0.644; the bottom angle is about 0.644, giving radius
    // 3.33 and a turn of 2.498.
    const HalfTrapezoid o = HalfTrapezoidOutline(CZqPoint(340, 100, 0), 40, 80, 30, 10, 10);
    ASSERT_TRUE(o.valid);
    const struct
    {
        const CZqCurve *arc;
        double angle;
    } arcs[] = {{&o.upperArcCurve, o.topAngle}, {&o.lowerArcCurve, o.bottomAngle}};
    for (const auto &a : arcs) {
        // Sums the chords between stored points. Chords fall slightly short of the true arc, hence
        // the tolerance of two percent.
        double length = 0.0;
        for (int i = 1; i < a.arc->GetPtSize(); ++i)
            length += std::hypot(a.arc->GetPoint(i).x - a.arc->GetPoint(i - 1).x,
                                 a.arc->GetPoint(i).y - a.arc->GetPoint(i - 1).y);
        const double radius = 10.0 * std::tan(a.angle / 2.0);
        EXPECT_NEAR(length, radius * (3.1415926 - a.angle), 0.02 * length) << a.angle;
    }
    // The setback of 10 is measured along the edge from the sharp corner, so 300 becomes 310 here
    // and 260 becomes 270 at the bottom.
    ExpectPoint(o.upperArcCurve.GetPoint(0), 310, 100, "upper arc start");
    ExpectPoint(o.lowerArcCurve.GetPoint(o.lowerArcCurve.GetPtSize() - 1), 270, 130, "lower arc end");
}

TEST(PocketGeometry, TheDragBoxEdgesRunTopBottomLeftRight)
{
    CZqCurve edges[4];
    // The position in the array is part of the contract. Horizontal edges run left to right and
    // vertical ones top to bottom.
    PocketBoxEdges(CZqPoint(20, 20, 0), CZqPoint(100, 60, 0), edges);
    ExpectSegment(edges[0], 20, 20, 100, 20, "top");
    ExpectSegment(edges[1], 20, 60, 100, 60, "bottom");
    ExpectSegment(edges[2], 20, 20, 20, 60, "left");
    ExpectSegment(edges[3], 100, 20, 100, 60, "right");
}
