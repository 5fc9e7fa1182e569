/*
 * Removes sign points from the layer, either those inside a dragged rectangle when the button is
 * released or the whole list on a Ctrl tap. HandleMessage passes press, move and release to
 * handlers that set the corners of m_DeleteRect. Both ways of deleting end in Commit, which takes
 * the number of removed points.
 */
#include "CZqSignPtDelTool.h"

#include "CQoBaseView.h"
#include "CQoViewDocument.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"

CZqSignPtDelTool::CZqSignPtDelTool() : m_DeleteRect(0, 1, 0)
{
    Clear();
}

CZqSignPtDelTool::~CZqSignPtDelTool()
{
    Clear();
}

void CZqSignPtDelTool::Clear()
{
    m_DeleteRect.Clear();
    m_bDragging = 0;
}

int CZqSignPtDelTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqSignPtDelTool::HandleMessage(ToolMessage message, unsigned, CZqPoint point)
{
    switch (message) {
    case ToolMessage::LButtonDown:
        HandleLButtonDown(point);
        break;
    case ToolMessage::MouseMove:
        HandleMouseMove(point);
        break;
    case ToolMessage::LButtonUp:
        HandleLButtonUp(point);
        break;
    default:
        break;
    }
}

void CZqSignPtDelTool::HandleLButtonDown(const CZqPoint &point)
{
    m_DeleteRect.SetStartPt(point);
    m_bDragging = 1;
}

void CZqSignPtDelTool::HandleMouseMove(const CZqPoint &point)
{
    m_DeleteRect.SetEndPt(point);
    Refresh();
}

void CZqSignPtDelTool::HandleLButtonUp(const CZqPoint &point)
{
    m_DeleteRect.SetEndPt(point);
    m_bDragging = 0;
    if (!m_pLayer)
        return;
    ZqList<CZqPoint> &points = m_pLayer->GetSignPtApt();
    // The list is a reference into the layer, so removeIf edits it in place and the old size must
    // be read first. 12 points before and 9 after give Commit(3).
    const int before = points.size();
    points.removeIf([this](const CZqPoint &p) { return m_DeleteRect.IsPtInRect(p) != 0; });
    Commit(before - points.size());
    Refresh();
}

void CZqSignPtDelTool::Commit(int removed)
{
    if (removed <= 0 || !m_pLayer)
        return;
    // Without a view or document only the modified flag is skipped; the undo step is still made.
    if (m_pView && m_pView->GetViewDocument())
        m_pView->GetViewDocument()->SetModifiedFlag(true);
    CommitEdit();
}

void CZqSignPtDelTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    // Another key pressed while Ctrl is down clears the mark: for Ctrl+Z, Ctrl sets 1, Z sets 0,
    // and releasing Ctrl deletes nothing.
    m_bCtrlAlone = key == VK_CONTROL ? 1 : 0;
    if (key == VK_ESCAPE) {
        Clear();
        if (m_pLayer)
            m_pLayer->OnClsState(0);
    }
    Refresh();
}

void CZqSignPtDelTool::OnKeyUp(unsigned key, unsigned, unsigned)
{
    // The mark is read and cleared before the tests, so the release of any key ends the tap.
    const int alone = m_bCtrlAlone;
    m_bCtrlAlone = 0;
    if (key != VK_CONTROL || !alone || !m_pLayer)
        return;
    ZqList<CZqPoint> &points = m_pLayer->GetSignPtApt();
    const int removed = points.size();
    points = ZqList<CZqPoint>();
    Commit(removed);
    Refresh();
}
