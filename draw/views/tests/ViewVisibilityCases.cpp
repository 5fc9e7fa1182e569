/*
 * Scripts two tool gestures that each draw their own lines through ToolGesture, open the tool's
 * view and click the mark into place, and hands the table out as a span.
 */
#include "ViewVisibilityCases.h"

#include "draw/materials/CMarkFastenerDlg.h"

#include <QLineEdit>
#include <QPushButton>

namespace ViewTools {
namespace {

const VisibilityCase kCases[] = {
    {"CZqTuXingPenTool", "figure pen",
     [](ToolGesture &g) {
         const int figure = g.AddLine({{100, 100}, {120, 100}, {120, 120}, {100, 120}, {100, 100}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqTuXingPenView"));
         g.Select({figure});
         g.Click(110, 110, Qt::RightButton);
         g.Click(100, 250);
         g.Click(400, 250);
         g.Click(400, 250, Qt::RightButton);
     }},
    {"CZqMarkKouJuTool", "fastener",
     [](ToolGesture &g) {
         const int a = g.AddLine({{150, 100}, {350, 100}});
         const int b = g.AddLine({{350, 100}, {350, 250}});
         g.Ready();
         ASSERT_TRUE(g.Open("CZqMarkKouJuView"));
         g.Select({a, b});
         // Set up before the right click below, because that click opens the modal dialog, which
         // returns only once this handler has confirmed it.
         g.WhenShown<CMarkFastenerDlg>([](CMarkFastenerDlg &dialog) {
             qobject_cast<QLineEdit *>(FindControl(&dialog, CMarkFastenerDlg::EditIds[0]))
                 ->insert(QStringLiteral("四合扣"));
             qobject_cast<QPushButton *>(FindControl(&dialog, 1))->click();
         });
         g.Click(250, 175, Qt::RightButton);
     }},
};

} // namespace

std::span<const VisibilityCase> VisibilityCases()
{
    // The array has static storage, so the span stays valid after the return.
    return kCases;
}

} // namespace ViewTools
