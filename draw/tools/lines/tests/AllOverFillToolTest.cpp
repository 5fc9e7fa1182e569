// The all-over fill through its view: the motif curve (0,0),(10,0),(10,20) anchored at (5,20),
// strokes drawn with two clicks, the copies and their fills placed at the right click as one
// undo step; the stroke geometry on its own.
#include "AllOverGeometry.h"
#include "CZqMandiTool.h"

#include "CZqMandiView.h"
#include "LineToolsFixture.h"

#include "KeyCodes.h"

#include "kernel/CZqLayer.h"

#include "draw/views/tests/InputBarViewFixture.h"

#include <gtest/gtest.h>

namespace {

// Runs the real view and reaches its engine through the member named E. The pointer is borrowed:
// the fixture does not delete it, and it is checked in the first test before use.
struct AllOverFixture : InputBarViewFixture
{
    AllOverFixture() : InputBarViewFixture(QStringLiteral("CZqMandiView"), LineAndFrameworkTools())
    {
        tool = view->MemberAs<CZqMandiTool>(QStringLiteral("E"));
    }
    // Besides adding the curve, this enters it in the layer's drag info, as the tool works on the
    // selected objects and not on whatever the layer holds.
    int AddMotif(std::initializer_list<QPointF> points = {{0, 0}, {10, 0}, {10, 20}})
    {
        const int id = AddCurve(points);
        layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
        return id;
    }
    // A left press given to the engine as the view hands it over.
    void Left(double x, double y) { tool->HandleMessage(ToolMessage::LButtonDown, 0, CZqPoint(x, y, 0)); }
    // Goes through the view's press handling, unlike Left, which calls the engine directly.
    void Stroke(double x1, double y1, double x2, double y2)
    {
        Press(x1, y1);
        Press(x2, y2);
    }
    // Leaves out z so that outlines can be written as plain points. QPointF compares with a small
    // tolerance, which absorbs rounding in the scaled coordinates.
    static QList<QPointF> Points(const CZqCurve &curve)
    {
        QList<QPointF> points;
        for (int i = 0; i < curve.GetPtSize(); ++i)
            points << QPointF(curve.GetPoint(i).x, curve.GetPoint(i).y);
        return points;
    }

    CZqMandiTool *tool = nullptr;
};

} // namespace

// The motif is 20 high and the stroke 40 long, so the factor is 2. Points are scaled about the
// anchor (5,20) and moved by (95,80), the way from the anchor to the stroke's start: (0,0) goes to
// (-5,-20) and ends at (90,60).
TEST(AllOverFill, AStrokeTwiceTheMotifsHeightPlacesItAndItsFillTwiceAsLargeAsOneStep)
{
    AllOverFixture fx;
    ASSERT_TRUE(fx.tool);
    const int motif = fx.AddMotif();
    FillColorRegion fill;
    fill.fillKind = FillColorRegion::KindTexture;
    fill.textureRotation = 10;
    fill.textureOffsetX = 5;
    fill.textureOffsetY = 5;
    fill.textureScale = 1.5;
    CurveRecord record;
    record.curve = fx.Curve(0);
    record.sourceId = motif;
    fill.outlineRecords.append(record);
    fx.layer.AddRegion(fill);
    fx.Settle();
    // The first right click sets the anchor and starts the tool; the later one, with a finished
    // stroke pending, places the copies.
    fx.RightClick(5, 20);
    ASSERT_EQ(fx.tool->IsActive(), 1);
    EXPECT_DOUBLE_EQ(fx.tool->Anchor().x, 5.0);
    EXPECT_DOUBLE_EQ(fx.tool->Anchor().y, 20.0);
    fx.Stroke(100, 100, 100, 60);
    EXPECT_EQ(fx.tool->HasPending(), 1);
    fx.RightClick(200, 200);
    EXPECT_EQ(fx.tool->IsActive(), 0);
    ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 2);
    const CZqCurve &copy = fx.Curve(1);
    EXPECT_EQ(AllOverFixture::Points(copy), (QList<QPointF>{{90, 60}, {110, 60}, {110, 100}}));
    ASSERT_EQ(fx.layer.GetFillRegionApt().size(), 2);
    const FillColorRegion &placed = fx.layer.GetFillRegionApt()[1];
    // The texture offset takes the same path as a curve point: (5,5) becomes (5,-10) about the
    // anchor and (100,70) after the move. The scale goes from 1.5 to 3, and the rotation stays 10
    // since an upward stroke has angle 0.
    EXPECT_EQ(placed.textureOffsetX, 100);
    EXPECT_EQ(placed.textureOffsetY, 70);
    EXPECT_EQ(placed.textureRotation, 10);
    EXPECT_DOUBLE_EQ(placed.textureScale, 3.0);
    ASSERT_EQ(placed.outlineRecords.size(), 1);
    // The new region must refer to the copied curve, not to the motif it came from.
    EXPECT_EQ(placed.outlineRecords[0].sourceId, copy.GetID());
    EXPECT_EQ(AllOverFixture::Points(placed.outlineRecords[0].curve), AllOverFixture::Points(copy));
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    EXPECT_EQ(fx.view->OpMode().current, -1);
    fx.ExpectOneUndoStep();
}

