#include "PolylineSupport.h"
#include "ZqCurveFit.h"
#include "ZqCurveGeometry.h"

#include <QList>
#include <QPointF>
#include <gtest/gtest.h>

namespace {

void ExpectPoints(const CZqCurve &curve, const QList<QPointF> &expected, const char *name)
{
    const QList<QPointF> got = Points(curve);
    ASSERT_EQ(got.size(), expected.size()) << name;
    for (int i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x(), expected[i].x(), 1e-9) << name << " point " << i;
        EXPECT_NEAR(got[i].y(), expected[i].y(), 1e-9) << name << " point " << i;
    }
}

const QList<QPointF> Corner = {{0, 0}, {40, 0}, {40, 40}};

} // namespace

TEST(CurveFit, CentreStretchAndCut)
{
    const CZqPoint centre = Polyline(Corner).GetCenterPt(1);
    EXPECT_DOUBLE_EQ(centre.x, 40.0);
    EXPECT_DOUBLE_EQ(centre.y, 0.0);

    const struct
    {
        const char *name;
        bool stretch;
        double d;
        int end;
        double length;
        int changed;
        QList<QPointF> result;
    } cases[] = {
        {"stretch the last end to 100", true, 20, 1, 100, 1, {{0, 0}, {40, 0}, {40, 60}}},
        {"stretch the first end by 10", true, 10, 0, 0, 1, {{-10, 0}, {40, 0}, {40, 40}}},
        {"length wins over d", true, 5, 1, 100, 1, {{0, 0}, {40, 0}, {40, 60}}},
        {"cut the last end to 50", false, 30, 1, 50, 1, {{0, 0}, {40, 0}, {40, 10}}},
        {"cut across a vertex", false, 50, 1, 30, 1, {{0, 0}, {30, 0}}},
        {"cut the first end by 50", false, 50, 0, 0, 1, {{40, 10}, {40, 40}}},
        {"cut the whole curve", false, 80, 1, 0, 0, Corner},
        {"cut longer than the curve", false, 0, 1, 90, 0, Corner},
    };
    for (const auto &c : cases) {
        CZqCurve curve = Polyline(Corner);
        const int changed =
            c.stretch ? curve.StrecthCurve(c.d, c.end, c.length) : curve.CutCurve(c.d, c.end, c.length);
        EXPECT_EQ(changed, c.changed) << c.name;
        ExpectPoints(curve, c.result, c.name);
        if (c.length > 0.0 && changed) {
            EXPECT_NEAR(GetCurveLength(&curve), c.length, 0.01) << c.name;
        }
    }

    CZqCurve doubled = Polyline({{0, 0}, {10, 0}, {10, 0}});
    EXPECT_EQ(doubled.StrecthCurve(5, 1, 0), 1) << "a zero-length end segment takes the one before";
    ExpectPoints(doubled, {{0, 0}, {10, 0}, {15, 0}}, "zero-length end");
    CZqCurve dot = Polyline({{3, 3}, {3, 3}});
    EXPECT_EQ(dot.StrecthCurve(5, 1, 0), 0);
    EXPECT_EQ(dot.CutCurve(1, 1, 0), 0);
    CZqCurve empty;
    EXPECT_EQ(empty.StrecthCurve(5, 1, 10), 0);
    EXPECT_EQ(empty.CutCurve(5, 1, 10), 0);
}

TEST(CurveFit, AddPointKeepsTheVertices)
{
    const struct
    {
        const char *name;
        QPointF pt;
        double tol;
        int on;
        QList<QPointF> result;
    } cases[] = {
        {"inside the first segment", {20, 1}, 3.0, 1, {{0, 0}, {20, 0}, {40, 0}, {40, 40}}},
        {"inside the second segment", {41, 25}, 3.0, 1, {{0, 0}, {40, 0}, {40, 25}, {40, 40}}},
        {"on a vertex", {40, 1}, 3.0, 1, Corner},
        {"off the curve", {20, 10}, 3.0, 0, Corner},
    };
    for (const auto &c : cases) {
        CZqCurve curve = Polyline(Corner);
        EXPECT_EQ(curve.AddPoint(CZqPoint(c.pt.x(), c.pt.y(), 0.0), c.tol), c.on) << c.name;
        ExpectPoints(curve, c.result, c.name);
    }
    CZqCurve curve = Polyline(Corner);
    EXPECT_EQ(curve.AddPoint(CZqPoint(), 3.0), 0);
}

TEST(CurveFit, PointsAtADistance)
{
    const CZqCurve curve = Polyline(Corner);
    const struct
    {
        const char *name;
        QPointF centre;
        double r;
        QList<QPointF> points;
    } cases[] = {
        {"two crossings on two segments", {40, 20}, 20, {{40, 0}, {40, 40}}},
        {"one on each of both segments", {20, 20}, 25, {{5, 0}, {35, 0}, {40, 5}, {40, 35}}},
        {"tangent", {20, 10}, 10, {{20, 0}}},
        {"out of reach", {0, 100}, 10, {}},
        {"zero radius", {0, 0}, 0, {}},
    };
    for (const auto &c : cases) {
        QList<CZqPoint> found;
        EXPECT_EQ(curve.GetPtsPt2Cur(c.r, CZqPoint(c.centre.x(), c.centre.y(), 0.0), found), c.points.size())
            << c.name;
        ASSERT_EQ(found.size(), c.points.size()) << c.name;
        for (int i = 0; i < found.size(); ++i) {
            EXPECT_NEAR(found[i].x, c.points[i].x(), 1e-9) << c.name;
            EXPECT_NEAR(found[i].y, c.points[i].y(), 1e-9) << c.name;
        }
    }
}

TEST(CurveFit, RemoveMorePointsKeepsEndsAndSpacing)
{
    const struct
    {
        const char *name;
        QList<QPointF> in;
        double gap;
        QList<QPointF> out;
    } cases[] = {
        {"close vertices go",
         {{0, 0}, {3, 0}, {6, 0}, {12, 0}, {13, 0}},
         5,
         {{0, 0}, {6, 0}, {12, 0}, {13, 0}}},
        {"spaced vertices stay", Corner, 10, Corner},
        {"measured from the last kept", {{0, 0}, {4, 0}, {8, 0}, {12, 0}}, 5, {{0, 0}, {8, 0}, {12, 0}}},
        {"two points stay", {{0, 0}, {1, 0}}, 5, {{0, 0}, {1, 0}}},
    };
    for (const auto &c : cases) {
        CZqCurve curve = Polyline(c.in);
        EXPECT_EQ(RemoveMorePoints(curve, c.gap), c.in.size() - c.out.size()) << c.name;
        ExpectPoints(curve, c.out, c.name);
    }
}
