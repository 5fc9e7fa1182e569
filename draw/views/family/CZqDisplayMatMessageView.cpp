#include "CZqDisplayMatMessageView.h"

#include "CZqDisplayMatMessageTool.h"
#include "MaterialTipWindows.h"

void CZqDisplayMatMessageView::ShowMaterialTips(int show)
{
    auto *tool = MemberAs<CZqDisplayMatMessageTool>(QStringLiteral("E"));
    if (!tool)
        return;
    if (show) {
        tool->ClearTips();
        tool->BuildTips();
        tool->ShowTips();
        PlaceMaterialTipWindows(m_pLayer, this, tool);
    } else {
        tool->HideTips();
        tool->ClearTips();
    }
}
