// The departures of single views from the pattern: rounded chaining, Escape clearing, the
// topstitch snap point, the effect toggle, the scaling gate and the all-over pattern.
#include "AllOverFillStandIn.h"
#include "CZqBasicFillView.h"
#include "CZqJiMingXianView.h"
#include "CZqLinearFillView.h"
#include "CZqMandiView.h"
#include "CZqScaleView.h"
#include "CZqTextureFillView.h"
#include "ToolViewFamilySupport.h"

#include "kernel/ZqCurveGeometry.h"

#include <gtest/gtest.h>

namespace {

// Gives the first recorded call of that name, or null when there is none. The result points into
// the view's own trace, so it is read before the trace is cleared again.
const ToolCallTrace::Call *FindCall(CQoTableToolView &view, const QString &name)
{
    for (const ToolCallTrace::Call &call : view.CallTrace().Calls())
        if (call.name == name)
            return &call;
    return nullptr;
}

} // namespace

// A layer point is the device point divided by the pixels per unit, with a half added and the
// fraction then cut towards zero. At 5 pixels a unit 52 is 10.4 and gives 10, while 53 is 10.6 and
// gives 11. At 10 pixels 25 is 2.5 and gives 3, and -7 is -0.7, which becomes -0.2 with the half
// and ends at 0, not at -1.
TEST(FamilyEdgeCases, RoundedChainingGivesTheBaseTheLayerPointRoundedHalfUp)
{
    struct FamilyEdgeCasesCase
    {
        int pixelsPerUnit;
        QPoint device;
        QPoint expected;
    };
    const FamilyEdgeCasesCase cases[] = {{5, {52, 53}, {10, 11}}, {10, {-7, 25}, {0, 3}}};
    for (const FamilyEdgeCasesCase &c : cases) {
        FamilyFixture fx(false);
        fx.document.GetViewMapping().SetViewportExt(1000 * c.pixelsPerUnit, 1000 * c.pixelsPerUnit);
        CQoTableToolView &view = fx.Show(QStringLiteral("CZqArtPenView"));
        // FindCall takes the first match, so calls left from showing the view have to go before
        // the move is sent.
        view.CallTrace().Clear();
        fx.Send(ToolMessage::MouseMove, c.device);
        const ToolCallTrace::Call *base = FindCall(view, QStringLiteral("base::MouseMove"));
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(QPoint(base->point), c.expected) << c.device.x() << "," << c.device.y();
    }
}

// F5 stands for a key that leaves the selection alone, so the pair separates what Escape does from
// what a key press does in general.
TEST(FamilyEdgeCases, EscapeInThePunchViewClearsTheSelectionAndEveryKeyRedraws)
{
    struct FamilyEdgeCasesCase
    {
        Qt::Key key;
        bool cleared;
    };
    for (const FamilyEdgeCasesCase &c :
         {FamilyEdgeCasesCase{Qt::Key_Escape, true}, FamilyEdgeCasesCase{Qt::Key_F5, false}}) {
        FamilyFixture fx;
        CQoTableToolView &view = fx.Show(QStringLiteral("CZqDaKongView"));
        // Without an element in the list it would be empty after either key, and the check on
        // clearing would prove nothing.
        fx.layer.GetDragInfoApt().append(QOELEMENTINFO{fx.lineId, 1, -1});
        // Counted after the view is shown and the element added, so that a higher number
        // afterwards comes from the key press.
        const int refreshes = view.RefreshCount();
        QTest::keyPress(&view, c.key);
        EXPECT_EQ(fx.layer.GetDragInfoApt().isEmpty(), c.cleared) << c.key;
        EXPECT_GT(view.RefreshCount(), refreshes);
    }
}

