// The texture fill view with its real engine over the square (20,30)-(120,130): the region
// made from the panel's values, the panel's transform, Ctrl+drag, the turn into an effect
// fill under the texture, and the stacking, each one undo step.
#include "CZqTextureFillTool.h"

#include "CZqTextureFillView.h"
#include "LineToolsFixture.h"

#include "KeyCodes.h"

#include "kernel/CZqLayer.h"

#include "draw/views/tests/InputBarViewFixture.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Encodes an 8x8 PNG of four-pixel cells: pixel (0,0) gives 0 % 2 and is 0xFFF0E0A0, pixel (4,0)
// gives 1 and is 0xFF2060C0. Tests call it again to compare with a region's picture, so two calls
// must give the same bytes.
QByteArray CheckerPicture()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, (x / 4 + y / 4) % 2 ? 0xFF2060C0 : 0xFFF0E0A0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// Holds the tool inside a real view, the square's four curves and the host that records panel
// calls. The constructor only prepares the picture and the panel values; a test has to select the
// square and right click before Region() has anything to return.
struct TextureToolFixture : InputBarViewFixture
{
    TextureToolFixture() : InputBarViewFixture(QStringLiteral("CZqTextureFillView"), LineAndFrameworkTools())
    {
        tool = view->MemberAs<CZqTextureFillTool>(QStringLiteral("E"));
        // The panel pick sets the current fill kind to 2 before it makes the view.
        tool->SetFill(0, FillColorRegion::KindTexture);
        tool->SetPicture(CheckerPicture());
        edges = {AddCurve({{20, 30}, {120, 30}}), AddCurve({{120, 30}, {120, 130}}),
                 AddCurve({{120, 130}, {20, 130}}), AddCurve({{20, 130}, {20, 30}})};
        // Transparency and scale are in tenths, so 5 and 20 become 0.5 and 2.0 in the region; then
        // come the rotation and the two offsets.
        barHost.texturePanel = CQoViewHost::TexturePanelValues{5, 20, -30, 10, -4};
    }
    void SelectSquare()
    {
        for (int id : edges)
            layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    }
    // The square filled and its adjusting ended: region 0, nothing selected.
    void MakeRegion()
    {
        SelectSquare();
        Right(70, 80);
        Right(70, 80);
    }
    // The first right click with the square selected makes the region and starts adjusting, the
    // next one ends it, so the same call means different things depending on the tool's state.
    void Right(double x, double y) { tool->HandleMessage(ToolMessage::RButtonDown, 0, CZqPoint(x, y, 0)); }
    // Ctrl is held by default because dragging needs it; a test of a plain click must pass 0.
    void Down(double x, double y, unsigned flags = MK_CONTROL)
    {
        tool->HandleMessage(ToolMessage::LButtonDown, flags, CZqPoint(x, y, 0));
    }
    void Move(double x, double y) { tool->HandleMessage(ToolMessage::MouseMove, 0, CZqPoint(x, y, 0)); }
    void Up(double x, double y, unsigned flags = MK_CONTROL)
    {
        tool->HandleMessage(ToolMessage::LButtonUp, flags, CZqPoint(x, y, 0));
    }
    FillColorRegion &Region(int i = 0) { return layer.GetFillRegionApt()[i]; }

    CZqTextureFillTool *tool = nullptr;
    QList<int> edges;
};

} // namespace

TEST(TextureFill, ARightClickMakesTheRegionFromThePanelValuesAndStartsAdjusting)
{
    TextureToolFixture fx;
    fx.SelectSquare();
    fx.Settle();
    // The click reads the panel values already in the host, so they have to be set before it.
    fx.Right(70, 80);
    ASSERT_EQ(fx.layer.GetFillRegionApt().size(), 1);
    const FillColorRegion &region = fx.Region();
    EXPECT_EQ(region.fillKind, FillColorRegion::KindTexture);
    EXPECT_EQ(region.picture, CheckerPicture());
    EXPECT_DOUBLE_EQ(region.transparency, 0.5);
    EXPECT_DOUBLE_EQ(region.textureScale, 2.0);
    EXPECT_EQ(region.textureRotation, -30);
    // The panel offsets are added to the square's corner (20,30): 20 + 10 = 30 and 30 - 4 = 26.
    EXPECT_EQ(region.textureOffsetX, 30);
    EXPECT_EQ(region.textureOffsetY, 26);
    EXPECT_EQ(fx.tool->IsAdjusting(), 1);
    EXPECT_EQ(fx.tool->SelectedRegion(), 0);
    // The host keeps a list of the enable calls, so this also proves that the panel was switched
    // on just once.
    EXPECT_EQ(fx.barHost.texturePanelEnabled, QList<bool>{true});
    fx.ExpectOneUndoStep();
}

