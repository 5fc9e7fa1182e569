/*
 * A press looks up the region under the point, deletes it from the layer by index, then updates
 * the information panes, the document's modified flag and the undo history before repainting.
 */
#include "CZqFillAreaDelTool.h"

#include "FillAreas.h"

#include "CQoBaseView.h"
#include "CQoViewDocument.h"
#include "CQoViewHost.h"

#include "kernel/CZqLayer.h"

int CZqFillAreaDelTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqFillAreaDelTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    if (!m_pLayer)
        return;
    m_WorkPoints.clear();
    int materialFlag = 0;
    const int index = FillAreas::FindRegionAt(*m_pLayer, point, materialFlag);
    // A negative index means no region was hit; leaving here keeps the document unmodified and
    // writes no undo step.
    if (index < 0)
        return;
    m_pLayer->DeleteReg(index);
    m_pLayer->SetRegionState(0);
    Host().RefreshInformationPanes();
    if (m_pView && m_pView->GetViewDocument())
        m_pView->GetViewDocument()->SetModifiedFlag(true);
    CommitEdit();
    Refresh();
    if (m_pView)
        m_pView->update();
}
