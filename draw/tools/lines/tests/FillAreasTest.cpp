// The closed-area search of the fills: chaining outline records, the walk around a click among
// crossing lines, and the turn that picks the next piece.
#include "FillAreas.h"

#include <gtest/gtest.h>

namespace {

CZqCurve Segment(double x1, double y1, double x2, double y2)
{
    CZqCurve curve(1, 0, 1.0, 0);
    curve.m_ptArray.append(CZqPoint(x1, y1, 0.0));
    curve.m_ptArray.append(CZqPoint(x2, y2, 0.0));
    return curve;
}

CurveRecord Record(double x1, double y1, double x2, double y2, int id)
{
    CurveRecord record;
    record.curve = Segment(x1, y1, x2, y2);
    record.sourceId = id;
    return record;
}

QPointF Start(const CurveRecord &record)
{
    const CZqPoint p = record.curve.GetPoint(0);
    return QPointF(p.x, p.y);
}

QPointF End(const CurveRecord &record)
{
    const CZqPoint p = record.curve.GetPoint(record.curve.GetPtSize() - 1);
    return QPointF(p.x, p.y);
}

bool Near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
}

struct CrossingLines
{
    explicit CrossingLines(bool withL4)
    {
        l1 = layer.AddCurve(Segment(-20, 0, 120, 0));
        l2 = layer.AddCurve(Segment(-10, -16, 60, 96));
        l3 = layer.AddCurve(Segment(110, -16, 40, 96));
        if (withL4)
            l4 = layer.AddCurve(Segment(30, -10, 30, 100));
        for (int id : {l1, l2, l3, l4})
            if (id >= 0)
                selection.append(GetInfoBy3Val(id, ZQ_KIND_CURVE, -1));
    }
    CZqLayer layer;
    int l1 = -1, l2 = -1, l3 = -1, l4 = -1;
    ZqList<QOELEMENTINFO> selection;
};

} // namespace

