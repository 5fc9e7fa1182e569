#include "CZqMoveTool.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "KeyCodes.h"

#include <cmath>

namespace {

// The nearest whole point (a negative coordinate rounded by adding 0.5 and cutting toward
// zero would come out one unit off).
CZqPoint Whole(const CZqPoint &pt)
{
    return CZqPoint(std::round(pt.x), std::round(pt.y), 0.0);
}

} // namespace

void CZqMoveTool::Grab(const CZqPoint &pt)
{
    m_ptGrab = pt;
    m_ptCurrent = pt;
    if (!m_pView)
        return;
    const QPoint origin = m_pView->GetWindowOrg();
    m_ptGrabOrigin = CZqPoint(origin.x(), origin.y(), 0.0);
    m_ptNewOrigin = m_ptGrabOrigin;
    m_pView->BeginPanDrag();
}

void CZqMoveTool::SetScrollTarget(int x, int y)
{
    Grab(CZqPoint(x, y, 0.0));
    // The press went down in the view this one replaced, which took the mouse with it: the
    // moves and the release of that press come here.
    if (m_pView && m_pView->isVisible())
        m_pView->grabMouse();
}

void CZqMoveTool::EndDrag()
{
    if (!m_pView)
        return;
    if (QWidget::mouseGrabber() == m_pView)
        m_pView->releaseMouse();
    m_pView->EndPanDrag();
}

void CZqMoveTool::HandleMessage(ToolMessage message, unsigned flags, CZqPoint point)
{
    switch (message) {
    case ToolMessage::LButtonDown:
        Grab(Whole(point));
        break;
    case ToolMessage::MouseMove: {
        if (!m_pView || m_ptGrab.IsInfPt())
            return;
        // A move without the button: the release went elsewhere.
        if (!(flags & MK_LBUTTON)) {
            EndDrag();
            return;
        }
        m_ptCurrent = Whole(point);
        // Every value here is whole already; rounding a negative whole number by adding 0.5
        // and cutting toward zero would move the origin one unit off.
        const CZqPoint d = m_ptCurrent - m_ptGrab;
        m_ptNewOrigin = m_ptGrabOrigin - d;
        m_pView->SetWindowOrg(static_cast<int>(m_ptNewOrigin.x), static_cast<int>(m_ptNewOrigin.y));
        const QPoint origin = m_pView->GetWindowOrg();
        m_ptGrabOrigin = CZqPoint(origin.x(), origin.y(), 0.0);
        Refresh();
        break;
    }
    case ToolMessage::LButtonUp:
        m_ptGrab = m_ptCurrent = Whole(point);
        EndDrag();
        if (!m_strTargetName.isEmpty())
            Host().ActivateToolByClassName(m_strTargetName);
        break;
    case ToolMessage::LButtonDblClk:
        CenterAt(static_cast<int>(std::round(point.x)), static_cast<int>(std::round(point.y)));
        break;
    default:
        break;
    }
}
