/*
 * Builds a table of scripted gestures, one per sewing tool, and hands it out as a read-only span.
 * Each entry pairs a tool's class name and a short label with a function that drives a
 * ToolGesture. The function puts down any line the tool works on, brings up the tool's view, then
 * sends the clicks or drags that make it add something. Where a dialog takes part, its answer is
 * set up before the gesture that needs it.
 */
#include "SewingVisibilityCases.h"

#include "draw/tools/sewing/CCircularArrayDlg.h"
#include "draw/tools/sewing/CHalfTrapezoidDlg.h"
#include "draw/tools/sewing/PunchHoleSettings.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/family/CZqSewMarkView.h"

#include <QPushButton>

namespace SewingTools {
namespace {

// An ASSERT that fails inside an entry returns from that lambda alone, so the runner must check
// for fatal failures itself and any closing steps of the entry are skipped.
const VisibilityCase kCases[] = {
    {"CZqBoLangXianTool", "wave line",
     [](ToolGesture &g) {
         g.AddLine({{100, 150}, {500, 150}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqBoLangXianView"));
         // The first two clicks fall on the line at y 150, 300 units apart; the third lies 50
         // units off it, halfway between them.
         g.Click(150, 150);
         g.Click(450, 150);
         g.Click(300, 200);
     }},
    {"CZqDaZaoTool", "bartack",
     [](ToolGesture &g) {
         ASSERT_TRUE(g.Open("CZqDaZaoView"));
         g.Click(150, 100);
         g.Move(350, 100);
         g.Click(350, 100);
         g.Click(400, 300, Qt::RightButton);
     }},
    {"CZqLianChuangDrawTool", "chain window",
     [](ToolGesture &g) {
         ASSERT_TRUE(g.Open("CZqLianChuangView"));
         g.Drag({{150, 150}, {250, 170}, {350, 190}});
         g.Click(400, 300, Qt::RightButton);
     }},
    {"CZqSewMarkTool", "sewing marks",
     [](ToolGesture &g) {
         g.frame.StartSewMark();
         auto *view =
             qobject_cast<CZqSewMarkView *>(g.frame.ShownTableView(QStringLiteral("CZqSewMarkView")));
         ASSERT_NE(view, nullptr);
         // This entry doesn't go through Open, so the view is set by hand before the clicks.
         g.view = view;
         // The panel's ladder style, stitch 5 and mark 8 pixels, in the default colour 0.
         view->SetMarkParameters(8, 10, 0, 2, 0, 5, 5, 8, 0, 0);
         g.Click(150, 120);
         g.Click(300, 160);
         g.Click(450, 120);
         g.Click(450, 120, Qt::RightButton);
     }},
    {"CZqJiMingXianTool", "topstitch",
     [](ToolGesture &g) {
         const int seam = g.AddLine({{100, 100}, {400, 100}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqJiMingXianView"));
         // The seam goes into the drag list directly, without a selecting gesture; the click then
         // falls 30 units off it.
         g.layer->GetDragInfoApt().append(GetInfoBy3Val(seam, ZQ_KIND_CURVE, -1));
         g.Click(250, 130);
     }},
    {"CZqZhNTixingTool", "pocket",
     [](ToolGesture &g) {
         g.AddLine({{10, 10}, {30, 10}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqZhNTixingView"));
         g.WhenShown<CHalfTrapezoidDlg>([](CHalfTrapezoidDlg &dialog) {
             qobject_cast<QPushButton *>(FindControl(&dialog, 1))->click();
         });
         g.Drag({{260, 100}, {340, 130}});
     }},
    {"CZqDaKongTool", "punch hole",
     [](ToolGesture &g) {
         ASSERT_TRUE(g.Open("CZqDaKongView"));
         g.InputMode(1);
         // Default settings replace whatever the host held, so the result doesn't depend on
         // earlier use.
         g.frame.ViewHost().Settings<PunchHoleSettings>() = PunchHoleSettings();
         g.Click(200, 150);
         g.InputMode(0);
     }},
    {"CZqSewLineTypeTool", "sewing line types",
     [](ToolGesture &g) {
         const int seam = g.AddLine({{100, 150}, {400, 150}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqSewLineTypeView"));
         g.Fields(QStringLiteral("0"), QStringLiteral("2"));
         g.Select({seam});
         // The program's dialog answered "确定" with its first choices: solid lines.
         g.frame.AnswerSewLineTypes([](SewLineChoices &lines) {
             lines.fill(SewLineChoice{0, 0, 0});
             return kSewLineTypeOk;
         });
         g.Click(250, 230, Qt::RightButton);
         // Removes the canned answer so it can't reach a later case on the same frame.
         g.frame.AnswerSewLineTypes(nullptr);
     }},
    {"CZqHuaYangXTool", "pattern stitch",
     [](ToolGesture &g) {
         ASSERT_TRUE(g.Open("CZqHuaYangXView"));
         g.Click(100, 150);
         g.Click(400, 150);
         g.Click(400, 150, Qt::RightButton);
     }},
    {"CZqHuaWeiTool", "circular array",
     [](ToolGesture &g) {
         const int source = g.AddLine({{300, 150}, {350, 150}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqHuaWeiView"));
         g.Select({source});
         g.Click(450, 300, Qt::RightButton);
         // Must precede the click at (250,150), which lies 50 units left of the source line's
         // start.
         g.WhenShown<CCircularArrayDlg>([](CCircularArrayDlg &dialog) {
             dialog.countEdit->setText(QStringLiteral("4"));
             dialog.EndDialog(1);
         });
         g.Click(250, 150);
     }},
};

} // namespace

std::span<const VisibilityCase> VisibilityCases()
{
    // The array has static storage, so the span stays valid after the return.
    return kCases;
}

} // namespace SewingTools