TEST(FillAreas, ChainCurveRecordsFollowsEndsWithinOneUnit)
{
    const struct
    {
        const char *name;
        QList<CurveRecord> records;
        QList<int> ids;
        QList<bool> reversed;
    } cases[] = {
        {"A, B, C",
         {Record(0, 0, 10, 0, 1), Record(10, 0.5, 10, 10, 2), Record(0, 10, 10, 10, 3)},
         {1, 2, 3},
         {false, false, true}},
        {"C, A, B and a far D",
         {Record(0, 10, 10, 10, 3), Record(0, 0, 10, 0, 1), Record(10, 0.5, 10, 10, 2),
          Record(500, 500, 600, 500, 4)},
         {3, 2, 1},
         {false, true, true}},
        {"one record", {Record(0, 0, 10, 0, 1)}, {1}, {false}},
        {"none", {}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ZqList<CurveRecord> records(c.records.begin(), c.records.end());
        FillAreas::ChainCurveRecords(records);
        QList<int> ids;
        for (const CurveRecord &record : records)
            ids << record.sourceId;
        ASSERT_EQ(ids, c.ids);
        for (int i = 0; i < records.size(); ++i) {
            const CurveRecord *original = nullptr;
            for (const CurveRecord &r : c.records)
                if (r.sourceId == records[i].sourceId)
                    original = &r;
            EXPECT_EQ(Near(Start(records[i]), End(*original)), c.reversed[i]) << i;
        }
    }
}

TEST(FillAreas, TheWalkAroundTheClickTakesTheLaterNearPieceAndTheSmallestTurn)
{
    CrossingLines lines(true);
    const ZqList<CurveRecord> candidates = FillAreas::MakeCandidateRecords(lines.layer, lines.selection);
    ASSERT_EQ(candidates.size(), 4);
    const CZqPoint click(50, 20, 0);

    // L1's piece (30,0)-(100,0) and L4's lie 20 away.
    EXPECT_NEAR(FillAreas::PointToSegmentDistance(click, Segment(30, 0, 100, 0)), 20.0, 0.01);
    EXPECT_NEAR(FillAreas::PointToSegmentDistance(click, Segment(30, 0, 30, 48)), 20.0, 0.01);
    // At (30,48), coming up L4, L2 upwards turns less than L2 downwards.
    const CZqPoint turn(30, 48, 0), before(30, 45, 0);
    EXPECT_NEAR(FillAreas::TurnAngle(turn, before, CZqPoint(50, 80, 0)), 2.583, 0.001);
    EXPECT_NEAR(FillAreas::TurnAngle(turn, before, CZqPoint(0, 0, 0)), 5.725, 0.001);

    ZqList<CurveRecord> outline;
    ASSERT_EQ(FillAreas::FindClosedArea(candidates, outline, click, 0), FillAreas::AreaSearch::Walked);
    const QList<int> expectedIds = {lines.l4, lines.l2, lines.l3, lines.l1};
    const QList<QPointF> corners = {{30, 0}, {30, 48}, {50, 80}, {100, 0}, {30, 0}};
    ASSERT_EQ(outline.size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(outline[i].sourceId, expectedIds[i]) << i;
        EXPECT_TRUE(Near(Start(outline[i]), corners[i])) << i;
        EXPECT_TRUE(Near(End(outline[i]), corners[i + 1])) << i;
        // The first record is used, every later one taken and used.
        EXPECT_EQ(outline[i].words[FillAreas::kTakenWord], i == 0 ? 0 : 1) << i;
        EXPECT_EQ(outline[i].words[FillAreas::kUsedWord], 1) << i;
    }
    EXPECT_TRUE(FillAreas::RecordsCloseArea(outline));
}

TEST(FillAreas, WithoutTheFourthLineTheOutlineIsTheTriangleRunClockwise)
{
    CrossingLines lines(false);
    const FillAreas::AreaDecision area = FillAreas::DecideClosedArea(
        FillAreas::MakeCandidateRecords(lines.layer, lines.selection), CZqPoint(50, 20, 0));
    ASSERT_TRUE(area.closed);
    const QList<QPointF> corners = {{100, 0}, {0, 0}, {50, 80}, {100, 0}};
    ASSERT_EQ(area.outline.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Near(Start(area.outline[i]), corners[i])) << i;
        EXPECT_TRUE(Near(End(area.outline[i]), corners[i + 1])) << i;
    }
}

TEST(FillAreas, TheDecisionBetweenClosedOpenAndTooFewCurves)
{
    CZqLayer layer;
    const int open = layer.AddCurve(Segment(0, 0, 100, 0));
    CZqCurve loop = Segment(0, 0, 50, 0);
    loop.m_ptArray.append(CZqPoint(50, 50, 0));
    loop.m_ptArray.append(CZqPoint(0, 0, 0));
    const int closed = layer.AddCurve(loop);
    const int apart = layer.AddCurve(Segment(500, 500, 600, 500));
    CZqCurve jmx = Segment(0, 10, 100, 10);
    jmx.SetJMXState(1);
    const int topstitch = layer.AddCurve(jmx);
    const auto decide = [&layer](QList<int> ids, CZqPoint click) {
        ZqList<QOELEMENTINFO> selection;
        for (int id : ids)
            selection.append(GetInfoBy3Val(id, ZQ_KIND_CURVE, -1));
        selection.append(GetInfoBy3Val(999, ZQ_KIND_TEXT, 0));
        return FillAreas::DecideClosedArea(FillAreas::MakeCandidateRecords(layer, selection), click);
    };
    const struct
    {
        const char *name;
        QList<int> ids;
        bool closed, fewerThanTwo, noOutline;
    } cases[] = {
        {"one open curve", {open}, false, false, false},
        {"one closed curve, clicked outside", {closed}, true, false, false},
        {"curves that neither cross nor touch", {open, apart}, false, false, true},
        {"no usable curve", {topstitch}, false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FillAreas::AreaDecision area = decide(c.ids, CZqPoint(300, 300, 0));
        EXPECT_EQ(area.closed, c.closed);
        EXPECT_EQ(area.fewerThanTwo, c.fewerThanTwo);
        EXPECT_EQ(area.noOutline, c.noOutline);
    }
}
