#include "CZqSingleLabelView.h"

#include "CZqLabelTool.h"
#include "CZqSingleLabelTool.h"
#include "KeyCodes.h"

CZqSingleLabelView::CZqSingleLabelView(CQoViewDocument *document, const ToolViewClass &viewClass,
                                       QWidget *parent)
    : CQoTableToolView(document, viewClass, parent)
{
    auto *label = MemberAs<CZqLabelTool>(QStringLiteral("L"));
    label->m_nLabelKind = 1;
    label->m_nDialogMode = 2;
}

double CZqSingleLabelView::FixedHeight() const
{
    return MemberAs<CZqSingleLabelTool>(QStringLiteral("E"))->m_ptSecond.y;
}

void CZqSingleLabelView::OnViewSteps(ToolMessage message, unsigned flags, CZqPoint &p, unsigned key)
{
    auto *single = MemberAs<CZqSingleLabelTool>(QStringLiteral("E"));
    auto *label = MemberAs<CZqLabelTool>(QStringLiteral("L"));
    switch (message) {
    case ToolMessage::LButtonDown:
        ClickSteps(flags, p);
        break;
    case ToolMessage::MouseMove:
        if (m_nClickCount != 2)
            single->HandleMouseMove(flags, p);
        label->OnMouseMove(flags, ZQPOINT{p.x, FixedHeight(), 0.0});
        break;
    case ToolMessage::RButtonDown:
        label->m_leader.m_ptArray.clear();
        m_nClickCount = -1;
        break;
    case ToolMessage::KeyDown:
        if (key == static_cast<unsigned>(VK_ESCAPE)) {
            label->m_leader.m_ptArray.clear();
            m_nClickCount = -1;
        }
        break;
    default:
        break;
    }
}

void CZqSingleLabelView::ClickSteps(unsigned flags, const CZqPoint &p)
{
    auto *label = MemberAs<CZqLabelTool>(QStringLiteral("L"));
    if (m_nClickCount == 2)
        m_nClickCount = -1;
    const int remembered = m_nClickCount++;
    if (remembered == 0) {
        label->OnLButtonDown(flags, ZQPOINT(p));
    } else if (remembered == 1) {
        CZqPoint atHeight = p;
        atHeight.y = FixedHeight();
        atHeight.z = 1e20;
        label->OnLButtonDown(flags, ZQPOINT(atHeight));
        label->OnRButtonDown(flags, atHeight);
    } else {
        label->m_ptObject = p;
    }
}
