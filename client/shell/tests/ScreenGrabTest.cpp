#include "ScreenGrab.h"

#include <gtest/gtest.h>

TEST(ScreenGrabTest, SelectionNeedsTheSecondCornerToTheLowerRight)
{
    struct ScreenGrabCase
    {
        int left, top, right, bottom;
        QRect expected;
    };
    const ScreenGrabCase cases[] = {
        {10, 20, 110, 70, QRect(10, 20, 100, 50)},
        {110, 20, 10, 70, QRect()},
        {10, 70, 110, 20, QRect()},
        {10, 20, 10, 70, QRect()},
    };
    for (const ScreenGrabCase &c : cases)
        EXPECT_EQ(ScreenGrab::selection(c.left, c.top, c.right, c.bottom), c.expected)
            << c.left << ',' << c.top << ',' << c.right << ',' << c.bottom;
}

TEST(ScreenGrabTest, GrabGivesThePictureOrSaysWhyNot)
{
    const ScreenGrab::Result empty = ScreenGrab::grab(QRect());
    EXPECT_FALSE(empty.ok());
    EXPECT_TRUE(empty.image.isNull());

    const ScreenGrab::Result result = ScreenGrab::grab(QRect(0, 0, 40, 30));
    if (result.ok())
        EXPECT_EQ(result.image.size(), QSize(40, 30));
    else
        EXPECT_EQ(result.error, QString::fromUtf8(ScreenGrab::RefusedText));
}
