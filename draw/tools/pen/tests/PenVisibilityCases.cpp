/*
 * Keeps a fixed table of gestures, each with a tool's name and a label, and hands it out as a
 * span. A gesture is a function without captures that drives a ToolGesture by clicks, moves,
 * drags, keys and typed fields. Those that work on existing lines add them first and call Ready
 * before the first pointer action.
 */
#include "PenVisibilityCases.h"

#include "draw/tools/pen/CCrossPtArrangeDlg.h"

namespace PenTools {
namespace {

// Several rows share a tool name, so the label is what tells them apart.
const VisibilityCase kCases[] = {
    {"CZqPenLineTool", "pen line",
     [](ToolGesture &g) {
         g.Click(100, 100);
         g.Click(300, 140);
         g.Click(300, 140, Qt::RightButton);
     }},
    {"CZqPenLineTool", "typed-length pen line",
     [](ToolGesture &g) {
         g.Fields(QStringLiteral("20"));
         g.Click(100, 100);
         g.Click(300, 100);
         g.Click(300, 100, Qt::RightButton);
     }},
    {"CZqPenConstructTool", "perpendicular",
     [](ToolGesture &g) {
         // The first argument picks the construction and three points follow. Typed texts come
         // last, where the construction takes them: two for the double compass, one for the
         // bisector.
         g.Construct(4, {100, 200}, {300, 200}, {200, 100});
     }},
    {"CZqPenConstructTool", "double compass",
     [](ToolGesture &g) {
         g.Construct(3, {100, 200}, {300, 200}, {200, 100}, QStringLiteral("15"), QStringLiteral("15"));
     }},
    {"CZqPenConstructTool", "angle bisector",
     [](ToolGesture &g) {
         g.Construct(5, {100, 200}, {300, 200}, {100, 50}, QStringLiteral("1"));
     }},
    {"CZqPenConstructTool", "arc",
     [](ToolGesture &g) {
         g.Construct(1, {200, 200}, {300, 200}, {200, 120});
     }},
    {"CZqPenEllipseTool", "pen rectangle",
     [](ToolGesture &g) {
         g.Fields(QStringLiteral("0"));
         g.Click(100, 100, Qt::LeftButton, Qt::ShiftModifier);
         g.Move(200, 150);
         g.Click(300, 200);
     }},
    {"CZqPenEllipseTool", "pen ellipse",
     [](ToolGesture &g) {
         g.Fields(QStringLiteral("0"));
         g.Click(100, 100, Qt::LeftButton, Qt::ShiftModifier);
         // This key press after the first corner is all that differs from the rectangle's gesture.
         g.Key(Qt::Key_Control);
         g.Move(200, 150);
         g.Click(300, 200);
     }},
    {"CZqCrossPtPaiLieTool", "cross arrange",
     [](ToolGesture &g) {
         g.AddLine({{100, 150}, {400, 150}});
         g.AddLine({{100, 190}, {400, 190}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqCrossPtPaiLieView"));
         g.Click(350, 150);
         g.Click(250, 300, Qt::RightButton);
         g.Click(350, 190);
         g.Click(250, 300, Qt::RightButton);
         // The answer to the dialog is set up before the click that follows it: radius 3, closed
         // with 1.
         g.WhenShown<CCrossPtArrangeDlg>([](CCrossPtArrangeDlg &dialog) {
             dialog.radiusEdit->setText(QStringLiteral("3"));
             dialog.EndDialog(1);
         });
         g.Click(200, 150);
     }},
    {"CZqPenCornerRoundTool", "corner rounding",
     [](ToolGesture &g) {
         g.Fields(QStringLiteral("0"));
         g.AddLine({{80, 100}, {400, 100}});
         g.AddLine({{100, 80}, {100, 300}});
         g.Ready();
         // The lines cross at (100, 100) and this box encloses both. The later drag starts and
         // ends at (160, 160), between their longer arms.
         g.Drag({{60, 60}, {420, 320}});
         g.Key(Qt::Key_Shift);
         g.Drag({{160, 160}, {160, 160}});
     }},
    {"CZqPenFrameTool", "repeat frame",
     [](ToolGesture &g) {
         g.AddLine({{350, 200}, {450, 250}});
         g.Ready();
         // The frame from (300, 150) to (500, 300) surrounds the added line.
         g.Click(300, 150, Qt::LeftButton, Qt::ControlModifier);
         g.Move(400, 200);
         g.Click(500, 300);
     }},
};

} // namespace

std::span<const VisibilityCase> VisibilityCases()
{
    // The table has static storage, so the span stays valid after the return.
    return kCases;
}

} // namespace PenTools
