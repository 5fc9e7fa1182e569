#include "AlignGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(AlignGeometry, TheTurnStandsTheChordUprightOrLevelAndCtrlAddsAHalfTurn)
{
    const struct
    {
        CZqPoint s, e;
        double upright, level, uprightHalf;
    } cases[] = {
        {{0, 0, 0}, {10, 10, 0}, 45, 135, -135},
        {{0, 0, 0}, {10, -10, 0}, 135, 45, -45},
        {{5, 0, 0}, {5, 20, 0}, 0, 90, -180},
        {{0, 5, 0}, {20, 5, 0}, 90, 0, -90},
        // Under 0.01 across but level: taken as a level chord, not an upright one.
        {{0, 0, 0}, {0.005, 0, 0}, 90, 0, -90},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.e.x << "," << c.e.y);
        EXPECT_NEAR(AlignTurn(c.s, c.e, false, false).value(), c.upright, 1e-5);
        EXPECT_NEAR(AlignTurn(c.s, c.e, true, false).value(), c.level, 1e-5);
        EXPECT_NEAR(AlignTurn(c.s, c.e, false, true).value(), c.uprightHalf, 1e-5);
    }
}

TEST(AlignGeometry, AClosedCurvesChordGivesNoTurn)
{
    for (bool level : {false, true})
        for (bool half : {false, true})
            EXPECT_FALSE(AlignTurn({10, 10, 0}, {10, 10, 0}, level, half).has_value());
}
