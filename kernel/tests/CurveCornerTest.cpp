// The extension line at a curve's end and the chamfer between two curves.
#include "PolylineSupport.h"
#include "ZqCurveEnds.h"
#include "ZqCurveGeometry.h"

#include <QList>
#include <QPointF>
#include <gtest/gtest.h>

TEST(CurveCorner, ExtensionLineRunsFromTheEndToItsNeighbourVertex)
{
    struct CurveCornerCase
    {
        const char *name;
        QList<QPointF> points;
        int atStart;
        QPointF pt1, pt2;
    };
    const CurveCornerCase cases[] = {
        {"start of a bend", {{0, 0}, {40, 0}, {40, 40}}, 1, {0, 0}, {40, 0}},
        {"end of a bend", {{0, 0}, {40, 0}, {40, 40}}, 0, {40, 40}, {40, 0}},
        {"two points, start", {{5, 5}, {9, 8}}, 1, {5, 5}, {9, 8}},
        {"doubled end vertex skipped", {{0, 0}, {10, 0}, {20, 5}, {20, 5}}, 0, {20, 5}, {10, 0}},
        {"every vertex the same", {{3, 3}, {3, 3}}, 1, {3, 3}, {3, 3}},
        {"one point", {{7, 1}}, 0, {7, 1}, {7, 1}},
    };
    for (const CurveCornerCase &c : cases) {
        SCOPED_TRACE(c.name);
        const CZqCurve curve = Polyline(c.points);
        const ZQLINE line = GetExtLine(&curve, c.atStart);
        EXPECT_DOUBLE_EQ(line.pt1.x, c.pt1.x());
        EXPECT_DOUBLE_EQ(line.pt1.y, c.pt1.y());
        EXPECT_DOUBLE_EQ(line.pt2.x, c.pt2.x());
        EXPECT_DOUBLE_EQ(line.pt2.y, c.pt2.y());
    }
    const ZQLINE none = GetExtLine(nullptr, 1);
    EXPECT_GE(none.pt1.x, 1e20);
    CZqCurve empty;
    EXPECT_GE(GetExtLine(&empty, 0).pt2.x, 1e20);
}

TEST(CurveCorner, ChamferCutsBothBackAndJoinsThemStraight)
{
    // Two sides of a square meeting at (100, 0); chamfer 20 at that corner.
    struct CurveCornerCase
    {
        const char *name;
        QList<QPointF> mine, other;
        QPointF selPos;
        QList<QPointF> mineAfter, otherAfter;
    };
    const CurveCornerCase cases[] = {
        {"last end at the corner",
         {{0, 0}, {100, 0}},
         {{100, 0}, {100, 100}},
         {99, 1},
         {{0, 0}, {80, 0}, {100, 20}},
         {{100, 20}, {100, 100}}},
        {"first end at the corner, other reversed",
         {{100, 0}, {0, 0}},
         {{100, 100}, {100, 0}},
         {100, 0},
         {{100, 20}, {80, 0}, {0, 0}},
         {{100, 100}, {100, 20}}},
        {"cut back across a vertex",
         {{0, 0}, {90, 0}, {100, 0}},
         {{100, 0}, {100, 100}},
         {100, 0},
         {{0, 0}, {80, 0}, {100, 20}},
         {{100, 20}, {100, 100}}},
    };
    for (const CurveCornerCase &c : cases) {
        SCOPED_TRACE(c.name);
        CZqCurve mine = Polyline(c.mine);
        CZqCurve other = Polyline(c.other);
        mine.SetSelPosPt(CZqPoint(c.selPos.x(), c.selPos.y(), 0));
        ASSERT_EQ(mine.Chamfer(other, 20.0), 1);
        EXPECT_EQ(Points(mine), c.mineAfter);
        EXPECT_EQ(Points(other), c.otherAfter);
    }
}

TEST(CurveCorner, ChamferRefusesWhatCannotBeCut)
{
    struct CurveCornerCase
    {
        const char *name;
        QList<QPointF> mine, other;
        double length;
    };
    const CurveCornerCase cases[] = {
        {"length zero", {{0, 0}, {100, 0}}, {{100, 0}, {100, 100}}, 0.0},
        {"negative length", {{0, 0}, {100, 0}}, {{100, 0}, {100, 100}}, -5.0},
        {"longer than mine", {{0, 0}, {10, 0}}, {{10, 0}, {10, 100}}, 10.0},
        {"longer than the other", {{0, 0}, {100, 0}}, {{100, 0}, {100, 5}}, 20.0},
        {"one point", {{0, 0}}, {{0, 0}, {0, 100}}, 5.0},
    };
    for (const CurveCornerCase &c : cases) {
        SCOPED_TRACE(c.name);
        CZqCurve mine = Polyline(c.mine);
        CZqCurve other = Polyline(c.other);
        mine.SetSelPosPt(mine.GetPoint(mine.GetPtSize() - 1));
        EXPECT_EQ(mine.Chamfer(other, c.length), 0);
        EXPECT_EQ(Points(mine), c.mine);
        EXPECT_EQ(Points(other), c.other);
    }
}
