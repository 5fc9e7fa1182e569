#include "CZqObjectLabelView.h"

#include "CZqLabelTool.h"
#include "KeyCodes.h"

CZqObjectLabelView::CZqObjectLabelView(CQoViewDocument *document, const ToolViewClass &viewClass,
                                       QWidget *parent)
    : CQoTableToolView(document, viewClass, parent)
{
    auto *label = MemberAs<CZqLabelTool>(QStringLiteral("L"));
    label->m_nLabelKind = 2;
    label->m_nDialogMode = 1;
}

void CZqObjectLabelView::OnViewSteps(ToolMessage message, unsigned, CZqPoint &p, unsigned key)
{
    auto *label = MemberAs<CZqLabelTool>(QStringLiteral("L"));
    switch (message) {
    case ToolMessage::LButtonDown:
        if (m_bFirstClick) {
            label->m_ptObject = p;
            m_bFirstClick = 0;
        }
        break;
    case ToolMessage::RButtonDown:
        m_bFirstClick = 1;
        break;
    case ToolMessage::KeyDown:
        if (key == static_cast<unsigned>(VK_ESCAPE)) {
            label->m_leader.m_ptArray.clear();
            m_bFirstClick = 1;
        }
        break;
    default:
        break;
    }
}
