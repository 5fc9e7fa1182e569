#include "ResourceVisibilityCases.h"

#include "draw/resources/tools/CZqPartLoadTool.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqPartDatas.h"

namespace ResourceTools {
namespace {

const VisibilityCase kCases[] = {
    {"CZqPartLoadTool", "part load",
     [](ToolGesture &g) {
         ASSERT_TRUE(g.Open("CZqPartLoadView"));
         CZqPartDatas part;
         part.SetPartName(QStringLiteral("P"));
         auto *hook = new CZqCurve(1, 0, 1.0, 0);
         for (const QPointF &p : {QPointF(0, 0), QPointF(200, 0), QPointF(200, 100)})
             hook->m_ptArray.append(CZqPoint(p.x(), p.y(), 0));
         part.AddData(hook);
         part.SetBasePoint(CZqPoint(0, 0, 0));
         g.view->MemberAs<CZqPartLoadTool>(QStringLiteral("E"))->SetPart(&part);
         g.Click(150, 100);
         g.Click(150, 100, Qt::RightButton);
     }},
};

} // namespace

std::span<const VisibilityCase> VisibilityCases()
{
    return kCases;
}

} // namespace ResourceTools
