/*
 * Checks where moves, turns, mirrors and scalings put curves, rectangles, circles, arcs, ellipses,
 * texts and parts, against coordinates worked out by hand. The transforms change an element in
 * place, so the order of steps matters: the curve test starts again from TwoPointCurve before each
 * transform, while the rectangle, circle and text carry one result into the next. The last test
 * sends the same cases through the point mirror and a curve's own Symmetry, so that the two cannot
 * drift apart.
 */
#include "SampleElements.h"
#include "ZqGeometry.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

constexpr double kEps = 1e-9;

// Compares x and y only; z is ignored. A failure is reported at the lines below, not at the
// caller, so table-driven tests need SCOPED_TRACE to tell which case failed.
void ExpectPt(const CZqPoint &p, double x, double y)
{
    EXPECT_NEAR(p.x, x, kEps);
    EXPECT_NEAR(p.y, y, kEps);
}

// The first point doubles as the centre for the turn and the scaling, where it has to stay put.
// The second lies off both axes, so a swapped coordinate or a wrong sign shows.
CZqCurve TwoPointCurve()
{
    CZqCurve c(CZqCurve::StylePolyline, 0, 1.0, 0);
    c.Add(CZqPoint(10, 0, 0), 1);
    c.Add(CZqPoint(20, 5, 0), 1);
    return c;
}

} // namespace

TEST(Transform, CurveMoveRotateMirrorScale)
{
    CZqCurve c = TwoPointCurve();
    c.TransferCoordinate(CZqPoint(1, 2, 0));
    ExpectPt(c.GetPoint(0), 11, 2);
    ExpectPt(c.GetPoint(1), 21, 7);

    c = TwoPointCurve();
    // 90 degrees about (10, 0): (20, 5) -> (10 - 5, 0 + 10).
    c.Rotate(CZqPoint(10, 0, 0), 90.0);
    ExpectPt(c.GetPoint(0), 10, 0);
    ExpectPt(c.GetPoint(1), 5, 10);

    c = TwoPointCurve();
    // Mirror at the line x = y: (x, y) -> (y, x).
    c.Symmetry(CZqPoint(0, 0, 0), CZqPoint(1, 1, 0));
    ExpectPt(c.GetPoint(0), 0, 10);
    ExpectPt(c.GetPoint(1), 5, 20);

    c = TwoPointCurve();
    // Mirror at the vertical x = 15.
    c.Symmetry(CZqPoint(15, -3, 0), CZqPoint(15, 7, 0));
    // The mirror gives 2 * 15 - x, so 10 and 20 change places, and y stays whatever the heights of
    // the two axis points.
    ExpectPt(c.GetPoint(0), 20, 0);
    ExpectPt(c.GetPoint(1), 10, 5);

    c = TwoPointCurve();
    c.ScaleCoordinate(CZqPoint(10, 0, 0), 3.0);
    // Distances from the centre (10, 0) triple: 10 + 3 * (20 - 10) = 40 and 0 + 3 * 5 = 15.
    ExpectPt(c.GetPoint(1), 40, 15);

    // A degenerate mirror line changes nothing.
    c = TwoPointCurve();
    c.Symmetry(CZqPoint(1, 1, 0), CZqPoint(1, 1, 0));
    ExpectPt(c.GetPoint(1), 20, 5);
}

TEST(Transform, RectangleKeepsItsShapeWhenTurned)
{
    CZqRect r(0, 1.0, 0);
    r.Add(CZqPoint(0, 0, 0), 1);
    r.Add(CZqPoint(4, 2, 0), 1);
    r.Rotate(CZqPoint(0, 0, 0), 90.0);
    // Width and height are measured along the rectangle's own sides. After the quarter turn its
    // upright box is 2 wide and 4 high, yet these still have to read 4 and 2.
    EXPECT_NEAR(r.GetWidth(), 4.0, kEps);
    EXPECT_NEAR(r.GetHeight(), 2.0, kEps);
    ExpectPt(r.GetEndPt(), -2, 4);
    const QPolygonF corners = r.GetOutline();
    // Fatal on purpose, since corners[1] is read next. That corner was (4, 0) before the turn,
    // which takes it to (0, 4).
    ASSERT_EQ(corners.size(), 4);
    EXPECT_NEAR(corners[1].x(), 0.0, kEps);
    EXPECT_NEAR(corners[1].y(), 4.0, kEps);
    const ZQRECT box = r.GetExternalRect();
    EXPECT_NEAR(box.pt1.x, -2.0, kEps);
    EXPECT_NEAR(box.pt2.y, 4.0, kEps);
    // The two points only give the direction of the axis: the end point at y = 4 lies beyond both
    // and is still mirrored, from (-2, 4) to (2, 4).
    r.Symmetry(CZqPoint(0, 0, 0), CZqPoint(0, 1, 0));
    EXPECT_NEAR(r.GetWidth(), 4.0, kEps);
    ExpectPt(r.GetEndPt(), 2, 4);
}

