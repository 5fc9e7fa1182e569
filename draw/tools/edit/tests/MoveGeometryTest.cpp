// The drag image and the geometry of moves and copies: the level-or-upright constraint, the
// buffer's translation and rotation, the fills that follow moved curves and the repeat offset.
#include "MoveGeometry.h"
#include "CZqMoveBuffer.h"

#include "kernel/CZqLayer.h"

#include <gtest/gtest.h>

namespace {

CZqCurve Line(double x1, double y1, double x2, double y2)
{
    CZqCurve curve(1, 0, 1.0, 255);
    curve.m_ptArray.append(CZqPoint(x1, y1, 0.0));
    curve.m_ptArray.append(CZqPoint(x2, y2, 0.0));
    return curve;
}

// The height is checked as well and defaults to 0, so a change in z that a test doesn't expect
// fails too.
void ExpectPoint(const CZqPoint &pt, double x, double y, double z = 0.0)
{
    EXPECT_NEAR(pt.x, x, 1e-9);
    EXPECT_NEAR(pt.y, y, 1e-9);
    EXPECT_NEAR(pt.z, z, 1e-9);
}

// Each id is entered twice, as the source of an outline record and as a reference in the outline
// list, and the two must name the same curves. No such curve needs to exist in a layer, since the
// record carries its own geometry.
FillColorRegion RegionOn(std::initializer_list<int> curveIds, int kind)
{
    FillColorRegion region;
    region.fillKind = kind;
    for (int id : curveIds) {
        CurveRecord record;
        record.curve = Line(0, 0, 10, 0);
        record.sourceId = id;
        region.outlineRecords.append(record);
        region.outlineInfo.append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    }
    region.textureOffsetX = 5;
    region.textureOffsetY = 0;
    region.textureRect = QRectF(QPointF(0, 0), QPointF(10, 10));
    return region;
}

} // namespace

TEST(MoveGeometry, LevelOrUprightTakesTheNearerAxis)
{
    // The larger of the two distances wins by absolute value, so (-8,2) becomes (-8,0), and the
    // other coordinate falls back to the base point's. Flag 0 returns the point unchanged.
    const struct
    {
        CZqPoint pt;
        int flag;
        double x, y;
    } cases[] = {
        {CZqPoint(10, 3, 0), 1, 10, 0},
        {CZqPoint(3, 10, 0), 1, 0, 10},
        {CZqPoint(-8, 2, 0), 1, -8, 0},
        {CZqPoint(10, 3, 0), 0, 10, 3},
    };
    for (const auto &c : cases) {
        const CZqPoint result = QoDZC(CZqPoint(0, 0, 0), c.pt, c.flag);
        EXPECT_EQ(result.x, c.x);
        EXPECT_EQ(result.y, c.y);
    }
}

TEST(MoveBuffer, OffsetsAddUpAndAHoleKeepsItsCentre)
{
    CZqMoveBuffer buffer;
    CZqCurve hole = Line(0, 0, 4, 0);
    hole.SetDaKongState(1);
    hole.m_measure.centre = CZqPoint(2, 2, 0);
    buffer.AddCurve(hole);
    CZqCircle circle;
    circle.SetCenterpt(CZqPoint(50, 50, 0));
    circle.SetRadius(20);
    buffer.AddCircle(circle);

    // Each call adds to what is already there: 1 + 10 = 11, 2 + 20 = 22 and 3 + 30 = 33, so the
    // circle's centre goes from (50,50) to (61,72). The hole's stored centre stays at (2,2) while
    // its points move.
    buffer.Offset(CZqPoint(1, 2, 3));
    buffer.Offset(CZqPoint(10, 20, 30));

    ExpectPoint(buffer.Curves().at(0).m_ptArray.at(0), 11, 22, 33);
    ExpectPoint(buffer.Curves().at(0).m_ptArray.at(1), 15, 22, 33);
    ExpectPoint(buffer.Curves().at(0).m_measure.centre, 2, 2);
    EXPECT_NEAR(buffer.Circles().at(0).GetCenterPt().x, 61, 1e-9);
    EXPECT_NEAR(buffer.Circles().at(0).GetCenterPt().y, 72, 1e-9);
}

TEST(MoveBuffer, RotatesAboutTheCentreInDegrees)
{
    CZqMoveBuffer buffer;
    buffer.AddCurve(Line(10, 0, 20, 0));
    // A positive angle turns +x towards +y, so (10,0) goes to (0,10).
    buffer.Rotate(CZqPoint(0, 0, 0), 90);
    ExpectPoint(buffer.Curves().at(0).m_ptArray.at(0), 0, 10);
    ExpectPoint(buffer.Curves().at(0).m_ptArray.at(1), 0, 20);
}

