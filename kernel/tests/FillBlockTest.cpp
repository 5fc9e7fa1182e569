// Fill blocks of touching curve boxes, the evenly spaced points of the fill search and the
// vertex index of a crossing.
#include "CZqLayer.h"
#include "ZqCurveGeometry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the id the layer gives the new curve. The tests compare these ids with the ids held in
// the fill blocks.
int AddSegment(CZqLayer &layer, double x1, double y1, double x2, double y2)
{
    CZqCurve curve(1, 0, 1.0, 0);
    curve.m_ptArray.append(CZqPoint(x1, y1, 0.0));
    curve.m_ptArray.append(CZqPoint(x2, y2, 0.0));
    return layer.AddCurve(curve);
}

} // namespace

// The chain runs through shared corners: the box of bottom ends at (100,0), where right starts,
// and right ends at (100,50), where beyond starts. The curve far, at (500,500), touches none of
// them.
TEST(FillBlocks, CurvesWhoseBoxesTouchFormOneBlockInLayerOrder)
{
    CZqLayer layer;
    const int bottom = AddSegment(layer, 0, 0, 100, 0);
    const int far = AddSegment(layer, 500, 500, 600, 500);
    const int right = AddSegment(layer, 100, 0, 100, 50);
    // Touches the block only through the right edge's box.
    const int beyond = AddSegment(layer, 100, 50, 160, 80);
    layer.RefreshBlock();
    const ZqList<FillBlock> &blocks = layer.GetBlockApt();
    ASSERT_EQ(blocks.size(), 2);
    // The ids follow the order of adding, and far, added second, leaves no gap in this block.
    EXPECT_EQ(blocks[0].ids, (ZqList<int>{bottom, right, beyond}));
    EXPECT_EQ(blocks[0].takenIds, blocks[0].ids);
    EXPECT_EQ(blocks[1].ids, (ZqList<int>{far}));
    EXPECT_DOUBLE_EQ(blocks[0].box[0].x, 0);
    EXPECT_DOUBLE_EQ(blocks[0].box[1].x, 160);
    EXPECT_DOUBLE_EQ(blocks[0].box[1].y, 80);

    const struct
    {
        // The box decides, not the outline: (50,40) lies on none of the three segments and is
        // still held. Edges count as inside, so x = 160 is held and 160.01 is not.
        double x, y;
        bool held;
    } clicks[] = {{50, 40, true}, {0, 0, true}, {160, 80, true}, {160.01, 80, false}, {-1, 20, false}};
    for (const auto &c : clicks)
        EXPECT_EQ(FillBlockHolds(blocks[0], c.x, c.y), c.held) << c.x << "," << c.y;
    // The two box corners may come in either order, so swapping them must not change the answer.
    FillBlock reversed = blocks[0];
    std::swap(reversed.box[0], reversed.box[1]);
    EXPECT_TRUE(FillBlockHolds(reversed, 50, 40));
}

TEST(FillBlocks, ReadingUndoAndRedoEmptyTheBlocks)
{
    QTemporaryDir folder;
    CZqLayer layer;
    layer.SetTempFileInfo(folder.path(), QStringLiteral("f"), QStringLiteral(".qod"));
    // Saved while the layer is still empty. Step 1 is therefore the empty drawing, and step 2,
    // saved after AddSegment, holds the segment.
    layer.DaoTempFileSave(1, 0, QString());
    AddSegment(layer, 0, 0, 10, 0);
    layer.DaoSaveTempFile();
    layer.RefreshBlock();
    ASSERT_EQ(layer.GetBlockApt().size(), 1);
    ASSERT_EQ(layer.DaoTempFileRead(1), 1);
    EXPECT_TRUE(layer.GetBlockApt().isEmpty());
    layer.RefreshBlock();
    // Step 2 brings the segment back, yet the blocks stay empty: reading a step does not rebuild
    // them, so RefreshBlock has to be called again.
    ASSERT_EQ(layer.DaoTempFileRead(2), 1);
    EXPECT_TRUE(layer.GetBlockApt().isEmpty());
    layer.RefreshBlock();
    CZqLayer read;
    read.RefreshBlock();
    // The bytes carry one segment, so the empty list below shows that loading leaves the blocks
    // unbuilt as well.
    ASSERT_TRUE(read.FromQodBytes(layer.ToQodBytes()));
    EXPECT_TRUE(read.GetBlockApt().isEmpty());
}

