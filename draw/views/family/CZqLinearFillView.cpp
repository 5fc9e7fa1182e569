/*
 * Passes the fill and a two-colour gradient to the effect engine, and flips the drag flag that
 * shuts the selection gate.
 */
#include "CZqLinearFillView.h"

#include "CQoViewHost.h"
#include "EffectFillSettings.h"

#include "kernel/CZqLayer.h"

CZqLinearFillView::CZqLinearFillView(CQoViewDocument *document, const ToolViewClass &viewClass,
                                     QWidget *parent)
    : CQoTableToolView(document, viewClass, parent), m_nFillColor(Host().CurrentFillValue()),
      m_nFillKind(Host().CurrentFillKind())
{
}

void CZqLinearFillView::OnInitialUpdate()
{
    CQoTableToolView::OnInitialUpdate();
    // These values were read from the host at construction, so a fill chosen there since then is
    // not picked up here.
    if (EffectFillSettings *tool = GetEffectTool())
        tool->SetFill(static_cast<COLORREF>(m_nFillColor), m_nFillKind);
}

EffectFillSettings *CZqLinearFillView::GetEffectTool() const
{
    return MemberAs<EffectFillSettings>(QStringLiteral("E"));
}

void CZqLinearFillView::SetGradient(int mode, int first, int second)
{
    if (EffectFillSettings *tool = GetEffectTool())
        tool->SetBrush(EffectBrush{mode, static_cast<COLORREF>(first), static_cast<COLORREF>(second)});
}

void CZqLinearFillView::OnEffectToggle()
{
    // Without a layer or dragged elements the flag keeps its value, and the gate stays as it was.
    if (m_pLayer && !m_pLayer->GetDragInfoApt().isEmpty())
        m_nEffectToggle = m_nEffectToggle ? 0 : 1;
}