TEST(MoveBuffer, EmptyOrClearedHoldsNothingAndRefills)
{
    CZqMoveBuffer buffer;
    // Moving or turning an empty buffer must do nothing and leave nothing behind: the curve added
    // after Clear is still at (5,0), untouched by this offset and rotation.
    buffer.Offset(CZqPoint(1, 1, 0));
    buffer.Rotate(CZqPoint(0, 0, 0), 30);
    EXPECT_TRUE(buffer.IsEmpty());
    buffer.AddCurve(Line(0, 0, 1, 0));
    buffer.AddText(CZqText());
    buffer.Clear();
    EXPECT_TRUE(buffer.IsEmpty());
    buffer.AddCurve(Line(5, 0, 6, 0));
    ASSERT_EQ(buffer.Curves().size(), 1);
    ExpectPoint(buffer.Curves().at(0).m_ptArray.at(0), 5, 0);
}

TEST(MoveGeometry, AFillMovesWhenItRestsWhollyOnMovedCurves)
{
    const struct
    {
        const char *name;
        std::initializer_list<int> moved;
        int kind;
        bool follows;
        int offsetX, offsetY;
    } cases[] = {
        {"both outlines moved", {1, 2}, FillColorRegion::KindTexture, true, 3, 2},
        {"one outline moved", {1}, FillColorRegion::KindTexture, false, 5, 0},
        {"plain colour fill", {1, 2}, FillColorRegion::KindColour, true, 5, 0},
    };
    // Offset and rectangle are truncated towards zero after adding: 5 - 1.5 = 3.5 gives 3, 2.7
    // gives 2, and the left edge -1.5 gives -1, not -2. The outline's points keep their fractions.
    // A plain colour fill moves its outline and rectangle but keeps its texture offset.
    const CZqPoint delta(-1.5, 2.7, 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FillColorRegion region = RegionOn({1, 2}, c.kind);
        ZqList<QOELEMENTINFO> moved;
        for (int id : c.moved)
            moved.append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
        // The decision lies with the caller: one outline curve left behind is enough to keep the
        // whole fill in place.
        const bool follows = RegionRestsOn(region, ElementIds(moved));
        EXPECT_EQ(follows, c.follows);
        if (follows)
            ShiftRegion(region, delta);
        EXPECT_EQ(region.textureOffsetX, c.offsetX);
        EXPECT_EQ(region.textureOffsetY, c.offsetY);
        const QRectF expectedRect = follows ? QRectF(QPointF(-1, 2), QPointF(8, 12)) : QRectF(0, 0, 10, 10);
        EXPECT_EQ(region.textureRect, expectedRect);
        ExpectPoint(region.outlineRecords.at(0).curve.m_ptArray.at(0), follows ? -1.5 : 0, follows ? 2.7 : 0);
    }
}

// A bare test that every outline is among the moved curves would hold for a fill with no outlines,
// so the empty case needs its own answer.
TEST(MoveGeometry, AFillWithoutOutlinesNeverFollows)
{
    FillColorRegion region;
    ZqList<QOELEMENTINFO> moved{GetInfoBy3Val(1, ZQ_KIND_CURVE, 0)};
    EXPECT_FALSE(RegionRestsOn(region, ElementIds(moved)));
}

TEST(MoveGeometry, RegionsOnElementsNeedOneBoundaryAmongThem)
{
    CZqLayer layer;
    layer.AddRegion(RegionOn({1, 2}, FillColorRegion::KindColour));
    layer.AddRegion(RegionOn({3}, FillColorRegion::KindColour));
    // Seeded with 7 to show that the result replaces the set's old content, even when there are no
    // elements. One matching curve is enough here, unlike RegionRestsOn: curve 1 alone brings in
    // region 0.
    QSet<int> regions{7};
    CollectRegionsOnElements({GetInfoBy3Val(1, ZQ_KIND_CURVE, 0)}, regions, &layer);
    EXPECT_EQ(regions, QSet<int>{0});
    CollectRegionsOnElements({}, regions, &layer);
    EXPECT_TRUE(regions.isEmpty());
}

TEST(MoveGeometry, RepeatOffsetsStepAlongTheTotal)
{
    // The count multiplies x and y only: three repeats give (30,-6), while z stays 1.
    const CZqPoint total(10, -2, 1);
    ExpectPoint(RepeatOffset(total, 1), 10, -2, 1);
    ExpectPoint(RepeatOffset(total, 3), 30, -6, 1);
}
