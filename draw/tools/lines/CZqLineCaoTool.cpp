/*
 * Builds a strip along one curve from points taken by left clicks and a distance taken from a
 * right click. Each accepted pick leaves a copy of its curve in m_Picked, which the right click
 * passes to PatchStrip with Q and P. The resulting curves go into the layer, then Reset and Finish
 * ready the tool for the next strip.
 */
#include "CZqLineCaoTool.h"

#include "PatchStrip.h"

#include "CQoBaseView.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveGeometry.h"

namespace {

// Selecting reaches further than taking a point: a click 5 units off the curve can select it, but
// is not on it by the tolerance of 2 and gives no end point.
constexpr double kCurvePickRadius = 10.0;
constexpr double kPointOnCurve = 2.0;

} // namespace

CZqLineCaoTool::CZqLineCaoTool()
{
    Reset();
}

CZqLineCaoTool::~CZqLineCaoTool() = default;

int CZqLineCaoTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqLineCaoTool::Reset()
{
    m_nClicks = 0;
    m_bPointTaken = 0;
    m_Q.Clear();
    m_P.Clear();
}

void CZqLineCaoTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    if (!m_pLayer)
        return;
    m_pLayer->OnLSelect(point, kCurvePickRadius);
    const RefList &picked = m_pLayer->GetLInfoApt();
    // The strip needs one unambiguous curve, so picking none or several starts the sequence over.
    if (picked.GetSize() != 1) {
        Reset();
        return;
    }
    const QOELEMENTINFO &info = picked[0];
    const CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
    if (!curve)
        return;
    m_Picked = *curve;
    ++m_nClicks;
    if (!IsPtOnCurve(point, &m_Picked, kPointOnCurve))
        return;
    // Odd clicks write Q and even ones P: with all clicks on the curve, the third replaces Q.
    CZqPoint taken = point;
    taken.z = 0.0;
    (m_nClicks % 2 == 1 ? m_Q : m_P) = taken;
    m_bPointTaken = 1;
}

void CZqLineCaoTool::HandleRButtonDown(unsigned, CZqPoint point)
{
    if (!m_pLayer || !m_bPointTaken || m_pLayer->GetLInfoApt().GetSize() == 0)
        return;
    m_dDistance = PatchStripDistance(m_Picked, point);
    const PatchStripResult strip = PatchStrip(m_Picked, m_Q, m_P, m_dDistance, point);
    // Returning before Reset keeps the points and the selection, so another right click can try a
    // different place.
    if (strip.outcome == PatchStripResult::Unplaced)
        return;
    for (const CZqCurve &curve : strip.curves)
        m_pLayer->AddCurve(curve);
    Reset();
    // Only a Built strip marks the document and commits; other outcomes just clear the selection
    // and redraw.
    Finish(strip.outcome == PatchStripResult::Built);
}

void CZqLineCaoTool::Finish(bool changed)
{
    m_pLayer->OnClsState(0);
    if (changed) {
        if (m_pView && m_pView->GetViewDocument())
            m_pView->GetViewDocument()->SetModifiedFlag(true);
        CommitEdit();
    }
    Refresh();
}

ToolEntry CZqLineCaoTool::PressEntry()
{
    return {.row = {22, "CZqLineCaoView", "补丁装饰线", ToolRow::PenFailed},
            .currentCommand = 8,
            .cells = {{.entry = -1,
                       .label = "补丁装饰线",
                       .inputBar = 6,
                       .steps = PaletteEntry::PatchDecoration,
                       .commands = {32945}}},
            .paneCommands = {{.command = 33009, .inputSetup = 6}}};
}
