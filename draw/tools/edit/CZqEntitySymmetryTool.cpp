/*
 * Mirrors the taken-over selection across the line between the ends of a clicked curve. A right
 * press fills m_WorkRefs2 and makes the tool active, and the next left click picks the curve and
 * hands its ends to the held mirror tool, which does the reflecting. A click that picks nothing
 * leaves the tool waiting, while any successful pick ends it.
 */
#include "CZqEntitySymmetryTool.h"

#include "KeyCodes.h"

#include "kernel/CZqLayer.h"

namespace {

constexpr unsigned SymmetryKeyEscape = 27;
constexpr unsigned SymmetryKeyDelete = 46;
constexpr double CurvePickPixels = 10.0;

} // namespace

CZqEntitySymmetryTool::CZqEntitySymmetryTool()
{
    Reset();
}

CZqEntitySymmetryTool::~CZqEntitySymmetryTool()
{
    Reset();
}

int CZqEntitySymmetryTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    m_mirror.Attach(view);
    return 1;
}

int CZqEntitySymmetryTool::OnRButtonDown(unsigned, ZQPOINT)
{
    if (!m_pLayer || !m_pDragInfo)
        return 0;
    // Taken over only while inactive, so a second right press keeps the list.
    if (!m_bActive && TakeOverDragSelection()) {
        OpMode().current = kOpMode;
        m_bActive = 1;
    }
    return 1;
}

void CZqEntitySymmetryTool::OnLButtonDown(unsigned flags, ZQPOINT point)
{
    if (!m_bActive || !m_pLayer || !m_pDragInfo || !m_pLInfo)
        return;
    const CZqPoint click(point.x, point.y, 0.0);
    if (!m_pLayer->OnLSelect(click, PixelToLayerLength(CurvePickPixels)) || m_pLInfo->isEmpty())
        return;
    // Only the last entry of the pick list is used.
    const QOELEMENTINFO picked = m_pLInfo->at(m_pLInfo->GetSize() - 1);
    if (picked.kind == ZQ_KIND_CURVE) {
        if (CZqCurve *line = GetCurve(picked.id, picked.kind, picked.sub); line && line->GetPtSize() > 0) {
            // Points between the ends play no part: a curve through (0, 0), (5, 3) and (10, 0)
            // mirrors across the line from (0, 0) to (10, 0). A closed curve has ends that meet,
            // and MirrorSelection then changes nothing.
            const CZqPoint a(line->GetPoint(0).x, line->GetPoint(0).y, 0.0);
            const CZqPoint b(line->GetPoint(line->GetPtSize() - 1).x, line->GetPoint(line->GetPtSize() - 1).y,
                             0.0);
            m_mirror.MirrorSelection(a, b, flags, m_WorkRefs2);
        }
    }
    // Must follow the mirroring, which works on m_WorkRefs2 by reference.
    Reset();
    OpMode().current = -1;
    // After a Ctrl mirror the result stays selected.
    if (!(flags & MK_CONTROL)) {
        m_pDragInfo->clear();
        m_pLayer->OnClsState(0);
    }
    CommitEdit();
}

void CZqEntitySymmetryTool::OnLButtonUp(unsigned, ZQPOINT)
{
    if (!m_bActive && m_pLayer && m_pDragInfo)
        ExpandGroupSelection(m_WorkRefs, *m_pDragInfo);
}

void CZqEntitySymmetryTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == SymmetryKeyEscape || key == SymmetryKeyDelete) {
        Reset();
        OpMode().current = -1;
        if (m_pLayer)
            m_pLayer->OnClsState(0);
    }
    Refresh();
}

void CZqEntitySymmetryTool::Reset()
{
    m_WorkRefs.clear();
    m_WorkRefs2.clear();
    m_bActive = 0;
}

ToolEntry CZqEntitySymmetryTool::PressEntry()
{
    return {.row = {5, "CZqEntitySymmetryView", "对称", ToolRow::PenFailed},
            .currentCommand = 32905,
            .pictures = {{32905, "object-flip-vertical"}},
            .names = {{32905, "对称"}},
            .paneCommands = {{.command = 32905, .setsCurrent = true, .inputSetup = 13, .pressed = 3}}};
}
