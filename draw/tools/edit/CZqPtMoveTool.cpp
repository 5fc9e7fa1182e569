#include "CZqPtMoveTool.h"

#include "CQoViewHost.h"
#include "ReshapeGeometry.h"

#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"
#include "kernel/ZqCurveGeometry.h"

namespace {

constexpr COLORREF HeldCurveColour = 0xFF0000;

} // namespace

CZqPtMoveTool::CZqPtMoveTool()
{
    Reset();
}

void CZqPtMoveTool::Draw(QPainter *painter)
{
    const QStringList labels = LengthLabels();
    for (int i = 0; i < m_held.size(); ++i) {
        CZqCurve shown = m_held.at(i).curve;
        shown.SetColor(HeldCurveColour);
        if (m_bActive)
            shown.SetSelState(0);
        shown.Draw(painter, 1.0, ZQRECT{});
        DrawLabelAt(painter, shown.GetCenterPt(1), labels.at(i));
    }
}

QStringList CZqPtMoveTool::LengthLabels() const
{
    const int unit = Host().LengthUnit();
    QStringList labels;
    for (const HeldCurve &held : m_held)
        labels << CZqMeasure::lenunit(unit, 0, GetCurveLength(&held.curve), 1);
    return labels;
}

void CZqPtMoveTool::BeginDragRect(unsigned, CZqPoint)
{
    if (m_bActive)
        m_bDragging = 1;
}

void CZqPtMoveTool::HandleMouseMove(unsigned, CZqPoint point)
{
    if (!m_bActive || !m_bDragging)
        return;
    for (int i = 0; i < m_held.size(); ++i) {
        HeldCurve &held = m_held[i];
        MoveCurveEnd(held.curve, m_picked.at(i).curve, held.end, held.offset, m_anchor, point, m_nFollow);
    }
    Refresh();
}

void CZqPtMoveTool::HandleLButtonUp(unsigned, CZqPoint)
{
    if (!m_pLayer)
        return;
    const bool selected = !m_pDragInfo->isEmpty() || !m_pLInfo->isEmpty();
    if (m_bActive || !selected) {
        Store();
        return;
    }
    TakeCurves();
}

void CZqPtMoveTool::HandleRButtonDown(unsigned, CZqPoint)
{
    if (Host().HasMainWindow())
        m_nFollow = 1;
    if (!m_held.isEmpty()) {
        m_bActive = 1;
        SetOpMode(kOpMode);
        return;
    }
    Abandon();
}

void CZqPtMoveTool::Reset()
{
    m_anchor.Clear();
    m_bDragging = 0;
    m_nFollow = 0;
    m_bActive = 0;
    m_elements.RemoveAll();
    m_held.clear();
    m_picked.clear();
}

void CZqPtMoveTool::TakeCurves()
{
    // A held curve that the selection no longer holds (the selection was cleared meanwhile):
    // the picks start afresh.
    for (const QOELEMENTINFO &info : m_elements) {
        if (!IsStillSelected(info)) {
            Reset();
            break;
        }
    }
    for (const RefList *list : {m_pDragInfo, m_pLInfo}) {
        const RefList entries = *list;
        for (const QOELEMENTINFO &info : entries) {
            if (info.kind != ZQ_KIND_CURVE || ContainsRef(info, m_elements))
                continue;
            if (!TakeCurve(info))
                return;
        }
    }
}

bool CZqPtMoveTool::TakeCurve(const QOELEMENTINFO &info)
{
    const CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
    if (!curve)
        return true;
    HeldCurve held;
    held.curve = *curve;
    held.end = MovingEndOf(*curve, curve->GetSelPosPt());
    const CZqPoint moving = MovingPointOf(*curve, held.end);
    if (m_held.isEmpty()) {
        held.offset = CZqPoint(0.0, 0.0, 0.0);
        m_anchor = moving;
    } else {
        const HeldCurve &first = m_held.first();
        if (first.end == -1) {
            Abandon();
            return false;
        }
        held.offset = moving - MovingPointOf(first.curve, first.end);
    }
    m_elements.Add(info);
    m_held.append(held);
    m_picked.append(held);
    return true;
}

bool CZqPtMoveTool::IsStillSelected(const QOELEMENTINFO &info) const
{
    return ContainsRef(info, *m_pDragInfo) || ContainsRef(info, *m_pLInfo);
}

void CZqPtMoveTool::Store()
{
    // Nothing held: nothing moved, no step.
    const bool held = !m_elements.isEmpty();
    for (int i = 0; i < m_elements.GetSize(); ++i) {
        const QOELEMENTINFO &info = m_elements.at(i);
        CZqCurve *curve = GetCurve(info.id, info.kind, info.sub);
        if (!curve)
            continue;
        curve->m_ptArray = m_held.at(i).curve.m_ptArray;
        curve->MarkChanged();
        m_pLayer->AdjustFillAreaAryCur(info, 1);
    }
    m_pLayer->SetRegionState(0);
    Reset();
    m_pLayer->OnClsState(0);
    if (held)
        CommitEdit();
    SetOpMode(-1);
    Refresh();
}

void CZqPtMoveTool::Abandon()
{
    Reset();
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    SetOpMode(-1);
    Refresh();
}

ToolEntry CZqPtMoveTool::PressEntry()
{
    return {.row = {30, "CZqPtMoveView", "端点移动", ToolRow::PenFailed},
            .currentCommand = 32908,
            .pictures = {{32908, "node-transform"}},
            .names = {{32908, "端点移动"}},
            .paneCommands = {{.command = 32908, .setsCurrent = true, .inputSetup = 13, .pressed = 6}}};
}