// Two conditions must hold together: a held snap point and input mode 0. The second and third
// cases each break one of them, and the click's own converted position must then reach the engine.
TEST(FamilyEdgeCases, TheTopstitchViewTakesTheHeldSnapPointOnlyInInputModeZero)
{
    struct FamilyEdgeCasesCase
    {
        bool snapHeld;
        int inputMode;
        bool substituted;
    };
    const FamilyEdgeCasesCase cases[] = {{true, 0, true}, {true, 1, false}, {false, 0, false}};
    for (const FamilyEdgeCasesCase &c : cases) {
        FamilyFixture fx;
        auto &view = fx.ShowAs<CZqJiMingXianView>(QStringLiteral("CZqJiMingXianView"));
        view.MemberAs<TopstitchStandIn>(QStringLiteral("E"))->inputMode = c.inputMode;
        // A move onto the line's end leaves the snap point there; a move far off clears it.
        fx.Send(ToolMessage::MouseMove, c.snapHeld ? fx.Device(10, 10) : fx.Device(150, 120));
        view.CallTrace().Clear();
        // The click lies far from the line's end at (10, 10), so the two possible results cannot
        // be confused.
        const QPoint click = fx.Device(120, 100);
        fx.Send(ToolMessage::LButtonDown, click);
        const ToolCallTrace::Call *engine = FindCall(view, QStringLiteral("CZqJiMingXianTool::LButtonDown"));
        ASSERT_NE(engine, nullptr);
        // With the snap point taken, the engine sees (10, 10) although the click was at (120,
        // 100).
        const CZqPoint expected = c.substituted ? CZqPoint(10, 10, 0) : fx.Converted(click);
        EXPECT_DOUBLE_EQ(engine->point.x, expected.x) << c.snapHeld << c.inputMode;
        EXPECT_DOUBLE_EQ(engine->point.y, expected.y);
        EXPECT_EQ(engine->point.z, 0.0);
    }
}

TEST(FamilyEdgeCases, TheEffectToggleFlipsOnlyWithDraggedElementsAndThenKeepsMovesFromTheSelection)
{
    FamilyFixture fx;
    auto &view = fx.ShowAs<CZqLinearFillView>(QStringLiteral("CZqLinearFillView"));
    // Nothing has been put in the drag list yet, so this press must leave the toggle at 0.
    fx.Send(ToolMessage::RButtonDown, QPoint(300, 200));
    EXPECT_EQ(view.GetEffectToggle(), 0);
    // Each round adds its own element, so the press finds a filled list whatever the press before
    // did with it. The toggle goes 0, 1, 0, 1, and the odd number of rounds leaves it on for the
    // move below.
    for (const int expected : {1, 0, 1}) {
        fx.layer.GetDragInfoApt().append(QOELEMENTINFO{fx.lineId, 1, -1});
        fx.Send(ToolMessage::RButtonDown, QPoint(300, 200));
        EXPECT_EQ(view.GetEffectToggle(), expected);
    }
    view.CallTrace().Clear();
    fx.Send(ToolMessage::MouseMove, QPoint(300, 200));
    // With the toggle at 1 the move skips the selection tool but still reaches the fill tool. The
    // second check shows that the move was not simply lost.
    EXPECT_EQ(FindCall(view, QStringLiteral("CZqSelectTool::MouseMove")), nullptr);
    EXPECT_NE(FindCall(view, QStringLiteral("CZqLinearFillTool::MouseMove")), nullptr);
}

// The gate is closed at the value 0 and open at 1. At 0 the selection tool gets no press and the
// drag list stays empty; at 1 the press reaches it and the same drag leaves an element in the
// list.
TEST(FamilyEdgeCases, TheScaleViewKeepsDragsFromTheSelectionWhileItsFrameIsShown)
{
    for (const int scaling : {0, 1}) {
        FamilyFixture fx;
        auto &view = fx.ShowAs<CZqScaleView>(QStringLiteral("CZqScaleView"));
        view.SetScaling(scaling);
        view.CallTrace().Clear();
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, fx.Device(5, 5));
        // Exactly two moves are sent between press and release, and the count of 2 below rests on
        // that. The scale tool receives both whether or not the selection gets the drag.
        fx.Send(ToolMessage::MouseMove, fx.Device(6, 6), Qt::NoModifier, Qt::LeftButton);
        fx.Send(ToolMessage::MouseMove, fx.Device(45, 15), Qt::NoModifier, Qt::LeftButton);
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, fx.Device(45, 15));
        EXPECT_EQ(fx.layer.GetDragInfoApt().isEmpty(), scaling == 0) << scaling;
        EXPECT_EQ(view.CallTrace().Names().count(QStringLiteral("CZqScaleTool::MouseMove")), 2);
        EXPECT_EQ(FindCall(view, QStringLiteral("CZqSelectTool::LButtonDown")) != nullptr, scaling != 0);
    }
}