TEST(TextureFill, ASecondRightClickEndsAdjustingWithoutANewRegion)
{
    TextureToolFixture fx;
    fx.SelectSquare();
    fx.Right(70, 80);
    fx.Settle();
    fx.Right(70, 80);
    EXPECT_EQ(fx.layer.GetFillRegionApt().size(), 1);
    EXPECT_EQ(fx.tool->IsAdjusting(), 0);
    // One enable from the first click, then one disable from the second; the curve selection is
    // emptied as well.
    EXPECT_EQ(fx.barHost.texturePanelEnabled, (QList<bool>{true, false}));
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
}

TEST(TextureFill, ABlockOfTwentyFiveCurvesFillsNothing)
{
    TextureToolFixture fx;
    // The four edges are already there, so i from 4 to 24 adds 21 more and brings the count to 25.
    // They lie at heights 35 to 55, inside the square.
    for (int i = 4; i < 25; ++i)
        fx.AddCurve({{20, 31.0 + i}, {120, 31.0 + i}});
    fx.Settle();
    fx.Right(70, 80);
    EXPECT_TRUE(fx.layer.GetFillRegionApt().isEmpty());
    // The file index still equals the step noted by Settle, so the refused fill leaves no undo
    // step behind.
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
}

TEST(TextureFill, PanelOffsetsScaleByTheFabricMoveStep)
{
    const struct
    {
        // The cases fit position * step / 50 cut toward zero: 3 * 25 / 50 = 1.5 gives 1, and -1.5
        // gives -1, where rounding down would give -2. At step 50 the position passes unchanged.
        int position, step, offset;
    } cases[] = {{3, 25, 1}, {-50, 50, -50}, {7, 50, 7}, {-3, 25, -1}};
    for (const auto &c : cases)
        EXPECT_EQ(CZqTextureFillTool::PanelOffset(c.position, c.step), c.offset)
            << c.position << " " << c.step;
}

TEST(TextureFill, ThePanelTransformTakesTransparencyAndScaleInTenths)
{
    TextureToolFixture fx;
    fx.SelectSquare();
    fx.Right(70, 80);
    fx.Settle();
    // This goes through the view, as a change on the panel does, and works on the region still
    // being adjusted.
    dynamic_cast<CZqTextureFillView *>(fx.view.get())->SetTextureTransform(5, 20, -30, 10, -4);
    const FillColorRegion &region = fx.Region();
    EXPECT_DOUBLE_EQ(region.transparency, 0.5);
    EXPECT_DOUBLE_EQ(region.textureScale, 2.0);
    EXPECT_EQ(region.textureRotation, -30);
    // Here the offsets are taken as they are, without the corner: the click had left (30,26) and
    // the transform replaces that with (10,-4).
    EXPECT_EQ(region.textureOffsetX, 10);
    EXPECT_EQ(region.textureOffsetY, -4);
    fx.ExpectOneUndoStep();
}

