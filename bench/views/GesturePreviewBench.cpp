// Steps of the previews that follow the pointer in the line, sewing and free pen tools, over
// the benchmark drawing (1000 curves of 200 vertices), each against a full redraw of the raw
// polylines (ratio <= 0.5, frame_share <= 1, see DragSteps.h). Only the free pen's box runs
// over a selection of the first n curves (10 and 1000); the other gestures take no selection of
// the drawing's curves (their paths come from clicks) or a set one of one or two elements, so
// each runs once:
// - the sewing marks: two clicks lay a path, the marks follow the pointer (no button held);
// - the object label: a click anchors the leader, which follows the pointer;
// - the free pen's two-point arc: a click, space, a second click answered by the arc, the arc
//   through the pointer follows it;
// - the free pen's box, which enters the stretch when it takes one element: the box follows
//   the pointer over the drawing with the first n curves selected;
// - the free pen's corner rounding: two lines at a corner selected, Shift, the drag places the
//   arms and the transition follows;
// - the effect fill: a square over the drawing filled, its end handle dragged, the gradient
//   written at each step: the fill drawn afresh under the picture of the curves over it;
// - the element room: a placed picture over the drawing selected and moved by a drag;
// - the fitting adjustment: two pieces below the drawing joined at their seams, the joint
//   dragged: the main curves and seams are edited in place, the layer drawn afresh only about
//   the moved vertices (full_draws 0).
#include "DragSteps.h"
#include "FreePenBenchView.h"
#include "ToolDragView.h"

#include "CZqElementRoomTool.h"
#include "CZqJiaFengTool.h"
#include "CZqLabelTool.h"
#include "CZqLinearFillTool.h"
#include "CZqSewMarkTool.h"
#include "LineTools.h"
#include "MenuPresenter.h"
#include "PicturePixels.h"
#include "SewingTools.h"

#include "draw/views/family/CZqLinearFillView.h"
#include "draw/views/family/CZqSewMarkView.h"
#include "kernel/FillColorRegion.h"

#include <QKeyEvent>

namespace {

int AddLine(CZqLayer &layer, double x1, double y1, double x2, double y2)
{
    CZqCurve line(CZqCurve::StylePolyline, 0, 1.0, 0x00FFFF);
    line.SetIsDrawStaEndpt(0);
    line.m_ptArray.append(CZqPoint(x1, y1, 0));
    line.m_ptArray.append(CZqPoint(x2, y2, 0));
    return layer.AddCurve(line);
}

// A left drag from one corner to the other: the selection's box.
void BoxSelect(QWidget &view, QPointF from, QPointF to)
{
    SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(view, QEvent::MouseMove, from + QPointF(0.5, 0.5), Qt::NoButton, Qt::LeftButton);
    SendMouse(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    SendMouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void BM_SewMarkPreviewStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(SewingTools::RegisterTools, QStringLiteral("CZqSewMarkView"));
    auto *view = dynamic_cast<CZqSewMarkView *>(b.view.get());
    const auto *tool = b.view->MemberAs<CZqSewMarkTool>(QStringLiteral("E"));
    if (!view || !tool) {
        state.SkipWithError("no sewing-mark view");
        return;
    }
    // Parallel dashed lines, stitch spacing 5, mark spacing 8, red.
    view->SetMarkParameters(8, 0, 0, 0, 4, 5, 5, 8, 0x0000FF, 40);
    b.Click(QPointF(100, 300), Qt::LeftButton);
    b.Click(QPointF(400, 350), Qt::LeftButton);
    b.MeasureDragSteps(
        state, [](int i) { return DragStepPoint(QPointF(600, 420), i); }, Qt::NoButton);
}
BENCHMARK(BM_SewMarkPreviewStepAgainstRawPolylines)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ObjectLabelLeaderStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(LineTools::RegisterTools, QStringLiteral("CZqObjectLabelView"));
    const auto *tool = b.view->MemberAs<CZqLabelTool>(QStringLiteral("L"));
    b.Click(QPointF(300, 300), Qt::LeftButton);
    b.Send(QEvent::MouseMove, QPointF(320, 310), Qt::NoButton, Qt::NoButton);
    if (!tool || tool->Leader().GetPtSize() < 2) {
        state.SkipWithError("the click started no leader");
        return;
    }
    b.MeasureDragSteps(
        state, [](int i) { return DragStepPoint(QPointF(420, 380), i); }, Qt::NoButton);
}
BENCHMARK(BM_ObjectLabelLeaderStepAgainstRawPolylines)->Iterations(1)->Unit(benchmark::kMillisecond);

// Answers every menu with one command.
struct CommandMenu : MenuPresenter
{
    explicit CommandMenu(int answer) : command(answer), before(SetMenuPresenter(this)) {}
    ~CommandMenu() override { SetMenuPresenter(before); }
    int Track(int, int, const QList<int> &, const QPoint &, QWidget *) override { return command; }
    int command;
    MenuPresenter *before;
};

void SendKey(QWidget &view, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&view, &release);
}