TEST(FillBlocks, FrameFillsAndTemporaryRegionsTravelWithUndoSteps)
{
    // Pointers to members let one loop body check both lists: add stores a region and held returns
    // the list it should land in.
    const struct
    {
        const char *list;
        int (CZqLayer::*add)(const FillColorRegion &);
        ZqList<FillColorRegion> &(CZqLayer::*held)();
    } lists[] = {{"frame fills", &CZqLayer::AddSiFangRegion, &CZqLayer::GetSiFangRegionApt},
                 {"temporary regions", &CZqLayer::AddTempRegion, &CZqLayer::GetTempRegionApt}};
    for (const auto &c : lists) {
        SCOPED_TRACE(c.list);
        QTemporaryDir folder;
        CZqLayer layer;
        layer.SetTempFileInfo(folder.path(), QStringLiteral("f"), QStringLiteral(".qod"));
        layer.DaoTempFileSave(1, 0, QString());
        FillColorRegion region;
        region.fillColor = 0x0000FF;
        EXPECT_EQ((layer.*c.add)(region), 0);
        // A list of its own: the drawing's fills stay as they were.
        EXPECT_TRUE(layer.GetFillRegionApt().isEmpty());
        // Adding a region has to mark the snapshot as outdated, as the following save must record
        // a second step.
        EXPECT_FALSE(layer.IsSnapshotCurrent());
        layer.DaoSaveTempFile();
        ASSERT_EQ(layer.DaoTempFileRead(1), 1);
        EXPECT_TRUE((layer.*c.held)().isEmpty());
        ASSERT_EQ(layer.DaoTempFileRead(2), 1);
        ASSERT_EQ((layer.*c.held)().size(), 1);
        EXPECT_EQ((layer.*c.held)()[0].fillColor, 0x0000FFu);
    }
}

TEST(FillSearchPoints, LineInsertPtSpacesPointsAndKeepsTheEnds)
{
    // A length of 140 at step 5 gives 28 intervals and 29 points. A length of 12 gives 0, 5, 10
    // and the end 12. A length of 4 is shorter than one step, so just the ends remain and the
    // second point is at 4.
    const struct
    {
        double length, step;
        int points;
        double second;
    } cases[] = {{140, 5, 29, 5}, {10, 5, 3, 5}, {12, 5, 4, 5}, {4, 5, 2, 4}};
    for (const auto &c : cases) {
        CZqCurve curve(1, 0, 1.0, 0);
        curve.m_ptArray.append(CZqPoint(0, 0, 0.0));
        curve.m_ptArray.append(CZqPoint(c.length, 0, 0.0));
        curve.LineInsertPt(c.step);
        ASSERT_EQ(curve.GetPtSize(), c.points) << c.length;
        EXPECT_DOUBLE_EQ(curve.GetPoint(1).x, c.second);
        EXPECT_DOUBLE_EQ(curve.GetPoint(c.points - 1).x, c.length);
    }
}

TEST(FillSearchPoints, TheCrossingIndexIsTheVertexAtOrBeforeIt)
{
    CZqCurve line(1, 0, 1.0, 0);
    line.m_ptArray.append(CZqPoint(-20, 0, 0.0));
    line.m_ptArray.append(CZqPoint(120, 0, 0.0));
    // Vertex i now lies at x = -20 + 5i, so x = 30 is vertex 10 and x = 120 is vertex 28. At x =
    // 32 the quotient is 52 / 5 = 10.4, which gives index 10.
    line.LineInsertPt(5.0);
    const struct
    {
        double x1, y1, x2, y2;
        int index;
    } cases[] = {
        {30, -10, 30, 100, 10},  // on vertex 10
        {32, -10, 32, 100, 10},  // between 10 and 11
        {120, -10, 120, 10, 28}, // at the last vertex
        {-20, -10, -20, 10, 0},  // at the first
    };
    for (const auto &c : cases) {
        CZqCurve other(1, 0, 1.0, 0);
        other.m_ptArray.append(CZqPoint(c.x1, c.y1, 0.0));
        other.m_ptArray.append(CZqPoint(c.x2, c.y2, 0.0));
        QList<PT_ON_CURVE_INFO> onLine, onOther;
        ASSERT_EQ(Get2CurveCrossPt(&line, &other, onLine, onOther, 1.0), 1) << c.x1;
        EXPECT_EQ(CrossingPointIndex(onLine[0]), c.index) << c.x1;
    }
}
