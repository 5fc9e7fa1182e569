#include "CZqBoLangXianTool.h"

#include "SewingTexts.h"
#include "WaveGeometry.h"

#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqPaint.h"

CZqBoLangXianTool::CZqBoLangXianTool()
{
    ResetState();
}

void CZqBoLangXianTool::ResetState()
{
    m_bGesture = m_bStart = m_bEnd = m_bSide = 0;
    m_nOnElement = 0;
    m_ptStart = m_ptEnd = m_ptSide = CZqPoint();
    m_Picked = QOELEMENTINFO{-1, -1, -1};
}

void CZqBoLangXianTool::ClearLayerStates()
{
    if (!m_pLayer)
        return;
    m_pLayer->ClsModState();
    m_pLayer->ClsSelState();
}

void CZqBoLangXianTool::Draw(QPainter *painter)
{
    if (!painter || !m_bStart)
        return;
    DrawCross(painter, m_ptStart, 250, 250, 4.0);
    if (!m_ptEnd.IsInfPt())
        DrawCross(painter, m_ptEnd, 250, 250, 4.0);
}

int CZqBoLangXianTool::OnRButtonDown(unsigned flags, ZQPOINT point)
{
    if (m_bGesture) {
        ClearLayerStates();
        ResetState();
        Refresh();
    }
    return CZqToolObject::OnRButtonDown(flags, point);
}

void CZqBoLangXianTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (static_cast<int>(key) == VK_ESCAPE) {
        if (m_pLayer)
            m_pLayer->OnClsState(0);
        ClearLayerStates();
        ResetState();
    }
    Refresh();
}

void CZqBoLangXianTool::DeselectLastPick()
{
    RefList &picks = m_pLayer->GetLInfoApt();
    if (picks.isEmpty())
        return;
    const QOELEMENTINFO last = picks.last();
    if (last.kind == ZQ_KIND_CURVE || last.kind == ZQ_KIND_ELLIPSE)
        m_pLayer->SetState(last.id, last.kind, 0);
    for (int i = 0; i < picks.size(); ++i) {
        if (picks[i].id == last.id && picks[i].kind == last.kind) {
            picks.removeAt(i);
            break;
        }
    }
}

void CZqBoLangXianTool::OnLButtonUp(unsigned, ZQPOINT point)
{
    if (!m_pLayer)
        return;
    const CZqPoint click(point.x, point.y, 0.0);
    const int hit = m_pLayer->OnLSelect(click, PixelToLayerLength(6.0));
    if (hit && !m_bStart) {
        // Only a curve gives a wave line; any other element leaves the selection again.
        if (m_pLayer->GetLInfoApt().last().kind != ZQ_KIND_CURVE) {
            DeselectLastPick();
            return;
        }
        m_ptStart = click;
        m_bSide = 0;
        m_bStart = m_bGesture = 1;
        m_Picked = m_pLayer->GetLInfoApt().last();
    } else if (hit && !m_bEnd) {
        CZqCurve *curve = GetCurve(m_Picked.id, m_Picked.kind, m_Picked.sub);
        if (curve && curve->IsPtOnCurve(click, 1.0)) {
            m_ptEnd = click;
            m_bEnd = 1;
        } else {
            SewingToolMessage(kEndNotOnCurveMessage);
            DeselectLastPick();
        }
    } else if (m_bStart && m_bEnd) {
        m_ptSide = click;
        m_nOnElement = hit ? 1 : 0;
        m_bSide = 1;
    }
    if (m_bSide)
        Build();
}

void CZqBoLangXianTool::Build()
{
    SetOpMode(kOpMode);
    if (const CZqCurve *curve = GetCurve(m_Picked.id, m_Picked.kind, m_Picked.sub)) {
        const WaveLine wave = BuildWaveLine(*curve, m_ptStart, m_ptEnd, m_ptSide, m_nOnElement,
                                            PixelToLayerLength(1.0), PixelToLayerLength(6.0));
        // A span that gives no wave (start and end at one place) adds nothing.
        if (wave.zigzag.GetPtSize() >= 2) {
            m_pLayer->AddCurve(wave.zigzag);
            // The step carries no selection.
            ClearLayerStates();
            Refresh();
            CommitEdit();
        }
    }
    ClearLayerStates();
    ResetState();
    ResetOpMode();
}

ToolEntry CZqBoLangXianTool::PressEntry()
{
    return {.row = {43, "CZqBoLangXianView", "波浪线", ToolRow::PenFailed},
            .currentCommand = 33145,
            .cells = {{.entry = 16,
                       .row = 6,
                       .column = 1,
                       .textId = 61896,
                       .label = "波浪线",
                       .pictures = {632, 631, 633, 634, 635},
                       .inputBar = 13,
                       .commands = {32955, 33108, 33145}}},
            .names = {{33145, "波浪线", true}}};
}
