/*
 * Holds a fixed table that pairs a tool's name and a label with a gesture, and hands it out as a
 * span that stays valid for the whole run. A gesture adds the lines it needs, calls Ready, opens
 * the tool's view and then sends the input; the freehand one needs no lines and starts at Open. If
 * a view doesn't open, the ASSERT leaves that gesture before any input is sent.
 */
#include "EditVisibilityCases.h"

namespace EditTools {
namespace {

const VisibilityCase kCases[] = {
    {"CZqFreeDrawTool", "freehand stroke",
     [](ToolGesture &g) {
         ASSERT_TRUE(g.Open("CZqFreeDrawView"));
         g.Drag({{100, 150}, {180, 120}, {260, 160}, {340, 130}});
     }},
    {"CZqEntityMirrorTool", "mirror copies",
     [](ToolGesture &g) {
         const int line = g.AddLine({{300, 100}, {400, 200}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqEntityMirrorView"));
         g.Select({line});
         g.Click(450, 250, Qt::RightButton);
         g.Click(250, 50);
         g.Move(250, 300);
         // Shift keeps the original, so the copy appears beside it across x = 250, from (200, 100)
         // to (100, 200).
         g.Click(250, 300, Qt::LeftButton, Qt::ShiftModifier);
     }},
    {"CZqEntitySymmetryTool", "symmetric copies",
     [](ToolGesture &g) {
         const int line = g.AddLine({{300, 100}, {400, 200}});
         g.AddLine({{250, 50}, {250, 300}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqEntitySymmetryView"));
         g.Select({line});
         g.Click(450, 250, Qt::RightButton);
         g.Click(250, 175, Qt::LeftButton, Qt::ShiftModifier);
     }},
    {"CZqCPTiquTool", "piece extraction",
     [](ToolGesture &g) {
         // The lines overshoot one another and cross at (100, 100), (300, 100) and (100, 300). The
         // right click at (150, 150) falls inside that triangle.
         const int a = g.AddLine({{90, 100}, {310, 100}});
         const int b = g.AddLine({{310, 90}, {90, 310}});
         const int c = g.AddLine({{100, 310}, {100, 90}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqCPTiquView"));
         g.Select({a, b, c});
         g.Click(150, 150, Qt::RightButton);
         // The pending outline is dragged off the lines it was made from and placed.
         g.Drag({{400, 300}, {500, 350}});
     }},
    {"CZqSymModifyTool", "symmetric modification",
     [](ToolGesture &g) {
         CZqCurve source(1, 0, 1.0, 0);
         for (const double y : {100.0, 175.0, 250.0})
             source.m_ptArray.append(CZqPoint(350, y, 0.0));
         const int id = g.layer->AddCurve(source);
         g.Ready();
         ASSERT_TRUE(g.Open("CZqSymModifyView"));
         g.layer->GetLInfoApt().append(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
         g.Click(450, 300, Qt::RightButton);
         g.Click(250, 80);
         g.Move(250, 175);
         g.Click(250, 270);
     }},
    {"CZqDigRegionTool", "region dig",
     [](ToolGesture &g) {
         const int line = g.AddLine({{80, 150}, {420, 150}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqDigRegionView"));
         g.Drag({{100, 100}, {300, 200}});
         // Empties the drag list after the region is drawn, so that the line selected next is
         // alone in it.
         g.layer->GetDragInfoApt().clear();
         g.Select({line});
         g.Click(200, 150, Qt::RightButton);
         g.Drag({{350, 250}, {400, 300}});
     }},
    {"CZqCaiKaiTool", "cut open",
     [](ToolGesture &g) {
         g.AddLine({{250, 80}, {250, 320}});
         g.AddLine({{100, 200}, {400, 200}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqCaiKaiView"));
         // The box encloses both lines. The later click at (250, 300) is on the upright one, well
         // away from the crossing at (250, 200).
         g.Drag({{80, 60}, {420, 340}});
         g.Click(450, 350, Qt::RightButton);
         g.Click(250, 300);
         g.Click(450, 350, Qt::RightButton);
         g.Drag({{180, 230}, {130, 230}});
     }},
};

} // namespace

std::span<const VisibilityCase> VisibilityCases()
{
    return kCases;
}

} // namespace EditTools
