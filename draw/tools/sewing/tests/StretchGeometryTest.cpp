// The local stretch's pure geometry: the angle of a triangle from its sides, the shares of the
// points between the ends of a whole-mode curve, and the anchor end that turns about the fixed
// end press by press.
#include "LocalStretchGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(StretchGeometry, AngleFromSidesGivesNoAngleWithoutATriangle)
{
    const struct
    {
        double a, b, c;
        bool computed;
        double degrees;
    } cases[] = {
        {3, 4, 5, true, 90.0},
        {1, 1, 1, true, 60.0},
        {1, 1, 2, true, 180.0},
        {1, 1, 0, true, 0.0},
        // A zero side, or sides of no triangle (cosine beyond 1): no angle, never NaN.
        {0, 4, 5, false, 0},
        {3, 0, 5, false, 0},
        {1, 1, 3, false, 0},
        {111.80339887, 130.0, 10.0, false, 0},
    };
    for (const auto &c : cases) {
        double degrees = -1.0;
        EXPECT_EQ(AngleFromSides(c.a, c.b, c.c, degrees), c.computed) << c.a << " " << c.b << " " << c.c;
        if (c.computed)
            EXPECT_NEAR(degrees, c.degrees, 1e-4) << c.a << " " << c.b << " " << c.c;
        else
            EXPECT_EQ(degrees, -1.0);
    }
}

TEST(StretchGeometry, SharesOfTheMiddlePoints)
{
    // F (0,0) to E (100,50).
    EXPECT_DOUBLE_EQ(StretchShare(50.0, 100.0), 0.5);
    EXPECT_DOUBLE_EQ(StretchShare(40.0, 50.0), 0.8);
    EXPECT_DOUBLE_EQ(StretchShare(0.0, 100.0), 1.0);
    EXPECT_DOUBLE_EQ(StretchShare(30.0, 50.0), 0.6);
    EXPECT_DOUBLE_EQ(StretchShare(-20.0, 100.0), -0.2);
    EXPECT_DOUBLE_EQ(StretchShare(5.0, 0.0), 1.0);
}

TEST(StretchGeometry, WindowHoldsItsBorders)
{
    const CZqPoint c1(110, 10, 0), c2(40, -10, 0);
    EXPECT_TRUE(IsInStretchWindow(CZqPoint(50, 0, 0), c1, c2));
    EXPECT_TRUE(IsInStretchWindow(CZqPoint(110, 10, 0), c1, c2));
    EXPECT_FALSE(IsInStretchWindow(CZqPoint(150, 0, 0), c1, c2));
    EXPECT_FALSE(IsInStretchWindow(CZqPoint(0, 0, 0), c2, c1));
}

namespace {

StretchAnchor AnchorOf(const CZqPoint &fixed, const CZqPoint &end)
{
    StretchAnchor anchor;
    anchor.fixedEnd = fixed;
    anchor.tracking = end;
    anchor.startDistance = std::hypot(end.x - fixed.x, end.y - fixed.y);
    anchor.currentDistance = anchor.startDistance;
    return anchor;
}

} // namespace

// F (0,0), E (100,50), presses of 10 to the right: the first turns the line through F about
// 2.121 degrees and the anchor lands on the tracking point; the second has no triangle (the
// cosine is 1.008) and shifts by the amount.
TEST(StretchGeometry, AnAnchorTurnsThenShifts)
{
    StretchAnchor anchor = AnchorOf(CZqPoint(0, 0, 0), CZqPoint(100, 50, 0));
    double turn = 0.0;
    ASSERT_TRUE(AngleFromSides(anchor.startDistance, std::hypot(110.0, 50.0), 10.0, turn));
    EXPECT_NEAR(turn, 2.121, 1e-3);
    CZqPoint end(100, 50, 0);
    MoveStretchAnchor(anchor, end, 10.0, true);
    EXPECT_NEAR(end.x, 110.0, 1e-6);
    EXPECT_NEAR(end.y, 50.0, 1e-6);
    EXPECT_NEAR(anchor.currentDistance, std::hypot(110.0, 50.0), 1e-6);
    MoveStretchAnchor(anchor, end, 10.0, true);
    EXPECT_NEAR(end.x, 120.0, 1e-6);
    EXPECT_NEAR(end.y, 50.0, 1e-6);
    EXPECT_NEAR(anchor.tracking.x, 120.0, 1e-9);
}

// Every direction of a turning press lands on the tracking point on the first press, whichever
// side of the anchor the fixed end lies.
TEST(StretchGeometry, TheTurnsFollowThePressInEveryDirection)
{
    const struct
    {
        double fx, fy;
        double amount;
        bool horizontal;
    } cases[] = {
        {0, 0, 10, true},  {0, 0, -10, true},  {0, 100, 10, true},  {0, 100, -10, true},
        {0, 0, 10, false}, {0, 0, -10, false}, {200, 0, 10, false}, {200, 0, -10, false},
    };
    for (const auto &c : cases) {
        const CZqPoint start(100, 50, 0);
        StretchAnchor anchor = AnchorOf(CZqPoint(c.fx, c.fy, 0), start);
        CZqPoint end = start;
        MoveStretchAnchor(anchor, end, c.amount, c.horizontal);
        const CZqPoint expected(start.x + (c.horizontal ? c.amount : 0),
                                start.y + (c.horizontal ? 0 : c.amount), 0);
        EXPECT_NEAR(end.x, expected.x, 1e-6) << c.fx << "," << c.fy << " " << c.amount << " " << c.horizontal;
        EXPECT_NEAR(end.y, expected.y, 1e-6) << c.fx << "," << c.fy << " " << c.amount << " " << c.horizontal;
        EXPECT_EQ(end.z, 0.0);
    }
}

TEST(StretchGeometry, ASmallPressTakesTheTrackingPoint)
{
    StretchAnchor anchor = AnchorOf(CZqPoint(0, 0, 0), CZqPoint(100, 50, 0));
    CZqPoint end(100, 50, 0);
    end.color = 7;
    anchor.tracking.color = 9;
    MoveStretchAnchor(anchor, end, 0.05, true);
    EXPECT_DOUBLE_EQ(end.x, 100.05);
    EXPECT_DOUBLE_EQ(end.y, 50.0);
    EXPECT_EQ(end.color, 9u);
    // No press at all leaves the anchor where it is.
    MoveStretchAnchor(anchor, end, 0.0, false);
    EXPECT_DOUBLE_EQ(end.x, 100.05);
}
