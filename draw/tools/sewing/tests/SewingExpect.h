// Checks the sewing tool tests share: points and two-point segments within 1e-5.
#pragma once

#include "kernel/CZqPoint.h"

#include <QList>

#include <gtest/gtest.h>

#include <array>

// x1, y1, x2, y2.
using Segment = std::array<double, 4>;

inline void ExpectPoint(const CZqPoint &p, double x, double y, const char *name)
{
    EXPECT_NEAR(p.x, x, 1e-5) << name;
    EXPECT_NEAR(p.y, y, 1e-5) << name;
}

inline void ExpectSegments(const QList<Segment> &actual, const QList<Segment> &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(actual[i][k], expected[i][k], 1e-5) << "curve " << i << " value " << k;
}
