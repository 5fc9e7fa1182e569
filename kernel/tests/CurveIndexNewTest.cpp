#include "CZqCurve.h"
#include "SampleElements.h"
#include "ZqCurveEnds.h"

#include <QList>
#include <QPointF>
#include <gtest/gtest.h>

TEST(CurveIndexNew, VertexFirstThenSegmentStart)
{
    // An L: (0,0) (10,0) (10,10).
    const CZqCurve curve = CurveThrough({{0, 0}, {10, 0}, {10, 10}});
    const struct
    {
        const char *name;
        QPointF pt;
        double tol;
        int index;
    } cases[] = {
        {"on a vertex", {10, 0}, 1.0, 1},
        {"within tol of a vertex", {10.5, 9.5}, 1.0, 2},
        {"exactly tol from a vertex", {0, 1}, 1.0, 0},
        {"vertex wins over an earlier segment", {9.5, 0.2}, 1.0, 1},
        {"inside the first segment", {5, 0.9}, 1.0, 0},
        {"inside the second segment", {10.9, 5}, 1.0, 1},
        {"beyond tol of everything", {5, 1.01}, 1.0, -1},
        {"negative tol is the pick tolerance", {5, 1.9}, -1.0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(curve.GetIndexNew(CZqPoint(c.pt.x(), c.pt.y(), 0.0), c.tol), c.index);
    }
    EXPECT_EQ(CurveThrough({}).GetIndexNew(CZqPoint(0, 0, 0), 1.0), -1);
    EXPECT_EQ(CurveThrough({{3, 3}}).GetIndexNew(CZqPoint(3.5, 3, 0), 1.0), 0);
}

TEST(CurveEnds, FirstAndLastVertex)
{
    const CZqCurve curve = CurveThrough({{1, 2}, {3, 4}, {5, 6}});
    EXPECT_EQ(GetCurBeginPt(&curve).x, 1.0);
    EXPECT_EQ(GetCurBeginPt(&curve).y, 2.0);
    EXPECT_EQ(GetCurEndPt(&curve).x, 5.0);
    EXPECT_EQ(GetCurEndPt(&curve).y, 6.0);
    const CZqCurve empty = CurveThrough({});
    EXPECT_TRUE(GetCurBeginPt(&empty).IsInfPt());
    EXPECT_TRUE(GetCurEndPt(&empty).IsInfPt());
    EXPECT_TRUE(GetCurEndPt(nullptr).IsInfPt());
}