// A flat motif is refused at the anchor click, which leaves the tool inactive. The other two cases
// fail later, so the tool stays active with nothing to place.
TEST(AllOverFill, NothingIsPlacedForAFlatMotifAShortStrokeOrNoStroke)
{
    struct Refusal
    {
        const char *what;
        std::initializer_list<QPointF> motif;
        // A negative length means that no stroke is drawn.
        double strokeLength;
        int active;
    };
    const Refusal refusals[] = {
        {"flat motif", {{0, 0}, {10, 0}}, 40, 0},
        {"no stroke", {{0, 0}, {10, 0}, {10, 20}}, -1, 1},
        {"stroke under 0.01", {{0, 0}, {10, 0}, {10, 20}}, 0.005, 1},
    };
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        AllOverFixture fx;
        fx.AddMotif(refusal.motif);
        fx.Settle();
        fx.RightClick(5, 20);
        EXPECT_EQ(fx.tool->IsActive(), refusal.active);
        if (refusal.strokeLength >= 0) {
            // Given to the engine directly, so the 0.005 arrives as a double and is not lost in
            // whole device pixels.
            fx.Left(100, 100);
            fx.Left(100, 100 - refusal.strokeLength);
        }
        // Called without regard to the active state, so the refusal must also hold for a tool that
        // did not start.
        fx.tool->Commit();
        EXPECT_EQ(fx.layer.GetCurveApt().GetSize(), 1);
        // An unchanged file index shows that no undo step was stored.
        EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
    }
}

TEST(AllOverFill, ARightClickDuringAStrokeDropsItAndDeleteDropsTheLastStroke)
{
    AllOverFixture fx;
    fx.AddMotif();
    fx.RightClick(5, 20);
    fx.Stroke(100, 100, 100, 60);
    fx.Stroke(0, 0, 40, 0);
    // This third stroke gets its first point and a move but no second press, so the right click
    // drops it instead of placing the two finished ones.
    fx.Press(300, 300);
    fx.Send(ToolMessage::MouseMove, fx.Device(320, 300));
    fx.RightClick(320, 300);
    EXPECT_EQ(fx.tool->IsActive(), 1);
    EXPECT_EQ(fx.tool->Strokes().size(), 2);
    // Takes the later stroke, (0,0) to (40,0), together with its preview, so the two lists keep
    // the same length.
    fx.Key(Qt::Key_Delete);
    ASSERT_EQ(fx.tool->Strokes().size(), 1);
    EXPECT_EQ(fx.tool->Previews().size(), 1);
    EXPECT_EQ(AllOverFixture::Points(fx.tool->Strokes()[0]), (QList<QPointF>{{100, 100}, {100, 60}}));
    // The preview of a stroke shows the motif as it is placed.
    const CZqPartDatas &preview = fx.tool->Previews()[0];
    ASSERT_EQ(preview.GetObjectNum(), 1);
    EXPECT_EQ(AllOverFixture::Points(*static_cast<CZqCurve *>(preview.GetObjectPtr(0))),
              (QList<QPointF>{{90, 60}, {110, 60}, {110, 100}}));
    // From here on the strokes just fill the picture, the last one being still open; no
    // expectation follows.
    fx.Stroke(150, 150, 190, 150);
    fx.Stroke(60, 150, 40, 110);
    fx.Press(200, 60);
    fx.Send(ToolMessage::MouseMove, fx.Device(240, 30));
    fx.Screenshot(QStringLiteral("all-over-fill-preview"));
}

