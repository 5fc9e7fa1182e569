/*
 * Checks two angle helpers against tables of worked values: the signed sweep between two
 * directions seen from a centre, and the sum of a piece's angle and a turn.
 */
#include "RotateGeometry.h"

#include <gtest/gtest.h>

TEST(RotateGeometry, TheSweepIsTheDifferenceOfTheTwoDirectionsInDegrees)
{
    const struct
    {
        CZqPoint from, to;
        // The last case is 264.289 - (-84.289) = 348.579.
        double degrees;
    } cases[] = {
        {{10, 0, 0}, {0, 10, 0}, 90.0},
        {{0, 10, 0}, {10, 0, 0}, -90.0},
        {{10, 0, 0}, {10, 0, 0}, 0.0},
        // Past the negative y axis the sweep is not brought into range: the same turn as -11.42.
        {{1, -10, 0}, {-1, -10, 0}, 348.579},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(SweepDegrees(CZqPoint(0, 0, 0), c.from, c.to), c.degrees, 1e-3)
            << c.from.x << "," << c.from.y;
    // The tight tolerance pins the constants: a full-precision half pi times this factor gives
    // about 90.0000015 and would fail.
    EXPECT_NEAR(SweepDegrees(CZqPoint(0, 0, 0), {10, 0, 0}, {0, 10, 0}), 1.5707963 * 57.295780490442965,
                1e-12);
}

TEST(RotateGeometry, APiecesAngleDropsOneTurnOnlyAbove360)
{
    const struct
    {
        // 359 + 2 = 361 drops to 1, but 358 + 2 stays 360 and 1 - 2 stays -1.
        double angle, turn, result;
    } cases[] = {{359, 2, 1}, {1, -2, -1}, {358, 2, 360}, {0, 90, 90}, {200, 300, 140}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(TurnedPieceAngle(c.angle, c.turn), c.result) << c.angle << " + " << c.turn;
}
