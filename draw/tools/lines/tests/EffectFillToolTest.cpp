// The effect fill view with its real engine over the square (0,0)-(100,100) at 2 pixels to
// the unit: a right click makes the brush fill and its handles, drags write the gradient at
// once, the right click commits it; Escape keeps what was dragged.
#include "CZqLinearFillTool.h"

#include "CZqLinearFillView.h"
#include "LineToolsFixture.h"

#include "KeyCodes.h"
#include "RenderSync.h"

#include "kernel/CZqLayer.h"

#include "draw/views/tests/InputBarViewFixture.h"

#include <QMutexLocker>

#include <gtest/gtest.h>

namespace {

constexpr COLORREF BrushRed = 0x0000FF;
constexpr COLORREF BrushGreen = 0x00FF00;

struct EffectFixture : InputBarViewFixture
{
    EffectFixture() : InputBarViewFixture(QStringLiteral("CZqLinearFillView"), LineAndFrameworkTools())
    {
        fillView = dynamic_cast<CZqLinearFillView *>(view.get());
        tool = view->MemberAs<CZqLinearFillTool>(QStringLiteral("E"));
        // The tool switch sets the current fill kind to 3 before it makes the view.
        tool->SetFill(0, FillColorRegion::KindEffect);
        edges = {AddCurve({{0, 0}, {100, 0}}), AddCurve({{100, 0}, {100, 100}}),
                 AddCurve({{100, 100}, {0, 100}}), AddCurve({{0, 100}, {0, 0}})};
        fillView->SetGradient(2, int(BrushRed), int(BrushGreen));
    }
    void SelectSquare()
    {
        for (int id : edges)
            layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    }
    void Right(double x, double y) { tool->HandleMessage(ToolMessage::RButtonDown, 0, CZqPoint(x, y, 0)); }
    void Press(double x, double y) { tool->HandleMessage(ToolMessage::LButtonDown, 0, CZqPoint(x, y, 0)); }
    void Move(double x, double y) { tool->HandleMessage(ToolMessage::MouseMove, 0, CZqPoint(x, y, 0)); }
    void Release(double x, double y, unsigned flags = 0) { tool->OnLButtonUp(flags, ZQPOINT{x, y, 0}); }
    // A new fill made from the selected square, its handles dragged: B to (60,70).
    void MakeAndDrag()
    {
        SelectSquare();
        Settle();
        Right(50, 50);
        Press(48.5, 46);
        Move(60.7, 70.2);
        Release(60.7, 70.2);
    }
    FillColorRegion &Region(int i = 0) { return layer.GetFillRegionApt()[i]; }
    std::array<int, 4> Gradient(int i = 0) { return Region(i).gradient; }

    CZqLinearFillView *fillView = nullptr;
    CZqLinearFillTool *tool = nullptr;
    QList<int> edges;
};

} // namespace

TEST(EffectFill, ARightClickMakesTheBrushFillWithHandlesTenPixelsOffTheClick)
{
    EffectFixture fx;
    fx.SelectSquare();
    fx.Settle();
    fx.Right(50, 50);
    ASSERT_EQ(fx.layer.GetFillRegionApt().size(), 1);
    const FillColorRegion &region = fx.Region();
    EXPECT_EQ(region.fillKind, FillColorRegion::KindEffect);
    EXPECT_EQ(region.stateWord, 1);
    EXPECT_EQ(region.fillColor, BrushRed);
    EXPECT_EQ(COLORREF(region.edgeColor), BrushGreen);
    EXPECT_EQ(region.brushMode, 2);
    EXPECT_EQ(region.outlineRecords.size(), 4);
    EXPECT_EQ(fx.tool->IsEditing(), 1);
    EXPECT_EQ(fx.tool->EditedRegion(), 0);
    EXPECT_EQ(fx.tool->HandleA(), QPoint(55, 55));
    EXPECT_EQ(fx.tool->HandleB(), QPoint(45, 45));
    EXPECT_EQ(fx.fillView->GetEffectToggle(), 1);
    EXPECT_TRUE(fx.layer.GetDragInfoApt().isEmpty());
    // The making click is its own step.
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step + 1);
    EXPECT_TRUE(fx.document.IsModified());
}

