// Parallel curves of the offset-curve helper: both sides of lines, polylines and smooth curves.
#include "CZqOffsetCurveTool.h"

#include "kernel/CZqCurve.h"
#include "kernel/ZqPointGeometry.h"

#include <QList>
#include <QPointF>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Each point goes in by its own Add with z = 0, so cases can be written as plane coordinates. The
// style defaults to a polyline; the smooth and the unsupported style are passed in by the tests
// that need them.
CZqCurve OffsetSource(const QList<QPointF> &points, int style = CZqCurve::StylePolyline)
{
    CZqCurve curve(style, 0, 1.0, 0);
    for (const QPointF &p : points)
        curve.Add(CZqPoint(p.x(), p.y(), 0.0), 1);
    return curve;
}

// Reads the stored points back without z. QPointF compares approximately, so the lists can be
// checked with EXPECT_EQ although the offsets come out of floating-point arithmetic.
QList<QPointF> OffsetPoints(const CZqCurve &curve)
{
    QList<QPointF> points;
    for (const CZqPoint &p : curve.m_ptArray)
        points << QPointF(p.x, p.y);
    return points;
}

} // namespace

// Seen along the source, side A is the source shifted by (-dy, dx) of its unit direction: (1, 0)
// moves it to y = 10, (0, 1) to x = -10. At the right angle the shifted lines y = 10 and x = 90
// meet at (90, 10), and on side B y = -10 and x = 110 meet at (110, -10).
TEST(OffsetCurve, BothSidesOfLinesAndPolylines)
{
    const QList<QPointF> level{{0, 0}, {100, 0}};
    const struct
    {
        const char *name;
        QList<QPointF> source;
        double d;
        // Expected points for the side argument 1 (A) and 0 (B).
        QList<QPointF> sideA, sideB;
    } cases[] = {
        {"level line", level, 10, {{0, 10}, {100, 10}}, {{0, -10}, {100, -10}}},
        {"a negative distance gives the same sides",
         level,
         -10,
         {{0, 10}, {100, 10}},
         {{0, -10}, {100, -10}}},
        {"upright line", {{0, 0}, {0, 100}}, 10, {{-10, 0}, {-10, 100}}, {{10, 0}, {10, 100}}},
        {"right-angled polyline: mitred corners",
         {{0, 0}, {100, 0}, {100, 100}},
         10,
         {{0, 10}, {90, 10}, {90, 100}},
         {{0, -10}, {110, -10}, {110, 100}}},
        {"segments in line meet at the first one's end",
         {{0, 0}, {50, 0}, {100, 0}},
         10,
         {{0, 10}, {50, 10}, {100, 10}},
         {{0, -10}, {50, -10}, {100, -10}}},
    };
    for (const auto &c : cases) {
        // The tool keeps its sides between calls, so each case gets a fresh one and cannot pass on
        // the points of the case before.
        CZqOffsetCurveTool tool;
        CZqCurve source = OffsetSource(c.source);
        const CZqCurve a = tool.MakeSideOffsetCurve(source, 1, c.d);
        const CZqCurve b = tool.MakeSideOffsetCurve(source, 0, c.d);
        EXPECT_EQ(OffsetPoints(a), c.sideA) << c.name;
        EXPECT_EQ(OffsetPoints(b), c.sideB) << c.name;
        EXPECT_EQ(a.GetCurStyle(), CZqCurve::StylePolyline) << c.name;
    }
    // A segment of no length has no crossing with its neighbours: no "no point" enters the sides.
    CZqOffsetCurveTool tool;
    // The two equal points make the middle segment, which has no direction. The offset must still
    // hold one point for each of the four source points.
    CZqCurve repeated = OffsetSource({{0, 0}, {50, 0}, {50, 0}, {100, 0}});
    for (int side : {0, 1}) {
        const CZqCurve offset = tool.MakeSideOffsetCurve(repeated, side, 10);
        ASSERT_EQ(offset.GetPtSize(), 4);
        for (const CZqPoint &p : offset.m_ptArray)
            EXPECT_FALSE(p.IsInfPt());
    }
}

// Here the sign of the distance counts, unlike with the side curves: -10 swaps the two copies. The
// first copy moves by +d across the line whatever its direction, so the upright line's first copy
// is at x = 10, where side A of the same line is at x = -10.
TEST(OffsetCurve, TheLinePairTranslatesTheSourceTheFirstCopyTowardsLargerCoordinates)
{
    const struct
    {
        const char *name;
        QList<QPointF> source;
        double d;
        QList<QPointF> first, second;
    } cases[] = {
        {"level, d 10", {{0, 0}, {100, 0}}, 10, {{0, 10}, {100, 10}}, {{0, -10}, {100, -10}}},
        {"level, d -10", {{0, 0}, {100, 0}}, -10, {{0, -10}, {100, -10}}, {{0, 10}, {100, 10}}},
        {"upright, d 10", {{0, 0}, {0, 100}}, 10, {{10, 0}, {10, 100}}, {{-10, 0}, {-10, 100}}},
    };
    for (const auto &c : cases) {
        const CZqCurvePair pair = CZqOffsetCurveTool::MakeLineOffsetPair(OffsetSource(c.source), c.d);
        EXPECT_EQ(OffsetPoints(pair.first), c.first) << c.name;
        EXPECT_EQ(OffsetPoints(pair.second), c.second) << c.name;
    }
}

