#include "CZqPoint.h"

#include <gtest/gtest.h>

TEST(CZqPoint, DefaultIsNoPoint)
{
    CZqPoint p;
    EXPECT_TRUE(p.IsInfPt());
}
