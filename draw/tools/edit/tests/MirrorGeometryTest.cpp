/*
 * Checks how fills and curves change when mirrored over a line through two points, and how a
 * fill's texture follows. A square fill with known texture values goes through MirrorRegion, or
 * through a layer and RotateFillRegions, and the anchor and angle are compared with hand-worked
 * numbers. Mirroring shifts the anchor by the move of the outline's minimum, while a turn rotates
 * the anchor point itself. The fixed brush mode switches both off.
 */
#include "MirrorGeometry.h"

#include "draw/views/tools/RotateFillRegions.h"
#include "kernel/CZqLayer.h"

#include <gtest/gtest.h>

namespace {

// The first corner is repeated as the fifth point to close the outline. Point 1 is the corner (x2,
// y1), which a test reads back after mirroring.
FillColorRegion SquareFill(double x1, double y1, double x2, double y2)
{
    FillColorRegion region;
    region.fillKind = FillColorRegion::KindTexture;
    CurveRecord record;
    for (const CZqPoint &p : {CZqPoint(x1, y1, 0), CZqPoint(x2, y1, 0), CZqPoint(x2, y2, 0),
                              CZqPoint(x1, y2, 0), CZqPoint(x1, y1, 0)})
        record.curve.m_ptArray.append(p);
    region.outlineRecords.append(record);
    return region;
}

} // namespace

TEST(MirrorGeometry, TheTextureAngleTakesTwiceTheLinesAngleFromStraightDown)
{
    // A line along +x counts as 90 degrees and adds 180; one along +y counts as 180 and adds 360.
    // The sum isn't reduced to one turn, so 30 becomes 390.
    const struct
    {
        CZqPoint a, b;
        int angle;
    } cases[] = {{{0, 0, 0}, {100, 0, 0}, 210}, {{0, 0, 0}, {0, 100, 0}, 390}};
    for (const auto &c : cases) {
        FillColorRegion region = SquareFill(10, 10, 30, 30);
        region.textureRotation = 30;
        MirrorRegion(region, c.a, c.b);
        EXPECT_EQ(region.textureRotation, c.angle) << c.b.x << "," << c.b.y;
    }
}

TEST(MirrorGeometry, TheAnchorFollowsTheBoundarysMinimumTruncated)
{
    // Mirrored over x = 0, the minimum x goes from 10.6 to -30.2. The anchor takes -40 of that
    // -40.8, so 5 becomes -35, while the outline itself keeps its fractions. The minimum y doesn't
    // move, so 7 stays.
    FillColorRegion region = SquareFill(10.6, 10, 30.2, 30);
    region.textureOffsetX = 5;
    region.textureOffsetY = 7;
    MirrorRegion(region, {0, 0, 0}, {0, 100, 0});
    EXPECT_EQ(region.textureOffsetX, -35);
    EXPECT_EQ(region.textureOffsetY, 7);
    EXPECT_NEAR(region.outlineRecords.at(0).curve.GetPoint(1).x, -30.2, 1e-9);
}

TEST(MirrorGeometry, APunchHolesCentreIsMirroredOnce)
{
    CZqCurve hole(1, 0, 1.0, 255);
    hole.m_ptArray.append(CZqPoint(14, 0, 0));
    hole.m_ptArray.append(CZqPoint(16, 0, 0));
    hole.SetDaKongState(1);
    // The centre is stored apart from the points and has to be mirrored with them. Mirrored twice
    // it would be back at 15.
    hole.m_measure.centre = CZqPoint(15, 0, 0);
    MirrorCurveWithCentre({0, 0, 0}, {0, 100, 0}, hole);
    EXPECT_NEAR(hole.m_measure.centre.x, -15, 1e-9);
    EXPECT_NEAR(hole.GetPoint(0).x, -14, 1e-9);
}

// Turned and mirrored, a fill's texture anchor follows its outline unless the brush mode the fill
// was made with fixes it; the all-over fill's copies follow the same rule.
TEST(MirrorGeometry, TheAnchorFollowsTurnAndMirrorUnlessTheBrushFixesIt)
{
    const struct
    {
        const char *name;
        int brushMode;
        bool mirror;
        int x, y;
    } cases[] = {
        {"linear brush, mirrored", 0, true, -35, 7},
        {"fixed brush, mirrored", kFixedAnchorBrush, true, 5, 7},
        {"linear brush, turned 90", 0, false, -7, 5},
        {"fixed brush, turned 90", kFixedAnchorBrush, false, 5, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FillColorRegion region = SquareFill(10.6, 10, 30.2, 30);
        region.brushMode = c.brushMode;
        region.textureOffsetX = 5;
        region.textureOffsetY = 7;
        if (c.mirror) {
            MirrorRegion(region, {0, 0, 0}, {0, 100, 0});
            EXPECT_EQ(region.textureOffsetX, c.x);
            EXPECT_EQ(region.textureOffsetY, c.y);
            continue;
        }
        // The turn takes the anchor (5,7) about the origin to (-7,5). Shifting it by the outline's
        // minimum, as mirroring does, would give another result.
        CZqLayer layer;
        layer.AddRegion(region);
        RotateFillRegions(&layer, {0}, CZqPoint(0, 0, 0), 90.0);
        EXPECT_EQ(layer.GetFillRegionApt().at(0).textureOffsetX, c.x);
        EXPECT_EQ(layer.GetFillRegionApt().at(0).textureOffsetY, c.y);
        EXPECT_EQ(AnchorFollowsOutline(region), c.brushMode != kFixedAnchorBrush);
    }
}
