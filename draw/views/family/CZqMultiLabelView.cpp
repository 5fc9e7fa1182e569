#include "CZqMultiLabelView.h"

#include "CZqMultiLabelTool.h"
#include "KeyCodes.h"

void CZqMultiLabelView::OnViewSteps(ToolMessage message, unsigned, CZqPoint &, unsigned key)
{
    if (message == ToolMessage::KeyDown && key == static_cast<unsigned>(VK_ESCAPE))
        if (auto *engine = MemberAs<CZqMultiLabelTool>(QStringLiteral("E")))
            engine->m_label.m_leader.m_ptArray.clear();
}
