// The endpoint move view with its real engine, driven by window events: picks by click or
// touching box, a right click to start, a drag, and the release that stores one undo step. The
// drawing lies 20 units in from the window's corner.
#include "CZqPtMoveTool.h"
#include "ReshapeFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr double Po = 20.0;

// c1 ends at (100,0), where c2 begins, so one spot holds an end of each curve. Moving one curve
// must therefore name which end was picked, and moving both must keep them joined there.
struct PtMoveFixture : ReshapeFixture
{
    PtMoveFixture() : ReshapeFixture(QStringLiteral("CZqPtMoveView"))
    {
        c1 = AddCurve({{Po, Po}, {Po + 50, Po + 10}, {Po + 100, Po}}, 0x00FF00);
        c2 = AddCurve({{Po + 100, Po}, {Po + 150, Po + 50}});
        Settle();
        tool = view->MemberAs<CZqPtMoveTool>(QStringLiteral("E"));
    }
    void ClickAt(double x, double y) { Click(Po + x, Po + y); }
    // Leaves the button down, so a test can look at the drag before it calls Release. The press
    // lies 5 units short of the end at (100,0), yet the end lands on the cursor itself: a drag to
    // (120,30) puts it at (120,30), not at (125,30).
    void DragEndsTo(double x, double y)
    {
        Press(Po + 95, Po);
        MoveTo(Po + x, Po + y);
    }

    CZqPtMoveTool *tool = nullptr;
    int c1 = -1;
    int c2 = -1;
};

} // namespace

TEST(PtMoveView, TheNearEndMovesTheInnerPointsFollowAndTheFarEndStays)
{
    PtMoveFixture fx;
    ASSERT_NE(fx.tool, nullptr);
    fx.ClickAt(95, 0);
    fx.RightClick();
    EXPECT_EQ(fx.view->OpMode().current, CZqPtMoveTool::kOpMode);
    fx.DragEndsTo(120, 30);
    // The label is the polyline's new length divided by ten: (0,0)-(70,40) is 80.62 and
    // (70,40)-(120,30) is 50.99, together 131.61, shown as 13.16.
    EXPECT_EQ(fx.tool->LengthLabels(), QStringList{QStringLiteral("13.16")});
    // The stored curve keeps its points while the button is down; the new shape reaches it at the
    // release.
    ExpectPoints(*fx.CurveById(fx.c1), {{Po, Po}, {Po + 50, Po + 10}, {Po + 100, Po}});
    fx.Screenshot(QStringLiteral("endpoint-move-drag"));
    fx.Release();

    // The end moved by (20,30), and the inner point takes the same shift: (50,10) becomes (70,40).
    // The far end at (0,0) does not move.
    ExpectPoints(*fx.CurveById(fx.c1), {{Po, Po}, {Po + 70, Po + 40}, {Po + 120, Po + 30}});
    EXPECT_EQ(fx.CurveById(fx.c1)->GetColor(), 0x00FF00u);
    // c2 shared the spot (100,0) but was not picked, so it stays behind.
    ExpectPoints(*fx.CurveById(fx.c2), {{Po + 100, Po}, {Po + 150, Po + 50}});
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_TRUE(fx.tool->HeldCurves().isEmpty());
    fx.ExpectOneUndoStep();
}