TEST(EffectFill, APressGrabsAHandleLessThanFourUnitsAwayBFirst)
{
    const struct
    {
        const char *name;
        QPointF press;
        bool a, b;
    } cases[] = {
        {"near B", {48.5, 46}, false, true},
        {"exactly 4 from B", {49, 45}, false, false},
        {"near A", {57, 57}, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EffectFixture fx;
        fx.SelectSquare();
        fx.Right(50, 50);
        fx.Press(c.press.x(), c.press.y());
        EXPECT_EQ(fx.tool->IsDraggingA(), c.a ? 1 : 0);
        EXPECT_EQ(fx.tool->IsDraggingB(), c.b ? 1 : 0);
    }
}

TEST(EffectFill, ADragWritesTheGradientAtOnceAndTheRightClickCommitsItAsOneStep)
{
    EffectFixture fx;
    fx.SelectSquare();
    fx.Settle();
    fx.Right(50, 50);
    const int made = fx.layer.GetCurFileIndex();
    fx.Press(48.5, 46);
    fx.Move(60.7, 70.2);
    EXPECT_EQ(fx.tool->HandleB(), QPoint(60, 70));
    EXPECT_EQ(fx.Gradient(), (std::array<int, 4>{55, 55, 60, 70}));
    fx.Release(60.7, 70.2);
    EXPECT_EQ(fx.tool->IsDraggingB(), 0);
    // Undo waits while the handles are edited.
    EXPECT_TRUE(fx.view->OnViewCommand(32881));
    EXPECT_EQ(fx.layer.GetFillRegionApt().size(), 1);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), made);

    fx.Right(80, 80);
    EXPECT_EQ(fx.tool->IsEditing(), 0);
    EXPECT_EQ(fx.tool->HandleA(), QPoint(CZqLinearFillTool::kUnset, CZqLinearFillTool::kUnset));
    EXPECT_EQ(fx.fillView->GetEffectToggle(), 0);
    EXPECT_EQ(fx.layer.GetFillRegionApt().size(), 1);
    EXPECT_EQ(fx.Gradient(), (std::array<int, 4>{55, 55, 60, 70}));
    EXPECT_EQ(fx.layer.GetCurFileIndex(), made + 1);
    EXPECT_EQ(fx.host.lostEdits, QStringList());
    EXPECT_EQ(fx.barHost.lostEdits, QStringList());
    ASSERT_TRUE(fx.view->OnViewCommand(32881));
    EXPECT_EQ(fx.Gradient(), (std::array<int, 4>{55, 55, 45, 45}))
        << "the handles' first place, shown at once";
    ASSERT_TRUE(fx.view->OnViewCommand(32881));
    EXPECT_TRUE(fx.layer.GetFillRegionApt().isEmpty());
}

TEST(EffectFill, EscapeAfterADragKeepsTheGradientAsItsOwnStep)
{
    EffectFixture fx;
    fx.MakeAndDrag();
    fx.tool->OnKeyDown(VK_ESCAPE, 1, 0);
    EXPECT_EQ(fx.tool->IsEditing(), 0);
    EXPECT_EQ(fx.tool->EditedRegion(), -1);
    EXPECT_EQ(fx.fillView->GetEffectToggle(), 0);
    EXPECT_EQ(fx.Gradient(), (std::array<int, 4>{55, 55, 60, 70}));
    ASSERT_TRUE(fx.view->OnViewCommand(32881));
    EXPECT_EQ(fx.Gradient(), (std::array<int, 4>{55, 55, 45, 45}));
}

