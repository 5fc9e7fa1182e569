/*
 * Turns mouse and key events into selection changes on the layer. SetDragPoints stores the press
 * point, OnMouseMove grows the rubber rectangle, and OnLButtonUp tells a click from a window
 * selection by how far the release lies from the press. m_bFreshSelection carries the end of a
 * window selection over to the next drag, so that this drag starts a new rectangle although the
 * tool is still current. The outcome lies in the layer's pick and drag lists, which the free pen
 * prompt reads last.
 */
#include "CZqSelectTool.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqPointGeometry.h"

namespace {

bool SameIdAndKind(const QOELEMENTINFO &a, const QOELEMENTINFO &b)
{
    return a.id == b.id && a.kind == b.kind;
}

} // namespace

CZqSelectTool::CZqSelectTool() = default;

int CZqSelectTool::Attach(CQoBaseView *view)
{
    m_rubberRect.SetColor(255);
    m_rubberRect.SetPenStyle(2);
    m_rubberRect.SetPenWidth(1.0);
    return CZqToolObject::Attach(view);
}

void CZqSelectTool::Draw(QPainter *painter)
{
    if (painter)
        m_rubberRect.Draw(painter, 1.0, ZQRECT{});
}

void CZqSelectTool::SetDragPoints(unsigned, CZqPoint point)
{
    m_ptAnchor = point;
    m_ptCurrent = point;
}

void CZqSelectTool::OnMouseMove(unsigned flags, CZqPoint point)
{
    m_ptCurrent = point;
    // The comparison is exact: with Ctrl or Shift held as well, the rectangle stays as it is and
    // only the current point follows the mouse.
    if (flags != MK_LBUTTON)
        return;
    if (IsNoOpMode() || (IsCurrent() && m_bFreshSelection == 1)) {
        SetOpMode(kSelectOpMode);
        m_rubberRect.Clear();
        m_rubberRect.Add(m_ptCurrent, 1);
    } else if (IsCurrent()) {
        m_rubberRect.Add(point, 0);
        Refresh();
    }
    // Moves without the button return earlier, so hovering after a selection keeps the flag for
    // the next drag.
    m_bFreshSelection = 0;
}

void CZqSelectTool::OnLButtonUp(unsigned, CZqPoint point)
{
    if (!IsCurrent() || !m_pLayer)
        return;
    // Press and release within a tolerance of 1.0 count as a click, so a slight shake of the hand
    // makes no window.
    if (Is2PtEqual(m_ptAnchor, point, 1.0)) {
        const int kept = SetOpMode(-1);
        m_pLayer->OnLSelect(m_ptAnchor, PixelToLayerLength(6.0));
        RefList &picks = m_pLayer->GetLInfoApt();
        RefList &drags = m_pLayer->GetDragInfoApt();
        if (picks.GetSize() > 0) {
            // The index advances only when nothing was removed, because removeAt shifts the next
            // entry into place i. With drags A, B, C and picks A, B, i stays 0 for two removals
            // and then passes C.
            for (int i = 0; i < drags.GetSize();) {
                bool picked = false;
                for (const QOELEMENTINFO &pick : picks)
                    picked = picked || SameIdAndKind(pick, drags.at(i));
                if (picked)
                    drags.removeAt(i);
                else
                    ++i;
            }
            if (m_pView)
                m_pView->update();
        }
        SetOpMode(kept);
    } else {
        const ZQRECT rect{m_rubberRect.GetStartPt(), m_rubberRect.GetEndPt()};
        m_pLayer->OnDragSelect(rect, OpMode().pressFrame != 0 ? 2 : 1);
        m_rubberRect.Clear();
        m_bFreshSelection = 1;
        SelectDraggedGroups();
        // Tested after SelectDraggedGroups, so the lists are judged in their final state; a window
        // that caught nothing lets go of the tool.
        if (m_pLayer->GetDragInfoApt().GetSize() == 0 && m_pLayer->GetLInfoApt().GetSize() == 0)
            Deactivate();
        Refresh();
    }
    PromptFreePenHint();
}

// Needs a layer; OnLButtonUp has checked it before the call. With no dragged element no prompt
// appears.
void CZqSelectTool::PromptFreePenHint()
{
    if (Host().ActiveToolViewClassName() != QStringLiteral("CZqFreePenView"))
        return;
    const int drags = m_pLayer->GetDragInfoApt().GetSize();
    const int picks = m_pLayer->GetLInfoApt().GetSize();
    if (drags == 1)
        ShowPrompt(picks == 1 ? 61457 : 61458);
    else if (drags == 2)
        ShowPrompt(61459);
    else if (drags >= 3)
        ShowPrompt(61460);
}

void CZqSelectTool::HandleRButtonDown(unsigned flags, CZqPoint point)
{
    if (!IsCurrent() || !m_pLayer)
        return;
    m_pLayer->OnClsState(1);
    m_pLayer->OnClsState(2);
    ShowPrompt(61456);
    CZqToolObject::OnRButtonDown(flags, point);
    Refresh();
}

void CZqSelectTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    const int vk = static_cast<int>(key);
    if (!m_pLayer)
        return;
    if (vk == VK_BACK || vk == VK_DELETE) {
        // While a tool holds a temporary edit (undo blocked), nothing is deleted and no step
        // stores the temporary state.
        if (m_pLayer->GetReDoState() != 0)
            return;
        // Nothing selected: nothing deleted, no step.
        if (m_pLayer->DaoOnDeleteObjects() > 0)
            CommitEdit();
    } else if (vk == VK_ESCAPE) {
        m_pLayer->OnClsState(0);
    }
}