// The view reports pending strokes only when the tool has both active and pending set. The
// selection gate looks at active alone: with active 1 and pending 0 the press is still kept from
// the selection tool, and with active 0 and pending 1 it goes through.
TEST(FamilyEdgeCases, TheAllOverViewHasPendingStrokesOnlyWhileActiveAndClosesTheSelectionGate)
{
    struct FamilyEdgeCasesCase
    {
        int active, pending;
        int viewPending;
    };
    const FamilyEdgeCasesCase cases[] = {{1, 1, 1}, {0, 1, 0}, {1, 0, 0}};
    for (const FamilyEdgeCasesCase &c : cases) {
        FamilyFixture fx;
        auto &view = fx.ShowAs<CZqMandiView>(QStringLiteral("CZqMandiView"));
        auto *tool = view.MemberAs<AllOverFillStandIn>(QStringLiteral("E"));
        ASSERT_TRUE(tool);
        tool->active = c.active;
        tool->pending = c.pending;
        EXPECT_EQ(view.HasPendingFill(), c.viewPending) << c.active << c.pending;
        view.CallTrace().Clear();
        fx.Send(ToolMessage::LButtonDown, QPoint(300, 200));
        EXPECT_EQ(FindCall(view, QStringLiteral("CZqSelectTool::LButtonDown")) != nullptr, c.active == 0);
        // The pattern tool gets the press in all three cases; only the selection tool's share
        // depends on the gate.
        EXPECT_NE(FindCall(view, QStringLiteral("CZqMandiTool::LButtonDown")), nullptr);
    }
}

TEST(FamilyEdgeCases, FinishingThePendingStrokesCommitsTheEngine)
{
    FamilyFixture fx;
    auto &view = fx.ShowAs<CZqMandiView>(QStringLiteral("CZqMandiView"));
    auto *tool = view.MemberAs<AllOverFillStandIn>(QStringLiteral("E"));
    ASSERT_TRUE(tool);
    tool->active = 1;
    // Both fields must be 1 for the view to report pending strokes, so the 0 at the end shows that
    // the finishing call changed the state and that it was not unset from the start.
    tool->pending = 1;
    view.FinishPendingFill();
    EXPECT_EQ(tool->commits, 1);
    EXPECT_EQ(view.HasPendingFill(), 0);
}

TEST(FamilyEdgeCases, TheFillViewsTakeTheCurrentFillWhenTheyAreMade)
{
    FamilyFixture fx;
    // The host's fill is set before the views are shown, because they read it while they are being
    // made.
    fx.host.fillValue = 0x3366CC;
    fx.host.fillKind = 2;
    auto &linear = fx.ShowAs<CZqLinearFillView>(QStringLiteral("CZqLinearFillView"));
    auto *effect = linear.MemberAs<EffectFillStandIn>(QStringLiteral("E"));
    EXPECT_EQ(effect->fillColour, COLORREF(0x3366CC));
    EXPECT_EQ(effect->fillKind, 2);
    auto &texture = fx.ShowAs<CZqTextureFillView>(QStringLiteral("CZqTextureFillView"));
    auto *textureTool = texture.MemberAs<TextureFillStandIn>(QStringLiteral("E"));
    EXPECT_EQ(textureTool->fillColour, COLORREF(0x3366CC));
    EXPECT_EQ(textureTool->fillKind, 2);
    auto &basic = fx.ShowAs<CZqBasicFillView>(QStringLiteral("CZqBasicFillView"));
    // A later change of the program's fill does not reach a made view.
    fx.host.fillValue = 0x00FF00;
    // Colour and kind both change here, so a view that asked the host again would fail on each of
    // the two checks below.
    fx.host.fillKind = 3;
    EXPECT_EQ(basic.GetFillColor(), 0x3366CC);
    EXPECT_EQ(basic.GetFillKind(), 2);
}