TEST(TextureFill, CtrlDragMovesTheRegionWithItsCurvesAsOneStep)
{
    const struct
    {
        const char *name;
        int brushMode;
        // The drag from (50,50) to (53,46) shifts by (3,-4), so offsets that follow go from
        // (30,26) to (33,22).
        QPoint offsets;
    } cases[] = {{"texture offsets follow", 0, {33, 22}}, {"brush mode 1 keeps them", 1, {30, 26}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TextureToolFixture fx;
        fx.MakeRegion();
        fx.Region().brushMode = c.brushMode;
        // MakeRegion leaves nothing selected, so a first Ctrl click picks the region; Settle then
        // keeps that click out of the undo count for the drag.
        fx.Down(50, 50);
        EXPECT_EQ(fx.tool->SelectedRegion(), 0);
        fx.Up(50, 50);
        fx.Settle();
        fx.Down(50, 50);
        // Two moves check that shifts are not counted twice: (1,-2) and then (2,-2) must add up to
        // (3,-4).
        fx.Move(51, 48);
        fx.Move(53, 46);
        // During the drag the layer differs from its last snapshot; the release records the whole
        // movement as one step.
        EXPECT_TRUE(fx.layer.IsSnapshotCurrent() == false);
        fx.Up(53, 46);
        const CZqCurve *bottom = fx.CurveById(fx.edges[0]);
        EXPECT_DOUBLE_EQ(bottom->GetPoint(0).x, 23);
        EXPECT_DOUBLE_EQ(bottom->GetPoint(0).y, 26);
        // The region's outline has its own record of the edge, which must move along with the
        // layer's curve or the fill would part from its border.
        EXPECT_DOUBLE_EQ(fx.Region().outlineRecords[0].curve.GetPoint(0).x, 23);
        EXPECT_EQ(QPoint(fx.Region().textureOffsetX, fx.Region().textureOffsetY), c.offsets);
        fx.ExpectOneUndoStep();
    }
}

TEST(TextureFill, FLaysAnEffectFillUnderAMaterialTexture)
{
    TextureToolFixture fx;
    StruMatInfo material;
    material.SetText(StruMatInfo::kMID, QStringLiteral("M7"));
    fx.tool->SetTextureMaterial(material);
    fx.MakeRegion();
    fx.Settle();
    fx.tool->OnKeyDown('F', 1, 0);
    ASSERT_EQ(fx.layer.GetFillRegionApt().size(), 2);
    // The effect fill goes in at index 0 and pushes the texture to index 1, so an index held from
    // before the key press no longer names the same region.
    const FillColorRegion &effect = fx.Region(0);
    EXPECT_EQ(effect.fillKind, FillColorRegion::KindEffect);
    EXPECT_EQ(effect.gradient, (std::array<int, 4>{53, 63, 86, 96}));
    EXPECT_EQ(effect.fillColor, COLORREF(0));
    EXPECT_EQ(effect.edgeColor, 0xFFFFFF);
    EXPECT_EQ(effect.brushMode, 0);
    EXPECT_EQ(effect.outlineRecords.size(), 4);
    EXPECT_EQ(fx.Region(1).fillKind, FillColorRegion::KindTexture);
    EXPECT_DOUBLE_EQ(fx.Region(1).transparency, 0.5);
    // The host is told the index of the new effect fill, not that of the texture.
    EXPECT_EQ(fx.barHost.effectFillRegions, QList<int>{0});
    fx.ExpectOneUndoStep();
}

TEST(TextureFill, FDoesNothingWithoutAMaterialOrARegion)
{
    const struct
    {
        // Each case leaves out one of the two conditions, so the key must need both. The region
        // count stays at what the setup made, 1 or 0.
        const char *name;
        bool material, region;
    } cases[] = {{"no material", false, true}, {"no region yet", true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TextureToolFixture fx;
        if (c.material)
            fx.tool->SetTextureMaterial(StruMatInfo());
        if (c.region)
            fx.MakeRegion();
        fx.Settle();
        fx.tool->OnKeyDown('F', 1, 0);
        EXPECT_EQ(fx.layer.GetFillRegionApt().size(), c.region ? 1 : 0);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
        EXPECT_TRUE(fx.barHost.effectFillRegions.isEmpty());
    }
}

TEST(TextureFill, TheMaterialKeepsItsTwentyFourthMember)
{
    TextureToolFixture fx;
    StruMatInfo first;
    first.SetText(23, QStringLiteral("kept"));
    first.SetText(4, QStringLiteral("a"));
    fx.tool->SetTextureMaterial(first);
    StruMatInfo second;
    second.SetText(23, QStringLiteral("other"));
    second.SetText(4, QStringLiteral("b"));
    fx.tool->SetTextureMaterial(second);
    // Index 23 counts from zero, so it is the twenty-fourth member. Neither "kept" nor "other"
    // arrives there, while index 4 takes the text of the latest call.
    EXPECT_EQ(fx.tool->Material().GetText(23), QString());
    EXPECT_EQ(fx.tool->Material().GetText(4), QStringLiteral("b"));
}

TEST(TextureFill, APickedMaterialGoesIntoTheRegionUnderTheNextPlainClickAsOneStep)
{
    TextureToolFixture fx;
    fx.SelectSquare();
    fx.Right(70, 80);
    QImage green(4, 4, QImage::Format_RGB32);
    green.fill(0xFF00A000);
    QByteArray picked;
    QBuffer buffer(&picked);
    buffer.open(QIODevice::WriteOnly);
    green.save(&buffer, "PNG");
    StruMatInfo material;
    material.SetText(StruMatInfo::kMID, QStringLiteral("M3"));
    fx.tool->SetPicture(picked);
    fx.tool->SetTextureMaterial(material);
    // The picture and material are set first; arming then clears the selection and waits for a
    // click, leaving the region itself in the layer with its old picture.
    fx.tool->ArmPanel();
    // The pick drops the region made by the right click and its panel controls.
    EXPECT_EQ(fx.tool->SelectedRegion(), -1);
    EXPECT_EQ(fx.tool->IsAdjusting(), 0);
    EXPECT_EQ(fx.barHost.texturePanelEnabled.last(), false);
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    fx.Settle();
    struct Click
    {
        double x, y;
        unsigned flags;
        bool lays;
    };
    // The order matters: the click outside the square and the Ctrl click must leave the tool
    // armed, so that the plain click inside can still lay the picture.
    const Click clicks[] = {{200, 200, 0, false}, {50, 50, MK_CONTROL, false}, {50, 50, 0, true}};
    for (const Click &click : clicks) {
        // Only the button release is sent, so the material is laid on release without a press
        // before it.
        fx.Up(click.x, click.y, click.flags);
        EXPECT_EQ(fx.Region().picture == picked, click.lays) << click.x << " " << click.flags;
    }
    EXPECT_EQ(fx.Region().matInfo.GetText(StruMatInfo::kMID), QStringLiteral("M3"));
    EXPECT_EQ(fx.tool->SelectedRegion(), 0);
    EXPECT_EQ(fx.barHost.texturePanelEnabled.last(), true);
    fx.ExpectOneUndoStep();
}

TEST(TextureFill, AFabricEditingClickShowsTheRegionsValuesOnThePanel)
{
    TextureToolFixture fx;
    fx.MakeRegion();
    // In tenths this is 0.5, and the panel is expected to show 0, so the value is cut and not
    // rounded up to 1.
    fx.Region().transparency = 0.05;
    fx.tool->SetFabricEditMode(true);
    fx.Down(50, 50, 0);
    ASSERT_EQ(fx.barHost.texturePanelShown.size(), 1);
    EXPECT_EQ(fx.barHost.texturePanelShown[0].transparency, 0);
    EXPECT_EQ(fx.barHost.texturePanelShown[0].scale, 20);
    EXPECT_EQ(fx.tool->SelectedRegion(), 0);
}

TEST(TextureFill, TheStackingCommandsMoveTheRegionAsOneStep)
{
    TextureToolFixture fx;
    for (int i = 0; i < 3; ++i) {
        FillColorRegion region;
        // The colours 1, 2 and 3 serve as marks to tell the regions apart after the move.
        region.fillColor = COLORREF(i + 1);
        fx.layer.AddRegion(region);
    }
    fx.Settle();
    fx.tool->BringToFront(0);
    // The front is the end of the list: moving index 0 there turns 1, 2, 3 into 2, 3, 1.
    EXPECT_EQ(fx.Region(2).fillColor, COLORREF(1));
    fx.ExpectOneUndoStep();
    fx.Settle();
    // With -1, meaning no region, the command must change nothing and add no undo step.
    fx.tool->BringToFront(-1);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
}

TEST(TextureFill, TheDrawingShowsTheTiledPicture)
{
    TextureToolFixture fx;
    // Transparency 10 becomes 1.0, at which the picture's colours are expected unblended; at 0.5
    // the exact comparison below could not hold.
    fx.barHost.texturePanel = CQoViewHost::TexturePanelValues{10, 20, 0, 0, 0};
    fx.MakeRegion();
    fx.view->RefreshView();
    fx.Screenshot(QStringLiteral("texture-fill"));
    const QImage shot = fx.view->grab().toImage();
    // Four points 8 units apart are sampled inside the square, and one exact match is enough,
    // since a point on a cell border may show a mixed colour.
    const QSet<QRgb> colours{shot.pixel(fx.Device(30, 40)), shot.pixel(fx.Device(38, 40)),
                             shot.pixel(fx.Device(46, 40)), shot.pixel(fx.Device(54, 40))};
    EXPECT_TRUE(colours.contains(0xFF2060C0) || colours.contains(0xFFF0E0A0));
}
