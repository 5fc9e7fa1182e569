// Node editing of curves and the layer records that follow an edited curve.
#include "CQoGroup.h"
#include "CZqCmdOpCp.h"
#include "CZqCurve.h"
#include "CZqLayer.h"
#include "PolylineSupport.h"

#include <gtest/gtest.h>

namespace {

CZqPoint At(double x, double y)
{
    return CZqPoint(x, y, 0.0);
}

} // namespace

TEST(CurveNodes, DeleteAndDragTheNodeNearestThePoint)
{
    const QList<QPointF> k{{0, 0}, {50, 0}, {100, 0}};
    const struct
    {
        const char *name;
        bool drag;
        QList<QPointF> start;
        QPointF at;
        double tol;
        int result;
        QList<QPointF> after;
    } cases[] = {
        {"delete the middle node", false, k, {52, 1}, 10.0, 1, {{0, 0}, {100, 0}}},
        {"nothing within the tolerance", false, k, {30, 0}, 10.0, 0, k},
        {"never below two nodes", false, {{0, 0}, {100, 0}}, {0, 0}, 10.0, 0, {{0, 0}, {100, 0}}},
        {"drag the middle node", true, k, {50, 4}, 6.0, 1, {{0, 0}, {50, 4}, {100, 0}}},
        {"drag an end", true, k, {101, 2}, 6.0, 2, {{0, 0}, {50, 0}, {101, 2}}},
        {"drag too far from any node", true, k, {50, 7}, 6.0, -1, k},
    };
    for (const auto &c : cases) {
        CZqCurve curve = Polyline(c.start);
        const CZqPoint p = At(c.at.x(), c.at.y());
        EXPECT_EQ(c.drag ? curve.MouseDrag(p, c.tol) : curve.DeletePoint(p, c.tol), c.result) << c.name;
        EXPECT_EQ(Points(curve), c.after) << c.name;
    }
}

TEST(CurveNodes, AGroupDragFollowsTheArcLengthFromThePressAndDoesNotAddUp)
{
    CZqCurve curve = Polyline({{0, 0}, {25, 0}, {50, 0}, {75, 0}, {100, 0}});
    for (double y = 2; y <= 20; y += 2)
        EXPECT_EQ(curve.MouseGroupMod(At(50, y), At(50, 0)), 1);
    EXPECT_EQ(Points(curve), (QList<QPointF>{{0, 0}, {25, 10}, {50, 20}, {75, 10}, {100, 0}}));
    // A new press starts from the nodes as they are then.
    EXPECT_EQ(curve.MouseGroupMod(At(25, 0), At(25, 10)), 1);
    EXPECT_EQ(Points(curve),
              (QList<QPointF>{{0, 0}, {25, 0}, {50, 13.333333333333334}, {75, 6.666666666666667}, {100, 0}}));
    // Pressing at an end moves nothing: the ends stay.
    CZqCurve line = Polyline({{0, 0}, {50, 0}, {100, 0}});
    EXPECT_EQ(line.MouseGroupMod(At(0, 10), At(0, 0)), 0);
    EXPECT_EQ(Points(line), (QList<QPointF>{{0, 0}, {50, 0}, {100, 0}}));
}

TEST(CurveNodes, LineInsertPointsKeepTheEndsAndRefuseNoSpacing)
{
    const struct
    {
        const char *name;
        QList<QPointF> start;
        double spacing;
        int inserted;
        int size;
    } cases[] = {
        {"tenths of a line", {{0, 0}, {10, 0}}, 1.0, 9, 11},
        {"a spacing that does not divide", {{0, 0}, {10, 0}}, 4.0, 2, 4},
        {"each segment", {{0, 0}, {10, 0}, {10, 10}}, 5.0, 2, 5},
        {"zero-length line, zero spacing", {{10, 0}, {10, 0}}, 0.0, 0, 2},
        {"negative spacing", {{0, 0}, {10, 0}}, -1.0, 0, 2},
        {"longer than the line", {{0, 0}, {10, 0}}, 20.0, 0, 2},
    };
    for (const auto &c : cases) {
        CZqCurve curve = Polyline(c.start);
        EXPECT_EQ(curve.LineInsertPt(c.spacing), c.inserted) << c.name;
        ASSERT_EQ(curve.GetPtSize(), c.size) << c.name;
        EXPECT_EQ(Points(curve).first(), c.start.first()) << c.name;
        EXPECT_EQ(Points(curve).last(), c.start.last()) << c.name;
    }
}

