/*
 * Tells whether a placed pattern still waits, and writes its copies into the layer.
 */
#include "CZqMandiTool.h"

#include "CQoBaseView.h"

#include "kernel/CZqLayer.h"

int CZqMandiTool::HasPending() const
{
    return m_bPlacing && m_nRepeatCount > 0 && !m_PatternCopies.isEmpty() ? 1 : 0;
}

void CZqMandiTool::FinishPending()
{
    m_bPlacing = 0;
    if (m_pLayer) {
        // The copies go in before CommitEdit so that the snapshot holds them; the list is then
        // emptied so a second call adds none.
        for (const CZqCurve &copy : m_PatternCopies)
            m_pLayer->AddCurve(copy);
        m_PatternCopies.clear();
        m_pLayer->OnClsState(0);
        CommitEdit();
    }
    CurrentOpMode = -1;
    if (m_pView)
        m_pView->SetViewCursor(nullptr);
    Log(QStringLiteral("FinishPending"));
}
