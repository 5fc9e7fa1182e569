/*
 * Resets the selected curves on a right click: states, pen and user-set flag first, then the
 * colour and mode chosen by PlainLineOf. All curves share one undo step, after which the selection
 * and the operation mode are released.
 */
#include "CZqLinePropertyDelTool.h"

#include "CQoBaseView.h"

#include "kernel/CZqLayer.h"

namespace {

struct PlainLine
{
    COLORREF colour;
    int mode;
};

PlainLine PlainLineOf(int lineMode)
{
    // The inner line is tested first, so a mode carrying both bits is treated as an inner line.
    if (lineMode & ZQ_LM_INNER_LINE)
        return {0x5A6478, ZQ_LM_INNER_LINE};
    if (lineMode & ZQ_LM_INNER_CLOSED)
        return {0x14BEF0, ZQ_LM_INNER_CLOSED};
    return {0xFFFFFF, ZQ_LM_PLAIN};
}

} // namespace

int CZqLinePropertyDelTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    m_PropertyTool.Attach(view);
    return 1;
}

int CZqLinePropertyDelTool::OnRButtonDown(unsigned, ZQPOINT)
{
    if (!m_pLayer)
        return 0;
    if (m_pDragInfo && m_pDragInfo->GetSize() > 0) {
        for (const QOELEMENTINFO &info : *m_pDragInfo) {
            CZqCurve *curve = info.kind == ZQ_KIND_CURVE ? GetCurve(info.id, info.kind, info.sub) : nullptr;
            // Texts and curves that can no longer be found are skipped without stopping the
            // others.
            if (!curve)
                continue;
            CZqLinePropertyTool::ResetLineStates(*curve);
            curve->SetColor(0xFFFFFF);
            curve->SetPenStyle(0);
            curve->SetPenWidth(1.0);
            if (curve->GetLineSetInfo())
                curve->SetLineSetInfo(0);
            const PlainLine plain = PlainLineOf(curve->GetLineMode());
            curve->SetLineProptyState(0, plain.colour, 1.0, plain.mode);
        }
        if (m_pView && m_pView->GetViewDocument())
            m_pView->GetViewDocument()->SetModifiedFlag(true);
        CommitEdit();
    }
    // Reached with an empty selection too, so a right click also leaves the tool when there is
    // nothing to reset.
    m_pLayer->OnClsState(0);
    SetOpMode(-1);
    Refresh();
    return 1;
}

void CZqLinePropertyDelTool::OnLButtonUp(unsigned, ZQPOINT)
{
    Refresh();
}