TEST(CurveNodes, RepeatCopiesAndFillOutlinesFollowTheEditedCurve)
{
    CZqLayer layer;
    const int source = layer.AddCurve(Polyline({{10, 10}, {20, 10}}));
    struSiFang record;
    record.rect = ZQRECT{{0, 0, 0}, {100, 50, 0}};
    record.info = GetInfoBy3Val(source, ZQ_KIND_CURVE, 0);
    for (int k = 0; k < 4; ++k)
        record.infos[k] = GetInfoBy3Val(layer.AddCurve(Polyline({{0, 0}, {1, 1}})), ZQ_KIND_CURVE, 0);
    layer.AddDaoSiFang(record);
    FillColorRegion fill;
    fill.outlineInfo.Add(GetInfoBy3Val(source, ZQ_KIND_CURVE, 0));
    CurveRecord boundary;
    boundary.curve = Polyline({{10, 10}, {20, 10}});
    boundary.sourceId = source;
    fill.outlineRecords.Add(boundary);
    layer.AddRegion(fill);

    layer.GetCurveByInfo(source, ZQ_KIND_CURVE, 0)->m_ptArray[1].y = 30;
    EXPECT_EQ(layer.DaoAdjustSiFang(source), 4);
    const QList<QPointF> expected[4] = {
        {{10, -40}, {20, -20}}, {{110, 10}, {120, 30}}, {{10, 60}, {20, 80}}, {{-90, 10}, {-80, 30}}};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Points(*layer.GetCurveByInfo(record.infos[k].id, ZQ_KIND_CURVE, 0)), expected[k]) << k;
    EXPECT_EQ(layer.DaoAdjustSiFang(record.infos[0].id), 0);

    EXPECT_EQ(layer.AdjustFillAreaAryCur(GetInfoBy3Val(source, ZQ_KIND_CURVE, 0), 1), 1);
    EXPECT_EQ(Points(layer.GetFillRegionApt()[0].outlineRecords[0].curve),
              (QList<QPointF>{{10, 10}, {20, 30}}));
    EXPECT_EQ(layer.AdjustFillAreaAryCur(record.infos[0], 1), 0);
}

TEST(CurveNodes, ThePieceWhoseOutlineHoldsACurve)
{
    CZqLayer layer;
    const QOELEMENTINFO own = GetInfoBy3Val(layer.AddCurve(Polyline({{0, 0}, {10, 0}})), ZQ_KIND_CURVE, 0);
    const QOELEMENTINFO partner =
        GetInfoBy3Val(layer.AddCurve(Polyline({{10, 0}, {20, 0}})), ZQ_KIND_CURVE, 0);
    const QOELEMENTINFO loose = GetInfoBy3Val(layer.AddCurve(Polyline({{0, 5}, {10, 5}})), ZQ_KIND_CURVE, 0);
    CQoGroup group;
    group.GetSameCpInfo().AddJbInfo(own);
    group.GetSymCpInfo().AddJbInfo(partner);
    const int id = layer.AddGroup(group);
    CZqCmdOpCp op;
    op.Init(&layer);
    for (const QOELEMENTINFO &info : {own, partner}) {
        const QOELEMENTINFO found = op.GetCpGrpInfoByJbInfo(info);
        EXPECT_EQ(found.id, id);
        EXPECT_EQ(found.kind, ZQ_KIND_GROUP);
    }
    const QOELEMENTINFO none = op.GetCpGrpInfoByJbInfo(loose);
    EXPECT_EQ(none.id, -1);
    EXPECT_EQ(none.kind, -1);
    EXPECT_EQ(none.sub, -1);
}
