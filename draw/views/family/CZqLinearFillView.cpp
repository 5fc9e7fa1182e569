#include "CZqLinearFillView.h"

#include "CQoViewHost.h"
#include "CZqLinearFillTool.h"

#include "kernel/CZqLayer.h"

CZqLinearFillView::CZqLinearFillView(CQoViewDocument *document, const ToolViewClass &viewClass,
                                     QWidget *parent)
    : CQoTableToolView(document, viewClass, parent), m_nFillColor(CQoViewHost::Current().CurrentFillValue()),
      m_nFillKind(CQoViewHost::Current().CurrentFillKind())
{
}

void CZqLinearFillView::OnInitialUpdate()
{
    CQoTableToolView::OnInitialUpdate();
    if (auto *tool = MemberAs<CZqLinearFillTool>(QStringLiteral("E"))) {
        tool->m_nFillColor = m_nFillColor;
        tool->m_nFillKind = m_nFillKind;
    }
}

void CZqLinearFillView::SetGradient(int mode, int first, int second)
{
    if (auto *tool = MemberAs<CZqLinearFillTool>(QStringLiteral("E"))) {
        tool->m_nEffectMode = mode;
        tool->m_nFirstColor = first;
        tool->m_nSecondColor = second;
    }
}

void CZqLinearFillView::OnEffectToggle()
{
    if (m_pLayer && !m_pLayer->GetDragInfoApt().isEmpty())
        m_nEffectToggle = m_nEffectToggle ? 0 : 1;
}