TEST(AllOverFill, ConsecutiveStrokesNeverShareAColourAndTheLastColourIsNeverDrawn)
{
    AllOverFixture fx;
    fx.AddMotif();
    fx.RightClick(5, 20);
    QList<COLORREF> colours;
    // Sixty strokes give a repeated or forbidden colour many chances to turn up under the tool's
    // own random source.
    for (int i = 0; i < 60; ++i) {
        fx.Left(100.0 + i, 100);
        // Read between the two presses, since the colour is drawn when a stroke begins.
        colours << fx.tool->StrokeColour();
        fx.Left(100.0 + i, 60);
    }
    for (int i = 1; i < colours.size(); ++i)
        EXPECT_NE(colours[i], colours[i - 1]) << i;
    EXPECT_FALSE(colours.contains(CZqMandiTool::kPreviewColours.back()));
    // An injected source that repeats itself is drawn again until it differs.
    const QList<int> settle{5, 6};
    int settled = 0;
    fx.tool->SetRandomSource([&] { return settle[settled++ % settle.size()]; });
    fx.Left(0, 0);
    fx.Left(0, 40);
    // The first stroke takes the first 4. The second one draws 4 and 4, both equal to the colour
    // before, and settles on 7.
    const QList<int> drawn{4, 4, 4, 7};
    int next = 0;
    fx.tool->SetRandomSource([&] { return drawn[next++ % drawn.size()]; });
    fx.Left(0, 0);
    const COLORREF first = fx.tool->StrokeColour();
    fx.Left(0, 40);
    fx.Left(0, 0);
    EXPECT_EQ(first, CZqMandiTool::kPreviewColours[4]);
    EXPECT_EQ(fx.tool->StrokeColour(), CZqMandiTool::kPreviewColours[7]);
}

TEST(AllOverGeometry, TheStrokeAngleCountsFromDecreasingYAndShortStrokesDoNotFit)
{
    struct Angle
    {
        CZqPoint end;
        double degrees;
    };
    // The last entry is about 0.007 degrees off vertical, far more than the 1e-5 allowed below, so
    // it passes only if a nearly vertical stroke counts as exactly 0.
    const Angle angles[] = {{CZqPoint(0, -40, 0), 0.0},
                            {CZqPoint(40, 0, 0), 90.0},
                            {CZqPoint(0, 40, 0), 180.0},
                            {CZqPoint(-40, 0, 0), 270.0},
                            {CZqPoint(0.005, -40, 0), 0.0}};
    for (const Angle &angle : angles)
        EXPECT_NEAR(AllOverGeometry::StrokeAngle(CZqPoint(0, 0, 0), angle.end), angle.degrees, 1e-5)
            << angle.end.x << " " << angle.end.y;
    const CZqPoint anchor(5, 20, 0);
    // A stroke of 40 over a motif height of 20 gives factor 2, and (100,100) less the anchor
    // (5,20) gives the offset.
    const auto fit = AllOverGeometry::FitStroke(CZqPoint(100, 100, 0), CZqPoint(100, 60, 0), anchor, 20);
    ASSERT_TRUE(fit);
    EXPECT_DOUBLE_EQ(fit->factor, 2.0);
    EXPECT_DOUBLE_EQ(fit->offset.x, 95.0);
    EXPECT_DOUBLE_EQ(fit->offset.y, 80.0);
    // The first refusal comes from the stroke's length, the second from the motif's height.
    EXPECT_FALSE(AllOverGeometry::FitStroke(CZqPoint(0, 0, 0), CZqPoint(0, 0.005, 0), anchor, 20));
    EXPECT_FALSE(AllOverGeometry::FitStroke(CZqPoint(0, 0, 0), CZqPoint(0, 40, 0), anchor, 0.005));
}