TEST(EffectFill, CtrlClickEditsOnlyEffectFills)
{
    const struct
    {
        const char *name;
        int kind;
        bool edits;
    } cases[] = {
        {"effect fill", FillColorRegion::KindEffect, true},
        {"texture fill", FillColorRegion::KindTexture, false},
        {"colour fill", FillColorRegion::KindColour, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EffectFixture fx;
        fx.MakeAndDrag();
        fx.Right(80, 80);
        fx.Region().fillKind = c.kind;
        fx.Release(50, 50, MK_CONTROL);
        EXPECT_EQ(fx.tool->IsEditing(), c.edits ? 1 : 0);
        if (c.edits) {
            EXPECT_EQ(fx.tool->HandleA(), QPoint(55, 55));
            EXPECT_EQ(fx.tool->HandleB(), QPoint(60, 70));
            EXPECT_EQ(fx.fillView->GetEffectToggle(), 1);
        }
    }
}

TEST(EffectFill, NothingSelectedMakesNothing)
{
    EffectFixture fx;
    fx.Settle();
    fx.Right(50, 50);
    EXPECT_TRUE(fx.layer.GetFillRegionApt().isEmpty());
    EXPECT_EQ(fx.tool->IsEditing(), 0);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), fx.step);
}

TEST(EffectFill, TheLastOpenEffectDialogGivesTheBrushAtAPress)
{
    EffectFixture fx;
    fx.barHost.effectBrushes = {EffectBrush{1, 0x111111, 0x222222}, EffectBrush{3, 0x333333, 0x444444}};
    fx.Press(10, 10);
    EXPECT_EQ(fx.tool->Brush().mode, 3);
    EXPECT_EQ(fx.tool->Brush().centre, COLORREF(0x333333));
    EXPECT_EQ(fx.tool->Brush().edge, COLORREF(0x444444));
}

TEST(EffectFill, TheViewsRightClickFillsAndTheDrawingShowsTheHandles)
{
    EffectFixture fx;
    fx.fillView->SetGradient(0, int(BrushRed), int(BrushGreen));
    fx.SelectSquare();
    fx.Settle();
    fx.Send(ToolMessage::RButtonDown, fx.Device(50, 50));
    fx.Send(ToolMessage::RButtonUp, fx.Device(50, 50));
    ASSERT_EQ(fx.layer.GetFillRegionApt().size(), 1);
    fx.Press(48.5, 46);
    fx.Move(90, 90);
    fx.Release(90, 90);
    fx.Press(56, 56);
    fx.Move(10, 10);
    fx.Release(10, 10);
    fx.view->RefreshView();
    fx.Screenshot(QStringLiteral("effect-fill-handles"));
    const QImage shot = fx.view->grab().toImage();
    // Red at the start (10,10), green past the end (90,90), away from the handles.
    EXPECT_GT(qRed(shot.pixel(fx.Device(5, 5))), 200);
    EXPECT_GT(qGreen(shot.pixel(fx.Device(96, 80))), 200);
}

// A handle drag step draws afresh only the fill's outline, beside the square's edges and a line
// across it: the clean buffer shows what a full redraw does at every step.
TEST(EffectFill, AHandleDragStepDrawsOnlyTheFillAsAFullRedrawWould)
{
    EffectFixture fx;
    fx.AddCurve({{-20, 30}, {130, 60}});
    CQoBaseView fresh(&fx.document);
    fresh.resize(fx.view->size());
    fresh.OnInitialUpdate();
    fx.SelectSquare();
    fx.Settle();
    fx.Right(50, 50);
    ASSERT_EQ(fx.layer.GetFillRegionApt().size(), 1);
    fx.view->RefreshView();
    const int fullDraws = fx.view->FullDrawCount();
    fx.Press(48.5, 46);
    for (const QPointF to : {QPointF(52, 58), QPointF(61, 70), QPointF(75, 40)}) {
        fx.Move(to.x(), to.y());
        QMutexLocker lock(&RenderLock());
        fresh.OnDraw();
        EXPECT_TRUE(fx.view->CleanBuffer() == fresh.CleanBuffer()) << to.x();
    }
    EXPECT_EQ(fx.view->FullDrawCount(), fullDraws);
    fx.Release(75, 40);
    EXPECT_EQ(fx.Gradient(), (std::array<int, 4>{55, 55, 75, 40}));
}
