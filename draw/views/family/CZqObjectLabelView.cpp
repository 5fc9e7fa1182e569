/*
 * Steers the label engine by one flag: while it is set, the next left click fixes the anchor.
 */
#include "CZqObjectLabelView.h"

#include "KeyCodes.h"
#include "LabelTool.h"

CZqObjectLabelView::CZqObjectLabelView(CQoViewDocument *document, const ToolViewClass &viewClass,
                                       QWidget *parent)
    : CQoTableToolView(document, viewClass, parent)
{
    if (auto *label = MemberAs<LabelTool>(QStringLiteral("L")))
        label->SetLabelRole(2, 0, 1);
}

void CZqObjectLabelView::OnViewSteps(ToolMessage message, unsigned, CZqPoint &p, unsigned key)
{
    auto *label = MemberAs<LabelTool>(QStringLiteral("L"));
    switch (message) {
    case ToolMessage::LButtonDown:
        // Two clicks after a reset give one SetAnchor call, from the first; the second finds the
        // flag at 0.
        if (m_bFirstClick) {
            label->SetAnchor(p);
            m_bFirstClick = 0;
        }
        break;
    case ToolMessage::RButtonDown:
        // Only the flag is reset here and the leader is left alone, while Escape clears the leader
        // too.
        m_bFirstClick = 1;
        break;
    case ToolMessage::KeyDown:
        if (key == static_cast<unsigned>(VK_ESCAPE)) {
            label->ClearLeader();
            m_bFirstClick = 1;
        }
        break;
    default:
        break;
    }
}