void BM_PenArcPreviewStepAgainstRawPolylines(benchmark::State &state)
{
    FreePenBenchView b;
    CZqFreePenView &view = b.view;
    CommandMenu menu(CZqPenConstructTool::kArcCommand);
    const auto click = [&](QPointF at) {
        SendMouse(view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        SendMouse(view, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        SendMouse(view, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    };
    click(QPointF(200, 960));
    SendKey(view, Qt::Key_Space);
    click(QPointF(500, 960));
    // The main frame's part of the menu's command: the arc becomes the pending construction.
    b.host.PendingConstructMode() = {CZqPenConstructTool::ModeOfCommand(CZqPenConstructTool::kArcCommand), 1};
    const CZqPenConstructTool &tool = view.ConstructTool();
    if (!tool.IsTwoPointMode() || tool.SecondPoint().IsInfPt()) {
        state.SkipWithError("the clicks gave no two points");
        return;
    }
    MeasureDragSteps(
        state, view, b.layer, [](int i) { return DragStepPoint(QPointF(350, 700), i); }, Qt::NoButton);
}
BENCHMARK(BM_PenArcPreviewStepAgainstRawPolylines)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PenStretchBoxStepAgainstRawPolylines(benchmark::State &state)
{
    FreePenBenchView b;
    CZqFreePenView &view = b.view;
    SelectFirstCurves(b.layer, static_cast<int>(state.range(0)));
    // Away from every curve: the press starts the selection's box at the first move.
    const QPointF from = DeviceOf(view, CZqPoint(300, 960, 0));
    SendMouse(view, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(view, QEvent::MouseMove, from + QPointF(0.5, 0.5), Qt::NoButton, Qt::LeftButton);
    MeasureDragSteps(state, view, b.layer,
                     [from](int i) { return DragStepPoint(from, i) - QPointF(0, 200); });
}
BENCHMARK(BM_PenStretchBoxStepAgainstRawPolylines)
    ->Apply(TenAndAThousandCurves)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_CornerRoundDragStepAgainstRawPolylines(benchmark::State &state)
{
    FreePenBenchView b;
    CZqFreePenView &view = b.view;
    // A corner at (50, 960): one line along y = 960, one along x = 50, box-selected.
    AddLine(b.layer, 30, 960, 400, 960);
    AddLine(b.layer, 50, 980, 50, 600);
    b.layer.DaoSaveTempFile();
    view.OnDraw();
    BoxSelect(view, DeviceOf(view, CZqPoint(20, 590, 0)), DeviceOf(view, CZqPoint(410, 990, 0)));
    SendKey(view, Qt::Key_Shift);
    const QPointF from = DeviceOf(view, CZqPoint(90, 920, 0));
    SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(view, QEvent::MouseMove, from, Qt::NoButton, Qt::LeftButton);
    SendMouse(view, QEvent::MouseMove, from + QPointF(2, 2), Qt::NoButton, Qt::LeftButton);
    if (view.OpMode().current != CZqPenCornerRoundTool::kOpMode ||
        view.CornerRoundingTool().Transition().m_ptArray.isEmpty()) {
        state.SkipWithError("the drag at the corner placed no transition");
        return;
    }
    MeasureDragSteps(state, view, b.layer, [from](int i) { return DragStepPoint(from, i); });
}
BENCHMARK(BM_CornerRoundDragStepAgainstRawPolylines)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EffectFillHandleDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(LineTools::RegisterTools, QStringLiteral("CZqLinearFillView"));
    auto *view = dynamic_cast<CZqLinearFillView *>(b.view.get());
    auto *tool = b.view->MemberAs<CZqLinearFillTool>(QStringLiteral("E"));
    if (!view || !tool) {
        state.SkipWithError("no effect fill view");
        return;
    }
    tool->SetFill(0, FillColorRegion::KindEffect);
    view->SetGradient(2, 0x0000FF, 0x00FF00);
    for (int id : {AddLine(b.layer, 200, 200, 600, 200), AddLine(b.layer, 600, 200, 600, 600),
                   AddLine(b.layer, 600, 600, 200, 600), AddLine(b.layer, 200, 600, 200, 200)})
        b.layer.GetDragInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
    b.layer.DaoSaveTempFile();
    b.view->OnDraw();
    tool->HandleMessage(ToolMessage::RButtonDown, 0, CZqPoint(400, 400, 0));
    if (!tool->IsEditing()) {
        state.SkipWithError("the right click made no effect fill");
        return;
    }
    const QPointF handle = DeviceOf(*b.view, CZqPoint(tool->HandleB().x(), tool->HandleB().y(), 0));
    b.Send(QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::LeftButton);
    if (!tool->IsDraggingB()) {
        state.SkipWithError("the press took no handle");
        return;
    }
    b.MeasureDragSteps(state, [handle](int i) { return DragStepPoint(handle, i) - QPointF(30, 20); });
}
BENCHMARK(BM_EffectFillHandleDragStepAgainstRawPolylines)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ElementRoomMoveDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(LineTools::RegisterTools, QStringLiteral("CZqElementRoomView"));
    DaoElementRegion element;
    element.bounds.SetStartPt(CZqPoint(300, 300, 0));
    element.bounds.SetEndPt(CZqPoint(500, 500, 0));
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    element.picture = EncodePng(picture);
    b.layer.AddDaoElement(element);
    b.layer.DaoSaveTempFile();
    auto *tool = b.view->MemberAs<CZqElementRoomTool>(QStringLiteral("E"));
    if (!tool) {
        state.SkipWithError("no element room");
        return;
    }
    tool->SetPlacing(0);
    b.view->OnDraw();
    const QPointF inside = DeviceOf(*b.view, CZqPoint(400, 400, 0));
    b.Click(inside, Qt::LeftButton);
    if (tool->SelectedIndex() != 0) {
        state.SkipWithError("the click selected no picture");
        return;
    }
    b.Send(QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    b.MeasureDragSteps(state, [inside](int i) { return DragStepPoint(inside, i); });
}
BENCHMARK(BM_ElementRoomMoveDragStepAgainstRawPolylines)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FittingAdjustDragStepAgainstRawPolylines(benchmark::State &state)
{
    ToolDragView b(SewingTools::RegisterTools, QStringLiteral("CZqJiaFengView"));
    // Piece A's main curve and seam, piece B's, below the drawing (offset (300, 910)).
    const QPointF o(300, 910);
    const auto at = [&](double x, double y) { return DeviceOf(*b.view, CZqPoint(o.x() + x, o.y() + y, 0)); };
    AddLine(b.layer, o.x(), o.y(), o.x() + 50, o.y());
    AddLine(b.layer, o.x() + 50, o.y(), o.x() + 50, o.y() + 25);
    AddLine(b.layer, o.x() + 100, o.y() + 50, o.x() + 100, o.y() + 100);
    AddLine(b.layer, o.x() + 100, o.y() + 50, o.x() + 125, o.y() + 50);
    b.layer.DaoSaveTempFile();
    b.view->OnDraw();
    // Both main curves box-selected, a right click, the two seams picked (away from the main
    // curves), a right click.
    BoxSelect(*b.view, at(-3, -3), at(53, 1.5));
    BoxSelect(*b.view, at(97, 47), at(103, 103));
    b.Click(at(200, 80), Qt::RightButton);
    b.Click(at(50, 10), Qt::LeftButton);
    b.Click(at(110, 50), Qt::LeftButton);
    b.Click(at(200, 80), Qt::RightButton);
    const auto *tool = b.view->MemberAs<CZqJiaFengTool>(QStringLiteral("E"));
    if (!tool || tool->GetState() != CZqJiaFengTool::Joined) {
        state.SkipWithError("the pieces were not joined");
        return;
    }
    const QPointF joint = at(50, 0);
    b.Send(QEvent::MouseButtonPress, joint, Qt::LeftButton, Qt::LeftButton);
    if (tool->JunctionIndex() != 0) {
        state.SkipWithError("the press took no joint");
        return;
    }
    const int fullDraws = b.view->FullDrawCount();
    b.MeasureDragSteps(state, [joint](int i) { return DragStepPoint(joint, i) - QPointF(0, 20); });
    state.counters["full_draws"] = b.view->FullDrawCount() - fullDraws;
}
BENCHMARK(BM_FittingAdjustDragStepAgainstRawPolylines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
