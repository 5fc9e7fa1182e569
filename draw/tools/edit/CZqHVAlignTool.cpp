/*
 * Turns a selection by a reference curve in one gesture: a right press collects the selection, a
 * left press finds the curve and turns, and the left release finishes. m_bStarted lets the left
 * press act, and m_bCommitted tells the release that the press has already stored the undo step.
 * Release and Escape both set the operation mode to -1 and clear this state.
 */
#include "CZqHVAlignTool.h"

#include "AlignGeometry.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqClosePoint.h"

namespace {

constexpr unsigned AlignKeyEscape = 27;
constexpr double ReferencePickDistance = 6.0;

} // namespace

CZqHVAlignTool::CZqHVAlignTool()
{
    Reset();
}

CZqHVAlignTool::~CZqHVAlignTool()
{
    Reset();
}

int CZqHVAlignTool::Attach(CQoBaseView *view)
{
    // The press handler calls the rotator directly, so it needs the same view as this tool.
    m_rotator.Attach(view);
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

int CZqHVAlignTool::OnRButtonDown(unsigned, ZQPOINT)
{
    if (!m_pLayer || !m_pDragInfo)
        return 0;
    if (!m_bStarted) {
        m_WorkRefs2.clear();
        CollectDragSelection(m_WorkRefs2, m_WorkRefs);
    }
    // With nothing to drag the tool stays unstarted, and the next right click collects again.
    if (!m_pDragInfo->isEmpty()) {
        OpMode().current = kOpMode;
        m_bStarted = 1;
    }
    return 1;
}

void CZqHVAlignTool::OnLButtonDown(unsigned flags, ZQPOINT point)
{
    if (!m_bStarted || !m_pLayer || !m_pDragInfo)
        return;
    m_ptClick = ZQPt2CZqPt(point);
    m_ptClick.z = 0.0;
    ZqArray<CZqCurve> &curves = m_pLayer->GetCurveApt();
    for (int i = 0; i < curves.GetSize(); ++i) {
        CZqCurve &reference = curves[i];
        // The first curve in layer order within 6.0 of the click wins. Empty curves are passed
        // over because the end points are read below.
        if (reference.GetPtSize() == 0 || !reference.IsPtOn(m_ptClick, ReferencePickDistance))
            continue;
        m_ptCentre = GetClosePt(m_ptClick, reference);
        const std::optional<double> turn =
            AlignTurn(reference.GetPoint(0), reference.GetPoint(reference.GetPtSize() - 1),
                      (flags & MK_SHIFT) != 0, (flags & MK_CONTROL) != 0);
        // A curve that yields no angle ends the search; curves further on are not tried.
        if (!turn)
            return;
        m_rotator.RotateSelection(m_ptCentre, *turn, *m_pDragInfo, m_WorkRefs2);
        // The turn's undo step belongs to the message that made it.
        CommitEdit();
        m_bCommitted = 1;
        return;
    }
}

void CZqHVAlignTool::OnLButtonUp(unsigned, ZQPOINT)
{
    if (!m_pLayer || !m_pDragInfo)
        return;
    // Before the gesture has started, a left release only widens the selection to groups.
    if (!m_bStarted) {
        ExpandGroupSelection(m_WorkRefs, *m_pDragInfo);
        return;
    }
    if (!m_bCommitted)
        CommitEdit();
    m_pLayer->ClsSelState();
    OpMode().current = -1;
    Reset();
    Refresh();
}

void CZqHVAlignTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == AlignKeyEscape) {
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        OpMode().current = -1;
        Reset();
    }
    Refresh();
}

void CZqHVAlignTool::Reset()
{
    m_rotator.Reset();
    m_bStarted = 0;
    m_bCommitted = 0;
    m_ptCentre.Clear();
    m_ptClick.Clear();
    m_WorkRefs.clear();
    m_WorkRefs2.clear();
}

ToolEntry CZqHVAlignTool::PressEntry()
{
    return {.row = {11, "CZqHVAlignView", "补正", ToolRow::PenFailed, 11009, ToolRow::CloseTextWindow},
            .currentCommand = 32904,
            .pictures = {{32904, "snap-orthogonal"}},
            .names = {{32904, "补正"}},
            .paneCommands = {{.command = 32904, .setsCurrent = true, .inputSetup = 13, .pressed = 2}}};
}