TEST(PtMoveView, EndsPickedTogetherStayJoined)
{
    struct Case
    {
        const char *name;
        bool box;
    };
    for (const Case &c : {Case{"two clicks", false}, Case{"a touching box", true}}) {
        PtMoveFixture fx;
        if (c.box) {
            fx.view->OpMode().pressFrame = 1;
            // The box spans (90,-5) to (110,5), which touches both curves at their shared end and
            // encloses neither of them.
            fx.Box(Po + 90, Po - 5, Po + 110, Po + 5);
            ASSERT_EQ(fx.layer.GetDragInfoApt().GetSize(), 2) << c.name;
        } else {
            fx.ClickAt(95, 0);
            // (105,5) lies on c2, 5 units along each axis from its first point.
            fx.ClickAt(105, 5);
        }
        ASSERT_EQ(fx.tool->HeldCurves().size(), 2) << c.name;
        fx.RightClick();
        fx.DragEndsTo(120, 30);
        fx.Release();
        ExpectPoints(*fx.CurveById(fx.c1), {{Po, Po}, {Po + 70, Po + 40}, {Po + 120, Po + 30}});
        // c2 has no inner points, so just its near end goes to (120,30), the same spot where c1
        // now ends.
        ExpectPoints(*fx.CurveById(fx.c2), {{Po + 120, Po + 30}, {Po + 150, Po + 50}});
        fx.ExpectOneUndoStep();
    }
}

TEST(PtMoveView, AFirstPickMidwayBetweenTheEndsAbandonsTheGesture)
{
    PtMoveFixture fx;
    // (50,10) is c1's middle point, equally far from both ends. The curve is held, but with end
    // -1, and the next pick then drops everything instead of adding c2.
    fx.ClickAt(50, 10);
    ASSERT_EQ(fx.tool->HeldCurves().size(), 1);
    EXPECT_EQ(fx.tool->HeldCurves().at(0).end, -1);
    fx.ClickAt(105, 5);
    EXPECT_TRUE(fx.tool->HeldCurves().isEmpty());
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_TRUE(fx.layer.GetLInfoApt().isEmpty());
    ExpectPoints(*fx.CurveById(fx.c1), {{Po, Po}, {Po + 50, Po + 10}, {Po + 100, Po}});
}

TEST(PtMoveView, ASelectionClearedMeanwhileStartsThePicksAfresh)
{
    PtMoveFixture fx;
    fx.ClickAt(95, 0);
    // Escape empties the selection between the picks. The next click must not join the c1 entry
    // still held from before, so c2 stands alone in the list.
    fx.Key(Qt::Key_Escape);
    fx.ClickAt(105, 5);
    ASSERT_EQ(fx.tool->HeldCurves().size(), 1);
    EXPECT_EQ(fx.tool->HeldCurves().at(0).curve.GetID(), fx.c2);
    // End 1 is the curve's first point: (105,5) is about 7 units from (100,0) and about 64 from
    // (150,50).
    EXPECT_EQ(fx.tool->HeldCurves().at(0).end, 1);
}

TEST(PtMoveView, TheFillOnAMovedCurveFollowsIt)
{
    PtMoveFixture fx;
    FillColorRegion region;
    CurveRecord record;
    // The fill carries its own copy of the curve, tied to c1 by sourceId, so moving c1 alone would
    // leave the fill's outline at the old place.
    record.curve = *fx.CurveById(fx.c1);
    record.sourceId = fx.c1;
    region.outlineRecords.append(record);
    region.outlineInfo.append(GetInfoBy3Val(fx.c1, ZQ_KIND_CURVE, 0));
    fx.layer.AddRegion(region);
    fx.Settle();
    fx.ClickAt(95, 0);
    fx.RightClick();
    fx.DragEndsTo(120, 30);
    fx.Release();
    ExpectPoints(fx.layer.GetFillRegionApt().at(0).outlineRecords.at(0).curve,
                 {{Po, Po}, {Po + 70, Po + 40}, {Po + 120, Po + 30}});
    fx.ExpectOneUndoStep();
}

TEST(PtMoveView, AClickWithNothingHeldStoresNoStepAndChangesNothing)
{
    PtMoveFixture fx;
    // (190,150) is well clear of both curves, so the click picks nothing.
    fx.ClickAt(190, 150);
    EXPECT_EQ(fx.layer.ToQodBytes(), fx.before);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
    // A right click with nothing held gives the mode back.
    fx.RightClick();
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_FALSE(fx.tool->IsActive());
}
