/*
 * Exercises the curve queries and edits that tools use: snapping to the line or to a vertex,
 * centre and end access, adding points to a smooth curve, splitting paired references and reading
 * a slope. MakeCurve builds each curve from plain coordinates by appending straight to its vertex
 * array. The snapping calls return a found flag and also rewrite the point passed in, so the tests
 * check both results.
 */
#include "CZqCmdOpCp.h"
#include "CZqCurve.h"

#include <QList>
#include <QPointF>
#include <gtest/gtest.h>

namespace {

CZqCurve MakeCurve(const QList<QPointF> &points, int style = CZqCurve::StylePolyline)
{
    CZqCurve curve(style, 0, 1.0, 0);
    for (const QPointF &p : points)
        curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
    return curve;
}

} // namespace

TEST(CurveToolServices, NearPointAndNearNode)
{
    const CZqCurve curve = MakeCurve({{0, 0}, {10, 0}, {10, 10}});
    const struct
    {
        const char *name;
        QPointF in;
        double r;
        bool node;
        int found;
        QPointF out;
    } cases[] = {
        {"on the polyline", {5, 3}, 5.0, false, 1, {5, 0}},
        {"too far for the polyline", {5, 3}, 2.0, false, 0, {5, 3}},
        {"at the radius", {5, 2}, 2.0, false, 1, {5, 0}},
        {"second segment", {12, 4}, 3.0, false, 1, {10, 4}},
        {"nearest vertex", {9, 1}, 2.0, true, 1, {10, 0}},
        {"no vertex near", {5, 0}, 2.0, true, 0, {5, 0}},
        {"vertex with a point between", {1, 1}, 20.0, true, 1, {0, 0}},
    };
    for (const auto &c : cases) {
        CZqPoint pt(c.in.x(), c.in.y(), 0.0);
        const int found = c.node ? curve.IsNearNodePt(pt, c.r, 0.0, 0, 0) : curve.IsNearPt(pt, c.r, 0, 0);
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_DOUBLE_EQ(pt.x, c.out.x()) << c.name;
        EXPECT_DOUBLE_EQ(pt.y, c.out.y()) << c.name;
    }
    CZqPoint none;
    // The curve has a vertex at the origin, so a result of 0 also shows that a default point is
    // not taken for (0, 0).
    EXPECT_EQ(curve.IsNearNodePt(none, 5.0, 0.0, 0, 0), 0);
    EXPECT_EQ(CZqCurve().IsNearPt(none, 5.0, 0, 0), 0);
}

TEST(CurveToolServices, CentreAndWritableEnds)
{
    CZqCurve curve = MakeCurve({{0, 0}, {10, 0}, {10, 10}});
    // The line is 20 long, so half its length and its middle vertex both fall on (10, 0).
    const CZqPoint centre = curve.GetCenterPt(1);
    EXPECT_DOUBLE_EQ(centre.x, 10.0);
    EXPECT_DOUBLE_EQ(centre.y, 0.0);
    EXPECT_TRUE(CZqCurve().GetCenterPt(1).IsInfPt());

    // Both end getters return references into the vertex array, so these assignments move the
    // curve's own vertices.
    curve.GetCurBeginPt().x = -1.0;
    curve.GetCurEndPt().y = 20.0;
    EXPECT_DOUBLE_EQ(curve.GetPoint(0).x, -1.0);
    EXPECT_DOUBLE_EQ(curve.GetPoint(2).y, 20.0);

    CZqCurve empty;
    EXPECT_TRUE(empty.GetCurBeginPt().IsInfPt());
    // An empty curve still has to return something writable. The value written must neither add a
    // vertex nor be seen by the next call, which reports the infinite point again.
    empty.GetCurEndPt().x = 5.0;
    EXPECT_TRUE(empty.GetCurEndPt().IsInfPt());
    EXPECT_EQ(empty.GetPtSize(), 0);
}

