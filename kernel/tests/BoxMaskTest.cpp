// The box mask answers yes for every rectangle meeting one of its boxes within its frame, no for
// one far from them all or outside the frame, and holds a point box as well as a wide one.
#include "ZqBoxMask.h"

#include <gtest/gtest.h>

#include <limits>

TEST(BoxMask, MeetsWhatMeetsABoxWithinTheFrameAndNothingFarOrOutside)
{
    const std::vector<QRectF> boxes = {QRectF(10.0, 10.0, 5.0, 5.0),
                                       QRectF(QPointF(60.0, 40.0), QSizeF(0.0, 0.0)),
                                       QRectF(-50.0, 80.0, 400.0, 2.0)};
    const ZqBoxMask mask(boxes, QRectF(0.0, 0.0, 100.0, 100.0), 4.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char *name;
        QRectF probe;
        bool meets;
    } cases[] = {
        {"inside a box", QRectF(11.0, 11.0, 1.0, 1.0), true},
        {"touching a box's corner", QRectF(15.0, 15.0, 3.0, 3.0), true},
        {"around the point box", QRectF(59.0, 39.0, 2.0, 2.0), true},
        {"on the point box", QRectF(QPointF(60.0, 40.0), QSizeF(0.0, 0.0)), true},
        {"across the box cut by the frame", QRectF(90.0, 70.0, 5.0, 20.0), true},
        {"over the whole frame", QRectF(-1e6, -1e6, 2e6, 2e6), true},
        {"far from every box", QRectF(30.0, 20.0, 10.0, 10.0), false},
        {"beyond the frame where a box goes on", QRectF(150.0, 79.0, 10.0, 5.0), false},
        {"before the frame", QRectF(-20.0, -20.0, 5.0, 5.0), false},
        {"not a number", QRectF(nan, nan, 5.0, 5.0), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(mask.Meets(c.probe), c.meets) << c.name;
    ASSERT_TRUE(mask.Bounds().has_value());
    EXPECT_EQ(*mask.Bounds(), QRectF(QPointF(0.0, 10.0), QPointF(100.0, 82.0)));
}

TEST(BoxMask, NoBoxInTheFrameMeetsNothing)
{
    const ZqBoxMask mask({QRectF(200.0, 200.0, 5.0, 5.0)}, QRectF(0.0, 0.0, 100.0, 100.0), 4.0);
    EXPECT_FALSE(mask.Bounds().has_value());
    EXPECT_FALSE(mask.Meets(QRectF(0.0, 0.0, 100.0, 100.0)));
}