TEST(Transform, CircleArcEllipseAndText)
{
    CZqCircle c(CZqPoint(10, 0, 0), 5.0);
    c.Rotate(CZqPoint(0, 0, 0), 180.0);
    ExpectPt(c.GetCenterPt(), -10, 0);
    // Scaling about the origin moves the centre as well as doubling the radius from 5 to 10.
    c.ScaleCoordinate(CZqPoint(0, 0, 0), 2.0);
    ExpectPt(c.GetCenterPt(), -20, 0);
    EXPECT_NEAR(c.GetRadius(), 10.0, kEps);

    CZqArcCircle a = SampleArc();
    EXPECT_NEAR(a.GetSweep(), 90.0, kEps);
    a.Symmetry(CZqPoint(0, 0, 0), CZqPoint(1, 0, 0));
    ExpectPt(a.GetArccEndPt(), 0, -30);
    // The mirror turns the direction round, so it still covers a quarter.
    EXPECT_NEAR(std::fabs(a.GetSweep()), 90.0, kEps);
    EXPECT_EQ(a.GetDirection(), 1);

    CZqEllipse e = SampleEllipse();
    e.Rotate(CZqPoint(40, 20, 0), 90.0);
    EXPECT_NEAR(e.GetAngle(), 90.0, kEps);
    EXPECT_NEAR(e.GetAxisL(), 40.0, kEps);
    const ZQRECT box = e.GetExternalRect();
    // The long axis value is a half length: turned upright, 40 gives a box 80 high.
    EXPECT_NEAR(box.pt2.y - box.pt1.y, 80.0, 1e-6);

    CZqText t;
    t.SetStartPt(CZqPoint(10, 0, 0));
    t.SetSize(5.0);
    t.SetText(QStringLiteral("A"));
    t.Rotate(CZqPoint(0, 0, 0), 90.0);
    ExpectPt(t.GetStartPt(), 0, 10);
    EXPECT_NEAR(t.GetAngle(), 90.0, kEps);
    t.ScaleCoordinate(CZqPoint(0, 0, 0), 2.0);
    EXPECT_NEAR(t.GetSize(), 10.0, kEps);
}

TEST(Transform, PartMovesItsElementsRegionsAndBasePoint)
{
    CZqPartDatas part = SamplePart();
    // Copied by value before the move, because the pointer leads to the element that moves. The
    // cast relies on the sample part's first object being a curve.
    const CZqPoint before = static_cast<CZqCurve *>(part.GetObjectPtr(0))->GetPoint(1);
    part.MoveToNewBasePoint(CZqPoint(11, 12, 0));
    ExpectPt(part.GetBasePoint(), 11, 12);
    ExpectPt(static_cast<CZqCurve *>(part.GetObjectPtr(0))->GetPoint(1), before.x + 10, before.y + 10);
    // The region holds an outline curve of its own, which has to shift by the same (10, 10) or the
    // fill would part from its elements.
    ExpectPt(part.GetRegionApt()[0].outlineRecords[0].curve.GetPoint(1), before.x + 10, before.y + 10);
    const CZqPoint mid = part.DaoGetMiddlePoint();
    const ZQRECT rc = part.GetDataExternalRect();
    ExpectPt(mid, (rc.pt1.x + rc.pt2.x) / 2, (rc.pt1.y + rc.pt2.y) / 2);
}

TEST(Transform, OneMirrorForPointsAndElements)
{
    const struct
    {
        const char *name;
        CZqPoint a, b, p;
        double x, y;
    } cases[] = {
        {"across the y axis", CZqPoint(0, 0, 0), CZqPoint(0, 10, 0), CZqPoint(3, 4, 0), -3, 4},
        {"across a slanted line", CZqPoint(0, 0, 0), CZqPoint(10, 10, 0), CZqPoint(3, 1, 0), 1, 3},
        {"a point on the line stays", CZqPoint(0, 5, 0), CZqPoint(10, 5, 0), CZqPoint(7, 5, 0), 7, 5},
        {"coincident ends move nothing", CZqPoint(2, 2, 0), CZqPoint(2, 2, 0), CZqPoint(9, 1, 0), 9, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CZqPoint p = c.p;
        ZqGeom::MirrorPoint(c.a, c.b, p);
        ExpectPt(p, c.x, c.y);
        // A curve's point goes where the point goes.
        CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0);
        curve.Add(c.p, 1);
        curve.Add(CZqPoint(c.p.x + 1, c.p.y, 0), 1);
        curve.Symmetry(c.a, c.b);
        ExpectPt(curve.GetPoint(0), c.x, c.y);
    }
    // A point 0.0025 off the axis in x and y keeps its place to the last bit; one 0.015 off is
    // mirrored.
    for (const auto &[x, y, stays] : {std::tuple{3.3, 3.305, true}, std::tuple{3.3, 3.33, false}}) {
        CZqPoint near(x, y, 0);
        ZqGeom::MirrorPoint(CZqPoint(0, 0, 0), CZqPoint(10, 10, 0), near);
        // Compared with == instead of the tolerance, as a point taken to be on the axis must not
        // be recomputed at all. The farther point would come out near (3.33, 3.3).
        EXPECT_EQ(near.x == x && near.y == y, stays) << x << "," << y;
    }
    CZqPoint none;
    ZqGeom::MirrorPoint(CZqPoint(0, 0, 0), CZqPoint(0, 10, 0), none);
    EXPECT_TRUE(none.IsInfPt()) << "no point stays no point";
}
