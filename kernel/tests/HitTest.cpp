#include "SampleElements.h"

#include <gtest/gtest.h>

namespace {

CZqCurve Horizontal()
{
    CZqCurve c(CZqCurve::StylePolyline, 0, 1.0, 0);
    c.Add(CZqPoint(0, 0, 0), 1);
    c.Add(CZqPoint(100, 0, 0), 1);
    return c;
}

ZQRECT Box(double x1, double y1, double x2, double y2)
{
    return ZQRECT{ZQPOINT{x1, y1, 0}, ZQPOINT{x2, y2, 0}};
}

} // namespace

struct PickCase
{
    double x;
    double y;
    double tol;
    int hit;
};

void PrintTo(const PickCase &c, std::ostream *os)
{
    *os << "(" << c.x << "," << c.y << ")tol" << c.tol;
}

class CurvePick : public ::testing::TestWithParam<PickCase>
{
};

TEST_P(CurvePick, WithinToleranceInclusive)
{
    const PickCase &c = GetParam();
    CZqCurve curve = Horizontal();
    EXPECT_EQ(curve.IsPtOn(CZqPoint(c.x, c.y, 0), c.tol), c.hit);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurvePick,
                         ::testing::Values(PickCase{50, 2.0, 2.0, 1}, PickCase{50, 2.001, 2.0, 0},
                                           PickCase{50, -2.0, 2.0, 1}, PickCase{102, 0, 2.0, 1},
                                           PickCase{102.01, 0, 2.0, 0}, PickCase{-1.5, 0, 2.0, 1},
                                           PickCase{50, 0.5, 0.0, 0}, PickCase{50, 0, 0.0, 1}));

TEST(HitTest, CircleRingAndTextBox)
{
    CZqCircle circle(CZqPoint(0, 0, 0), 10.0);
    EXPECT_EQ(circle.IsPtOn(CZqPoint(12, 0, 0), 2.0), 1);
    EXPECT_EQ(circle.IsPtOn(CZqPoint(12.01, 0, 0), 2.0), 0);
    EXPECT_EQ(circle.IsPtOn(CZqPoint(0, 0, 0), 2.0), 0);

    CZqRect rect(0, 1.0, 0);
    rect.Add(CZqPoint(0, 0, 0), 1);
    rect.Add(CZqPoint(10, 5, 0), 1);
    EXPECT_EQ(rect.IsPtInRect(CZqPoint(10, 5, 0)), 1);
    EXPECT_EQ(rect.IsPtInRect(CZqPoint(10.001, 5, 0)), 0);
    EXPECT_EQ(rect.IsPtOn(CZqPoint(5, 6, 0), 1.0), 1);
    EXPECT_EQ(rect.IsPtOn(CZqPoint(5, 2.5, 0), 1.0), 0);

    CZqText text;
    text.SetStartPt(CZqPoint(0, 0, 0));
    text.SetSize(10.0);
    text.SetText(QStringLiteral("AB"));
    EXPECT_EQ(text.IsPtOn(CZqPoint(3, -3, 0), 0.0), 1);
    EXPECT_EQ(text.IsPtOn(CZqPoint(3, -40, 0), 1.0), 0);
}

TEST(HitTest, RectangleSelectionModes)
{
    CZqCurve curve = Horizontal();
    // Mode 1 needs the whole curve inside (borders count).
    EXPECT_EQ(curve.IsRectOn(Box(0, -1, 100, 1), 1), 1);
    EXPECT_EQ(curve.IsRectOn(Box(0.01, -1, 100, 1), 1), 0);
    // Mode 2 takes any touch, with corners in either order.
    EXPECT_EQ(curve.IsRectOn(Box(60, 5, 40, -5), 2), 1);
    EXPECT_EQ(curve.IsRectOn(Box(40, 0.01, 60, 5), 2), 0);
    EXPECT_EQ(curve.IsRectOn(Box(100, 0, 110, 5), 2), 1);
    // A closed outline around the box touches it.
    CZqCircle circle(CZqPoint(0, 0, 0), 50.0);
    EXPECT_EQ(circle.IsRectOn(Box(-1, -1, 1, 1), 2), 1);
    EXPECT_EQ(circle.IsRectOn(Box(-1, -1, 1, 1), 1), 0);
}

TEST(HitTest, VertexIndexAndExtents)
{
    CZqCurve curve = Horizontal();
    EXPECT_EQ(curve.GetPtInCurveIndex(CZqPoint(99, 0, 0), 1.0), 1);
    EXPECT_EQ(curve.GetPtInCurveIndex(CZqPoint(98.9, 0, 0), 1.0), -1);
    const ZQRECT rc = curve.GetExternalRect();
    EXPECT_EQ(rc.pt1.x, 0.0);
    EXPECT_EQ(rc.pt2.x, 100.0);
    CZqCurve empty;
    EXPECT_TRUE(empty.GetMinPt().IsInfPt());
    EXPECT_GE(empty.GetExternalRect().pt1.x, 1e20);
    EXPECT_DOUBLE_EQ(curve.GetPerimeter(), 100.0);
    CZqCircle circle(CZqPoint(0, 0, 0), 1.0);
    EXPECT_DOUBLE_EQ(circle.GetArea(), ZqConst::kPi);
}
