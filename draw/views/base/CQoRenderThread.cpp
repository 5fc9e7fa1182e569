/*
 * Repeats wait, stop check and blit until the view's stop flag is set.
 */
#include "CQoRenderThread.h"

#include "CQoBaseView.h"

void CQoRenderThread::run()
{
    while (!m_view.m_bStopRender.load()) {
        m_view.WaitForRender(kWaitMs);
        if (m_view.m_bStopRender.load())
            break;
        // Cleared before the blit, so a change flagged meanwhile gets another round.
        if (m_view.m_bDirty.exchange(0))
            m_view.BlitBackBuffer();
    }
}