// nearFlag 1 asks for the copy on the reference point's side, 0 for the opposite one. The reported
// side tells where the point lies, not which copy came back: (50, 30) with flag 0 returns y = -10
// and still reports side 1. A point on the line itself is equally far from both copies and counts
// as side 0.
TEST(OffsetCurve, TheReferencePointPicksTheSide)
{
    const struct
    {
        const char *name;
        QPointF point;
        int nearFlag;
        double y;
        int side;
    } cases[] = {
        {"above, nearer side", {50, 30}, 1, 10, 1},
        {"above, farther side", {50, 30}, 0, -10, 1},
        {"below", {50, -30}, 1, -10, 0},
        {"midway picks side B", {50, 0}, 1, -10, 0},
    };
    for (const auto &c : cases) {
        CZqOffsetCurveTool tool;
        CZqCurve source = OffsetSource({{0, 0}, {100, 0}});
        // Set on the source so that the last check can show the flag is carried over to the
        // offset.
        source.SetIsInSertPt(1);
        const CZqOffsetResult r =
            tool.MakeOffsetCurve(source, CZqPoint(c.point.x(), c.point.y(), 0), 10, c.nearFlag);
        EXPECT_EQ(OffsetPoints(r.curve), (QList<QPointF>{{0, c.y}, {100, c.y}})) << c.name;
        EXPECT_EQ(r.side, c.side) << c.name;
        EXPECT_EQ(tool.SideFlag(), c.side) << c.name;
        EXPECT_EQ(r.curve.GetIsInSertPt(), 1) << c.name;
    }
}

TEST(OffsetCurve, ASourceThatYieldsNoOffsetGivesAnEmptyCurveNotTheLastOne)
{
    CZqOffsetCurveTool tool;
    CZqCurve line = OffsetSource({{0, 0}, {100, 0}});
    // A successful offset first fills the tool, so that leftovers would be noticed in the failing
    // calls below.
    ASSERT_EQ(tool.MakeOffsetCurve(line, CZqPoint(50, 30, 0), 10, 1).curve.GetPtSize(), 2);
    CZqCurve single = OffsetSource({{5, 5}});
    // Three points are enough for an offset, so it is the style 4 that makes this source yield
    // nothing.
    CZqCurve unknownStyle = OffsetSource({{0, 0}, {50, 10}, {100, 0}}, 4);
    for (CZqCurve *source : {&single, &unknownStyle}) {
        const CZqOffsetResult r = tool.MakeOffsetCurve(*source, CZqPoint(50, 30, 0), 10, 1);
        EXPECT_EQ(r.curve.GetPtSize(), 0);
        // 0 is also a real side, so an empty result is told by its point count, not by its side.
        EXPECT_EQ(r.side, 0);
        EXPECT_EQ(tool.MakeSideOffsetCurve(*source, 1, 10).GetPtSize(), 0);
        EXPECT_TRUE(tool.SideA().isEmpty());
        EXPECT_TRUE(tool.SideB().isEmpty());
    }
}

// The call changes its source as well: the three points become seven and the flag is set. The
// offset has as many points, in the same order, which lets the checks below compare the two by
// index.
TEST(OffsetCurve, ASmoothCurveGainsInsertPointsAndItsOffsetStaysSmooth)
{
    CZqOffsetCurveTool tool;
    CZqCurve arch = OffsetSource({{0, 0}, {50, 50}, {100, 0}}, CZqCurve::StyleSmooth);
    const CZqOffsetResult r = tool.MakeOffsetCurve(arch, CZqPoint(50, 100, 0), 10, 1);
    ASSERT_EQ(arch.GetPtSize(), 7);
    EXPECT_EQ(arch.GetIsInSertPt(), 1);
    EXPECT_EQ(arch.GetCurStyle(), CZqCurve::StyleSmooth);
    ASSERT_EQ(r.curve.GetPtSize(), 7);
    EXPECT_EQ(r.curve.GetCurStyle(), CZqCurve::StyleSmooth);
    EXPECT_EQ(r.curve.GetIsInSertPt(), 1);
    for (int i = 0; i < 7; ++i) {
        // The distance is measured at the vertices, where a mitred corner would lie farther out:
        // at the right angle above, (100, 0) to (90, 10) is about 14.1 for a distance of 10.
        EXPECT_NEAR(GetDistanceP2P(r.curve.m_ptArray[i], arch.m_ptArray[i]), 10.0, 1e-9) << i;
        // Each offset point lies on the side of the reference point (below the arch on screen).
        if (i > 0) {
            EXPECT_GT(isLeft(arch.m_ptArray[i - 1], arch.m_ptArray[i], r.curve.m_ptArray[i]), 0.0) << i;
        }
    }
    // Smooth: the offset turns at each vertex as the source does there (no kinks, no loops).
    const auto turnAt = [](const CZqCurve &curve, int i) {
        const QList<QPointF> p = OffsetPoints(curve);
        const QPointF u = p[i] - p[i - 1], v = p[i + 1] - p[i];
        // The cosine of the turn: 1 for straight on, 0 for a right angle, -1 for a reversal. Two
        // equal neighbouring points would give 0/0, and the comparison then fails too.
        return QPointF::dotProduct(u, v) / std::hypot(u.x(), u.y()) / std::hypot(v.x(), v.y());
    };
    // The two end points have only one neighbour and so no turn.
    for (int i = 1; i + 1 < 7; ++i)
        EXPECT_NEAR(turnAt(r.curve, i), turnAt(arch, i), 0.05) << i;
    // A second offset of the same source inserts nothing more.
    tool.MakeOffsetCurve(arch, CZqPoint(50, 100, 0), 5, 1);
    EXPECT_EQ(arch.GetPtSize(), 7);
}
