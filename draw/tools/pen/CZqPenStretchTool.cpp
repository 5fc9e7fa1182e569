/*
 * Ties a special operation mode to the box selection and lets a right press apply the typed
 * values. The release that ends a box saves the previous mode, and the next left press or a
 * release with another selection restores it. Apply changes a copy of the curve and writes it back
 * only when the geometry succeeds, so a refused stretch leaves the drawing as it was.
 */
#include "CZqPenStretchTool.h"

#include "CQoViewHost.h"
#include "StretchGeometry.h"

#include "kernel/CZqLayer.h"

void CZqPenStretchTool::HandleLButtonDown(unsigned, CZqPoint)
{
    if (OpMode().current == kStretchOpMode)
        SetOpMode(m_savedOpMode);
}

void CZqPenStretchTool::HandleLButtonUp(unsigned, CZqPoint)
{
    if (!m_pLayer)
        return;
    if (m_pDragInfo->GetSize() == 1 && m_pLInfo->isEmpty()) {
        // The press handler has already left stretch mode, so the mode saved here is the one to
        // return to.
        m_savedOpMode = GetCurOpMode();
        SetOpMode(kStretchOpMode);
    } else if (OpMode().current == kStretchOpMode) {
        SetOpMode(m_savedOpMode);
    }
    Refresh();
}

void CZqPenStretchTool::HandleRButtonDown(unsigned, CZqPoint)
{
    Apply();
}

void CZqPenStretchTool::CancelStretch()
{
    m_pLayer->OnClsState(0);
    SetOpMode(-1);
    Refresh();
}

void CZqPenStretchTool::Apply()
{
    if (OpMode().current != kStretchOpMode || !m_pLayer)
        return;
    const QOELEMENTINFO selected = m_pDragInfo->GetSize() == 1 ? m_pDragInfo->at(0) : QOELEMENTINFO();
    CZqCurve *target = m_pLInfo->isEmpty() && selected.kind == ZQ_KIND_CURVE
                           ? GetCurve(selected.id, selected.kind, selected.sub)
                           : nullptr;
    if (!target) {
        CancelStretch();
        return;
    }
    CZqCurve curve = *target;
    const double length = GetInputValue(1);
    const double amount = GetInputValue(2);
    if (!StretchGeometry::Stretch(curve, target->GetSelPosPt(), length, amount)) {
        CancelStretch();
        return;
    }
    // Only a stretch to a typed length records its text and unit with the curve; a stretch by an
    // amount records nothing here.
    if (length > 0.0) {
        const int unit = Host().LengthUnit();
        curve.m_measure.typedLength = NormalizeLengthText(GetInputText(1), unit);
        curve.m_measure.lengthUnit = unit;
    }
    *target = curve;
    m_pLayer->OnClsState(0);
    if (ToolInputFields *bar = Host().InputFields())
        bar->ShowInputFields(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    SetOpMode(-1);
    Refresh();
    CommitEdit();
}