TEST(CurveToolServices, DensifyingKeepsTheVertices)
{
    // A smooth curve of two vertices is straight: one point half way per 15 units of gap.
    CZqCurve line = MakeCurve({{0, 0}, {30, 0}}, CZqCurve::StyleSmooth);
    EXPECT_EQ(line.NewInsertPt(15.0, 2, 30, 1), 1);
    ASSERT_EQ(line.GetPtSize(), 3);
    EXPECT_NEAR(line.GetPoint(1).x, 15.0, 1e-12);
    EXPECT_NEAR(line.GetPoint(1).y, 0.0, 1e-12);
    EXPECT_EQ(line.GetCurStyle(), CZqCurve::StylePolyline);

    CZqCurve bend = MakeCurve({{0, 0}, {100, 0}, {100, 100}}, CZqCurve::StyleSmooth);
    // Each gap of 100 gets 6 points, so the middle vertex moves from index 1 to 7 and keeps its
    // exact coordinates. The last argument is 0 here and the curve stays smooth; with 1, as above,
    // it becomes a polyline.
    EXPECT_EQ(bend.NewInsertPt(15.0, 2, 30, 0), 12);
    ASSERT_EQ(bend.GetPtSize(), 15);
    EXPECT_DOUBLE_EQ(bend.GetPoint(7).x, 100.0);
    EXPECT_DOUBLE_EQ(bend.GetPoint(7).y, 0.0);
    EXPECT_EQ(bend.GetCurStyle(), CZqCurve::StyleSmooth);

    // The third argument caps the insertions: a gap of 1000 at a spacing of 15 would need more
    // than 30 points.
    CZqCurve capped = MakeCurve({{0, 0}, {1000, 0}}, CZqCurve::StyleSmooth);
    EXPECT_EQ(capped.NewInsertPt(15.0, 2, 30, 1), 30);

    CZqCurve polyline = MakeCurve({{0, 0}, {100, 0}});
    EXPECT_EQ(polyline.NewInsertPt(15.0, 2, 30, 1), 0);
    CZqCurve shortOne = MakeCurve({{0, 0}, {10, 0}}, CZqCurve::StyleSmooth);
    EXPECT_EQ(shortOne.NewInsertPt(15.0, 2, 30, 1), 0);
    EXPECT_EQ(shortOne.GetPtSize(), 2);
}

TEST(CurveToolServices, PairedReferences)
{
    ZqList<QOELEMENTINFO> pairs;
    for (int id = 1; id <= 5; ++id)
        pairs.append(GetInfoBy3Val(id, 1, 0));
    const struct
    {
        // Mode 1 takes the first of each pair and mode 2 the second; other modes add nothing. With
        // five entries the last has no partner and still counts as a first.
        int mode;
        QList<int> ids;
    } cases[] = {{1, {1, 3, 5}}, {2, {2, 4}}, {0, {}}, {3, {}}};
    for (const auto &c : cases) {
        ZqList<QOELEMENTINFO> out;
        // The entry already present must survive, since results are appended. That is why the
        // checks below start at index 1.
        out.append(GetInfoBy3Val(9, 1, 0));
        EXPECT_EQ(CZqCmdOpCp::Get1InfoFrm2Info(pairs, out, c.mode), c.ids.size()) << c.mode;
        ASSERT_EQ(out.GetSize(), c.ids.size() + 1) << c.mode;
        for (int i = 0; i < c.ids.size(); ++i)
            EXPECT_EQ(out.at(i + 1).id, c.ids[i]) << c.mode;
    }
}

TEST(CurveToolServices, SlopeAtAPointOfTheCurve)
{
    const CZqCurve corner = MakeCurve({{0, 0}, {40, 0}, {40, 40}});
    const CZqCurve smoothLine = MakeCurve({{0, 0}, {10, 10}, {20, 20}}, CZqCurve::StyleSmooth);
    const CZqCurve smoothArc = MakeCurve({{0, 0}, {10, 10}, {20, 0}}, CZqCurve::StyleSmooth);
    const CZqCurve repeated = MakeCurve({{0, 0}, {10, 0}, {10, 0}, {10, 5}});
    const struct
    {
        const char *name;
        const CZqCurve *curve;
        QPointF at;
        // A vertical direction is reported as 1e20. Doubles of that size lie thousands apart, so
        // the tolerance of 1e-9 demands the exact value.
        double k;
    } cases[] = {
        {"first segment", &corner, {20, 0}, 0.0},
        {"vertical segment", &corner, {40, 20}, 1e20},
        {"inner vertex takes the segment after it", &corner, {40, 0}, 1e20},
        {"off the curve: its nearest point", &corner, {20, 7}, 0.0},
        {"last vertex", &corner, {40, 40}, 1e20},
        {"smooth straight run", &smoothLine, {10, 10}, 1.0},
        {"smooth top of an arch", &smoothArc, {10, 10}, 0.0},
        {"a repeated vertex is skipped", &repeated, {10, 0}, 1e20},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(c.curve->GetOnCurvePtK(CZqPoint(c.at.x(), c.at.y(), 0.0)), c.k, 1e-9) << c.name;
    EXPECT_EQ(CZqCurve().GetOnCurvePtK(CZqPoint(0, 0, 0)), 0.0);
    // With no segment of any length there is no direction, and the answer is 0, the same as for a
    // horizontal line.
    EXPECT_EQ(MakeCurve({{5, 5}, {5, 5}}).GetOnCurvePtK(CZqPoint(5, 5, 0)), 0.0);
    // The tangent of a smooth curve differs from its chord away from a symmetric point.
    const double k = smoothArc.GetOnCurvePtK(CZqPoint(5, 5, 0));
    EXPECT_GT(k, 0.0);
    EXPECT_NE(k, 1.0);
}
